// SPDX-License-Identifier: MIT
// The task in this life written in full Czech: the cells of reckoning/task_lines.h with every
// diacritic, each passage starting with the task itself under its heading.
//
// The table has the shape of the default one: 21 cells of three lines, one passage each, broken
// to fit the results window, a cell's unused lines empty and after its text. The lines speak to
// the reader of this life, whose sex the program does not know, so none of their words takes a
// masculine or a feminine form.
#pragma once

#include <array>
#include <string_view>

#include "text/cp852.h"

namespace reckoning::full {

using text::operator""_cp852;

// Days 1..11 fill lines 1..21, days 12..21 lines 22..42, days 22..31 lines 43..63, each by
// weekday from Sunday.
inline constexpr std::array<std::string_view, 64> TaskLines = {
    "",  // lines count from 1

    // Days 1..11, Sunday, lines 1..3
    "Snažte se řešit problémy ochrany životního prostředí"_cp852,
    "a rozumného využívání materiálních zdrojů."_cp852,
    "V tomto směru ovlivňujte své okolí příkladem i slovem."_cp852,

    // Days 1..11, Monday, lines 4..6
    "Celý život se vám zdá, že vidíte svět jinak než ostatní."_cp852,
    "Pokuste se zjistit, proč tomu tak je, a nechte se ve všem, co děláte,"_cp852,
    "vést svou intuicí."_cp852,

    // Days 1..11, Tuesday, lines 7..9
    "Rozvíjejte v sobě laskavý vztah k druhým,"_cp852,
    "chápejte je a pomáhejte všem, kdo jsou nešťastní, smutní"_cp852,
    "a nemají se na koho obrátit."_cp852,

    // Days 1..11, Wednesday, lines 10..12
    "Rozvíjejte optimismus, radost, lásku a nadšení"_cp852,
    "a šiřte je všude kolem sebe."_cp852,
    "",

    // Days 1..11, Thursday, lines 13..15
    "Naučte se milovat lidi i svět"_cp852,
    "a věřit v nejvyšší moudrost. Přemýšlejte, studujte a krok za krokem"_cp852,
    "prohlubujte své vnitřní poznání."_cp852,

    // Days 1..11, Friday, lines 16..18
    "Na světě je hodně nemocných a opuštěných lidí."_cp852,
    "Pomáhejte těm, ke kterým byl život méně laskavý než k vám."_cp852,
    "",

    // Days 1..11, Saturday, lines 19..21
    "Učte se moudrosti věd i minulých generací."_cp852,
    "Pracujte pečlivě a svědomitě."_cp852,
    "Vědomosti, které takto získáte, pak uplatňujte v praxi."_cp852,

    // Days 12..21, Sunday, lines 22..24
    "Naučte se smířlivosti vůči svému okolí"_cp852,
    "a věrnosti duchovním zásadám."_cp852,
    "",

    // Days 12..21, Monday, lines 25..27
    "Především udělejte vše, co je ve vašich silách,"_cp852,
    "aby byl svět krásnější. Usmívejte se na každého."_cp852,
    "",

    // Days 12..21, Tuesday, lines 28..30
    "Rozvíjejte své vědomosti."_cp852,
    "Vyhledejte si proto dobrého učitele."_cp852,
    "Bude vás to stát čas i energii, ale vynaložené úsilí nepřijde nazmar."_cp852,

    // Days 12..21, Wednesday, lines 31..33
    "Rozvíjejte bezpodmínečnou lásku a oddanost"_cp852,
    "a přenášejte je do lidských srdcí."_cp852,
    "Pamatujte, že skutečné bohatství se neskrývá v majetku, ale v duši."_cp852,

    // Days 12..21, Thursday, lines 34..36
    "Naučte se rozhodnosti a vytrvalosti"_cp852,
    "a silou ducha překonávejte všechny překážky a nezdary."_cp852,
    "",

    // Days 12..21, Friday, lines 37..39
    "Existuje neviditelné spojení mezi světem hmotným a duchovním."_cp852,
    "Hledejte ho, a až ho najdete, udělejte z něj"_cp852,
    "základ svého pohledu na život."_cp852,

    // Days 12..21, Saturday, lines 40..42
    "Dělejte vše pro to, aby bylo ve světě méně násilí"_cp852,
    "a nesouladu mezi lidmi, nebo se aspoň pokuste pochopit,"_cp852,
    "kde mají své kořeny."_cp852,

    // Days 22..31, Sunday, lines 43..45
    "Na zemi se máte naučit trpělivosti a porozumění pro ostatní lidi"_cp852,
    "a s optimismem čelit všem starostem a útrapám života."_cp852,
    "Svým klidem dodávejte sílu i druhým."_cp852,

    // Days 22..31, Monday, lines 46..48
    "Rozvíjejte především velkorysost, šlechetnost"_cp852,
    "a bratrské cítění ke všem lidem."_cp852,
    "Snažte se také méně lpět na penězích a hmotných věcech."_cp852,

    // Days 22..31, Tuesday, lines 49..51
    "Své poslání na zemi splníte jen tehdy, když budete pomáhat"_cp852,
    "starým lidem nebo malým dětem. Naučte se proto"_cp852,
    "podávat pomocnou ruku těm, kdo jsou slabí a bezbranní."_cp852,

    // Days 22..31, Wednesday, lines 52..54
    "Překonejte v sobě žárlivost a předsudky."_cp852,
    "Pochopte, že pramení ze strachu a sebelítosti, a naučte tomu"_cp852,
    "i druhé, s nimiž se v životě setkáte."_cp852,

    // Days 22..31, Thursday, lines 55..57
    "Překonejte své přílišné sebevědomí,"_cp852,
    "nebo naopak sebepodceňování, a pomáhejte i jiným vyrovnat se"_cp852,
    "s podobnými slabostmi."_cp852,

    // Days 22..31, Friday, lines 58..60
    "Naučte se být střízlivější v pohledu na sebe i na druhé"_cp852,
    "a zvítězte nad svým egoismem."_cp852,
    "Pomáhejte v tom i lidem kolem sebe, vlídně a bez zbytečného poučování."_cp852,

    // Days 22..31, Saturday, lines 61..63
    "Máte v sobě zvláštní přitažlivost. Uvědomte si tuto sílu"_cp852,
    "a využijte ji k přetváření světa."_cp852,
    "Provázejte také ty, kdo hledají cestu k sebezdokonalení."_cp852,
};

}  // namespace reckoning::full
