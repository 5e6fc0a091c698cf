// The character of the past life: 14 cells of four lines, one passage each, broken to fit the
// results window. A cell's unused lines are empty and follow its text.
#pragma once

#include <array>
#include <string_view>

#include "console/cp437.h"

namespace reckoning {

using console::operator""_cp437;

// The odd-place set fills lines 1..28 and the even-place set lines 29..56, each by keyIndex 1..7.
inline constexpr std::array<std::string_view, 57> TraitLines = {
    "",  // lines count from 1

    // Odd places, keyIndex 1, lines 1..4
    "Byl jste osobností s nesmírnou energií, která vzdy dokázala"_cp437,
    "prosadit své názory. Vsechno jste rád plánoval"_cp437,
    "a kontroloval. Vzdy jste byl vudcem nebo tím, kdo nese"_cp437,
    "odpovednost, i kdyby práce spocívala jen v zametání podlah."_cp437,

    // Odd places, keyIndex 2, lines 5..8
    "Byl jste inkvizitorskym, vynalézavym typem, ktery se noril"_cp437,
    "do knih i do zivotu ostatních lidí a pátral v nich az do"_cp437,
    "nejmensích podrobností. Mel jste cit dramatika a talent"_cp437,
    "rozeného herce."_cp437,

    // Odd places, keyIndex 3, lines 9..12
    "Byl jste hledacem pravdy a moudrosti. Dokázal jste predvídat"_cp437,
    "zivoty, které teprve prijdou. Ostatním lidem jste se mohl"_cp437,
    "zdát idealistou, a prece jste to byl práve vy, kdo jim"_cp437,
    "ukazoval cestu kupredu."_cp437,

    // Odd places, keyIndex 4, lines 13..16
    "Byl jste praktickou, zdrave smyslející osobou. Svym poctivym"_cp437,
    "a prostym postojem k zivotu jste pomohl mnoha lidem,"_cp437,
    "a predevsím tem slabsím."_cp437,
    "",

    // Odd places, keyIndex 5, lines 17..20
    "Byl jste clovekem bohémského typu, tajemnym a nadanym az na"_cp437,
    "hranici geniality. Jako doma jste se cítil ve starych"_cp437,
    "knihách nebo mezi zaklínadly. Mozná jste byl carodejem ci"_cp437,
    "sluzebníkem temnych sil."_cp437,

    // Odd places, keyIndex 6, lines 21..24
    "Byl jste milující, umeleckou povahou, která umela promenit"_cp437,
    "vse osklivé v krásné a sedivé v barevné. V jakékoli situaci"_cp437,
    "jste dokázal najít zpusob, jak se tvorive vyjádrit a potesit"_cp437,
    "tím druhé."_cp437,

    // Odd places, keyIndex 7, lines 25..28
    "Mel jste schopnosti vedeckého pracovníka nebo matematika"_cp437,
    "a logicky uvazující mysl. Byl jste strohy, vázny a neústupny."_cp437,
    "Lidé vám jen tezko rozumeli, ale pro vás intelekt si vás"_cp437,
    "vsichni vázili a uznávali vás."_cp437,

    // Even places, keyIndex 1, lines 29..32
    "Byl jste stále progresívním typem. At jste zil nebo pracoval"_cp437,
    "kdekoli, vzdy jste usiloval o zmeny a o to, aby se veci"_cp437,
    "pohnuly kupredu. Dokázal jste byt aktivním vudcem vsech, kdo"_cp437,
    "stáli za vámi a následovali vás."_cp437,

    // Even places, keyIndex 2, lines 33..36
    "Byl jste typem cloveka, kterého pritahovalo vse nové"_cp437,
    "a nepodobné tomu, co znal. Hledal jste zmenu v zivote,"_cp437,
    "v umení, v hudbe i ve varení, a dokonce i v té"_cp437,
    "nejobycejnejsí kazdodenní práci."_cp437,

    // Even places, keyIndex 3, lines 37..40
    "Chtelo se vám byt neustále v pohybu. Byl jste cestovatelem,"_cp437,
    "poutníkem nebo objevitelem s neúnavnyma nohama, a to"_cp437,
    "i tehdy, kdyz jste byl upoután na jedno místo."_cp437,
    "",

    // Even places, keyIndex 4, lines 41..44
    "Tvrdohlavost a jednostranny vztah k zivotu delaly z lidí"_cp437,
    "vaseho typu ateisty nebo fanatiky, carodejnice nebo jejich"_cp437,
    "pronásledovatele. Cely vás zivot byl plny odhodlání a víry"_cp437,
    "ve vlastní síly."_cp437,

    // Even places, keyIndex 5, lines 45..48
    "Byl jste clovekem mající od prírody talent jednat s lidmi."_cp437,
    "V kazdé situaci jste zustával klidny a soustredeny a vzdy"_cp437,
    "jste dokázal vyuzít svych schopností."_cp437,
    "",

    // Even places, keyIndex 6, lines 49..52
    "Byl jste ostychavym, nesmelym, zdrzenlivym, klidnym"_cp437,
    "a svobodomyslnym typem. Lidé vás nekdy meli za podivína."_cp437,
    "",
    "",

    // Even places, keyIndex 7, lines 53..56
    "Byl jste clovekem s bezohlednym charakterem vuci druhym,"_cp437,
    "presto jste kazdé své rozhodnutí peclive zvazoval a mel jste"_cp437,
    "velké sebeovládání. Byl jste silnou osobností, kterou lidé"_cp437,
    "obdivovali, ale jen zrídka milovali."_cp437,
};

}  // namespace reckoning
