// SPDX-License-Identifier: MIT
// The task in this life: 21 cells of three lines, one passage each, broken to fit the results
// window. A cell's unused lines are empty and follow its text.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace reckoning {

using text::operator""_cp437;

// Days 1..11 fill lines 1..21, days 12..21 lines 22..42, days 22..31 lines 43..63, each by
// weekday from Sunday.
inline constexpr std::array<std::string_view, 64> TaskLines = {
    "",  // lines count from 1

    // Days 1..11, Sunday, lines 1..3
    "Vasím úkolem je snazit se resit problémy ochrany zivotního prostredí"_cp437,
    "a rozumného vyuzívání materiálních zdroju."_cp437,
    "V tomto smeru ovlivñujte své okolí príkladem i slovem."_cp437,

    // Days 1..11, Monday, lines 4..6
    "Cely zivot se vám zdá, ze vidíte svet jinak nez ostatní."_cp437,
    "Pokuste se zjistit, proc tomu tak je, a nechte se ve vsem, co deláte,"_cp437,
    "vést svou intuicí."_cp437,

    // Days 1..11, Tuesday, lines 7..9
    "Vasím úkolem je rozvíjet v sobe laskavy vztah k druhym,"_cp437,
    "chápat je a pomáhat vsem, kdo jsou nestastní, smutní"_cp437,
    "a nemají se na koho obrátit."_cp437,

    // Days 1..11, Wednesday, lines 10..12
    "Vasím úkolem je rozvíjet optimismus, radost, lásku a nadsení"_cp437,
    "a sírit je vsude kolem sebe."_cp437,
    "",

    // Days 1..11, Thursday, lines 13..15
    "Vasím úkolem je naucit se mít rád lidi i svet"_cp437,
    "a verit v nejvyssí moudrost. Premyslejte, studujte a krok za krokem"_cp437,
    "prohlubujte své vnitrní poznání."_cp437,

    // Days 1..11, Friday, lines 16..18
    "Na svete je hodne nemocnych a opustenych lidí."_cp437,
    "Pomáhejte tem, ke kterym byl zivot méne laskavy nez k vám."_cp437,
    "",

    // Days 1..11, Saturday, lines 19..21
    "Vasím úkolem je ucit se moudrosti ved i minulych generací."_cp437,
    "Pracujte peclive a svedomite."_cp437,
    "Vedomosti, které takto získáte, pak uplatñujte v praxi."_cp437,

    // Days 12..21, Sunday, lines 22..24
    "Vasím úkolem je naucit se smírlivosti vuci svému okolí"_cp437,
    "a vernosti duchovním zásadám."_cp437,
    "",

    // Days 12..21, Monday, lines 25..27
    "Vasím hlavním úkolem je udelat vse, co je ve vasich silách,"_cp437,
    "aby byl svet krásnejsí. Usmívejte se na kazdého."_cp437,
    "",

    // Days 12..21, Tuesday, lines 28..30
    "Vasím úkolem je rozvíjení vasich vedomostí."_cp437,
    "Vyhledejte si proto dobrého ucitele."_cp437,
    "Bude vás to stát cas i energii, ale vynalozené úsilí neprijde nazmar."_cp437,

    // Days 12..21, Wednesday, lines 31..33
    "Vasím úkolem je bezpodmínecne rozvíjet lásku a oddanost"_cp437,
    "a prenáset je do lidskych srdcí."_cp437,
    "Pamatujte, ze skutecné bohatství se neskryvá v majetku, ale v dusi."_cp437,

    // Days 12..21, Thursday, lines 34..36
    "Vasím úkolem je naucit se rozhodnosti a vytrvalosti"_cp437,
    "a silou ducha prekonávat vsechny prekázky a nezdary."_cp437,
    "",

    // Days 12..21, Friday, lines 37..39
    "Existuje neviditelné spojení mezi svetem hmotnym a duchovním."_cp437,
    "Hledejte je, a az je najdete, udelejte z nej"_cp437,
    "základ svého pohledu na zivot."_cp437,

    // Days 12..21, Saturday, lines 40..42
    "Vasím úkolem je delat vse pro to, aby bylo ve svete méne násilí"_cp437,
    "a nesouladu mezi lidmi, nebo se aspoñ pokusit pochopit,"_cp437,
    "kde mají své koreny."_cp437,

    // Days 22..31, Sunday, lines 43..45
    "Jste na zemi proto, aby jste se naucil trpelivosti a porozumení"_cp437,
    "pro ostatní lidi a s optimismem celil vsem starostem a útrapám zivota."_cp437,
    "Svym klidem dodávejte sílu i druhym."_cp437,

    // Days 22..31, Monday, lines 46..48
    "Vasím hlavním úkolem je rozvíjet velkorysost, slechetnost"_cp437,
    "a bratrské cítení ke vsem lidem."_cp437,
    "Snazte se také méne lpet na penezích a hmotnych vecech."_cp437,

    // Days 22..31, Tuesday, lines 49..51
    "Splníte svuj úkol na zemi jen tehdy, kdyz budete pomáhat"_cp437,
    "starym lidem nebo malym detem. Vasím posláním je naucit se"_cp437,
    "podávat pomocnou ruku tem, kdo jsou slabí a bezbranní."_cp437,

    // Days 22..31, Wednesday, lines 52..54
    "Vasím úkolem je prekonat v sobe zárlivost a predsudky."_cp437,
    "Pochopte, ze pramení ze strachu a sebelítosti, a naucte tomu"_cp437,
    "i druhé, s nimiz se v zivote setkáte."_cp437,

    // Days 22..31, Thursday, lines 55..57
    "Vasím úkolem je prekonat své prílisné sebevedomí,"_cp437,
    "nebo naopak sebepodceñování, a pomáhat i jinym vyrovnat se"_cp437,
    "s podobnymi slabostmi."_cp437,

    // Days 22..31, Friday, lines 58..60
    "Jste na zemi proto, aby jste se naucil byt strízlivejsí"_cp437,
    "v pohledu na sebe i na druhé a zvítezil nad svym egoismem."_cp437,
    "Pomáhejte v tom i lidem kolem sebe, vlídne a bez zbytecného poucování."_cp437,

    // Days 22..31, Saturday, lines 61..63
    "Máte v sobe zvlástní pritazlivost. Uvedomte si tuto sílu"_cp437,
    "a vyuzijte ji k pretvárení sveta."_cp437,
    "Provázejte také ty, kdo hledají cestu k sebezdokonalení."_cp437,
};

}  // namespace reckoning
