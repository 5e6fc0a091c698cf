// The task in this life: 21 cells of three lines, one passage each, broken to fit the results
// window. A cell's unused lines are empty and follow its text.
#pragma once

#include <array>
#include <string_view>

#include "console/cp437.h"

namespace reckoning {

using console::operator""_cp437;

// Days 1..11 fill lines 1..21, days 12..21 lines 22..42, days 22..31 lines 43..63, each by
// weekday from Sunday.
inline constexpr std::array<std::string_view, 64> TaskLines = {
    "",  // lines count from 1

    // Days 1..11, Sunday, lines 1..3
    "Vasím úkolem je snazit se resit problémy cistého zivotního prostredí"_cp437,
    "a rozumného vyuzívání materiálních zdroju. Svym príkladem i slovem se"_cp437,
    "snazte ovlivñovat v tomto smeru i ostatní lidi."_cp437,

    // Days 1..11, Monday, lines 4..6
    "Cely zivot se vám zdá, ze vidíte svet jinak nez lidé kolem vás."_cp437,
    "Pokuste se zjistit, proc tomu tak je, a nechte se ve vsem, co deláte,"_cp437,
    "vést svym vnitrním citem."_cp437,

    // Days 1..11, Tuesday, lines 7..9
    "Vasím úkolem je rozvíjet v sobe dobrosrdecny vztah k ostatním lidem,"_cp437,
    "snazit se jim porozumet a pomáhat vsem, kdo jsou nestastní, smutní"_cp437,
    "a nemají se na koho obrátit."_cp437,

    // Days 1..11, Wednesday, lines 10..12
    "Vasím úkolem je rozvíjet optimismus, radost, lásku a nadsení a sírit"_cp437,
    "je vsude kolem sebe."_cp437,
    "",

    // Days 1..11, Thursday, lines 13..15
    "Vasím úkolem je naucit se mít rád lidi i svet kolem sebe a verit"_cp437,
    "v nejvyssí moudrost. Hodne premyslejte, studujte a krok za krokem"_cp437,
    "rozvíjejte moudrost, kterou nosíte v sobe."_cp437,

    // Days 1..11, Friday, lines 16..18
    "Na svete je hodne nemocnych a opustenych lidí. Pomáhejte tem, jejichz"_cp437,
    "zivot je méne stastny nez ten vás."_cp437,
    "",

    // Days 1..11, Saturday, lines 19..21
    "Vasím úkolem je ucit se moudrosti ved i moudrosti minulych generací."_cp437,
    "Pracujte peclive a svedomite a vedomosti, které takto získáte, se"_cp437,
    "snazte uplatñovat v praxi."_cp437,

    // Days 12..21, Sunday, lines 22..24
    "Vasím úkolem je naucit se smírlivosti vuci lidem kolem sebe"_cp437,
    "a vernosti duchovním zásadám."_cp437,
    "",

    // Days 12..21, Monday, lines 25..27
    "Vasím hlavním úkolem je udelat vse, co je ve vasich silách, aby byl"_cp437,
    "svet krásnejsí. Usmívejte se na kazdého."_cp437,
    "",

    // Days 12..21, Tuesday, lines 28..30
    "Vasím úkolem je rozvíjení vasich vedomostí. Najdete si proto dobrého"_cp437,
    "ucitele. Bude vás to stát hodne casu i energie, ale vynalozené úsilí"_cp437,
    "neprijde nazmar."_cp437,

    // Days 12..21, Wednesday, lines 31..33
    "Vasím úkolem je bezpodmínecne rozvíjet lásku a oddanost a prenáset je"_cp437,
    "do srdcí ostatních lidí. Pamatujte, ze skutecné bohatství cloveka se"_cp437,
    "neskryvá v penezích, ale v dusi."_cp437,

    // Days 12..21, Thursday, lines 34..36
    "Vasím úkolem je naucit se rozhodnosti a vytrvalosti a silou ducha"_cp437,
    "prekonávat vsechny prekázky a nezdary."_cp437,
    "",

    // Days 12..21, Friday, lines 37..39
    "Existuje neviditelné spojení mezi svetem hmotnym a duchovním."_cp437,
    "Hledejte je, a az je najdete, vyuzijte je jako základ svého pohledu"_cp437,
    "na svet a na zivot."_cp437,

    // Days 12..21, Saturday, lines 40..42
    "Vasím úkolem je delat vse pro to, aby bylo ve svete méne násilí"_cp437,
    "a nesouladu mezi lidmi, nebo se alespoñ snazit pochopit, co je jejich"_cp437,
    "prícinou a kde mají své koreny."_cp437,

    // Days 22..31, Sunday, lines 43..45
    "Jste na zemi proto, aby jste se naucil trpelivosti a porozumení pro"_cp437,
    "druhé lidi a s optimismem celil vsem starostem a trápením zivota. Svym"_cp437,
    "klidem pomáhejte i ostatním."_cp437,

    // Days 22..31, Monday, lines 46..48
    "Vasím hlavním úkolem je rozvíjet velkorysost, slechetnost a bratrské"_cp437,
    "cítení ke vsem lidem kolem sebe. Snazte se také méne lpet na hmotném"_cp437,
    "majetku a na penezích."_cp437,

    // Days 22..31, Tuesday, lines 49..51
    "Splníte svuj úkol na zemi jen tehdy, kdyz budete pomáhat starym lidem"_cp437,
    "nebo malym detem. Vasím posláním je naucit se pomáhat tem, kdo jsou"_cp437,
    "slabí a bezbranní."_cp437,

    // Days 22..31, Wednesday, lines 52..54
    "Vasím úkolem je prekonat v sobe zárlivost a predsudky. Pochopte, ze"_cp437,
    "jejich prícinou je strach a sebelítost, a naucte tomu i ostatní lidi,"_cp437,
    "s nimiz se v zivote setkáte."_cp437,

    // Days 22..31, Thursday, lines 55..57
    "Vasím úkolem je prekonat své prílisné sebevedomí, nebo naopak"_cp437,
    "sebepodceñování, a pomáhat i ostatním lidem, aby se s podobnymi"_cp437,
    "slabostmi dokázali vyrovnat."_cp437,

    // Days 22..31, Friday, lines 58..60
    "Jste na zemi proto, aby jste se naucil byt rozváznejsí vuci sobe"_cp437,
    "i vuci druhym lidem a zvítezil nad svym egoismem. Pomáhejte"_cp437,
    "i ostatním lidem kolem vás, aby i oni dokázali prekonat svuj egoismus."_cp437,

    // Days 22..31, Saturday, lines 61..63
    "Máte v sobe zvlástní pritazlivost. Uvedomte si tuto sílu a vyuzijte"_cp437,
    "ji k pretvárení sveta kolem sebe a k pomoci ostatním lidem na jejich"_cp437,
    "ceste k sebezdokonalení."_cp437,
};

}  // namespace reckoning
