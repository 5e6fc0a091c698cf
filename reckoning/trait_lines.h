// SPDX-License-Identifier: MIT
// The character of the past life: 14 cells of four lines, one passage each, broken to fit the
// results window. A cell's unused lines are empty and follow its text.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace reckoning {

using text::operator""_cp437;

// The odd-place set fills lines 1..28 and the even-place set lines 29..56, each by keyIndex 1..7.
inline constexpr std::array<std::string_view, 57> TraitLines = {
    "",  // lines count from 1

    // Odd places, keyIndex 1, lines 1..4
    "Byl jste osobností s nesmírnou energií. Vzdy jste umel"_cp437,
    "prosadit své názory a vse rád plánoval a kontroloval."_cp437,
    "Vsude se z vás stával vudce nebo ten, kdo nesl odpovednost,"_cp437,
    "i kdyby slo jen o zametání podlah."_cp437,

    // Odd places, keyIndex 2, lines 5..8
    "Byl jste inkvizitorskym, vynalézavym typem,"_cp437,
    "ktery se noril do knih i do cizích zivotu a pátral v nich"_cp437,
    "az do nejmensích podrobností."_cp437,
    "Mel jste smysl pro drama a talent rozeného herce."_cp437,

    // Odd places, keyIndex 3, lines 9..12
    "Byl jste hledacem pravdy a moudrosti."_cp437,
    "Predvídal jste zivoty, které teprve mely prijít."_cp437,
    "Ostatním jste se mohl zdát idealistou,"_cp437,
    "a prece práve vy jste jim ukazoval, kudy dál."_cp437,

    // Odd places, keyIndex 4, lines 13..16
    "Byl jste praktickou, zdrave smyslející osobou."_cp437,
    "Svym poctivym a prostym postojem k zivotu"_cp437,
    "jste pomohl mnoha lidem, predevsím tem slabsím."_cp437,
    "",

    // Odd places, keyIndex 5, lines 17..20
    "Byl jste clovekem bohémského typu, tajemnym"_cp437,
    "a nadanym az na hranici geniality. Jako doma jste se cítil"_cp437,
    "ve starych knihách nebo mezi zaklínadly."_cp437,
    "Mozná jste byl carodejem ci sluzebníkem temnych sil."_cp437,

    // Odd places, keyIndex 6, lines 21..24
    "Byl jste milující, umeleckou povahou, která dovedla promenit"_cp437,
    "vse osklivé v krásné a sedivé v barevné."_cp437,
    "V kazdé situaci jste nasel zpusob, jak se tvorive vyjádrit"_cp437,
    "a potesit tím druhé."_cp437,

    // Odd places, keyIndex 7, lines 25..28
    "Mel jste schopnosti vedeckého pracovníka nebo matematika"_cp437,
    "a logicky uvazující mysl. Byl jste strohy, vázny a neústupny."_cp437,
    "Lidé vám jen tezko rozumeli,"_cp437,
    "ale vsichni si vázili vaseho intelektu."_cp437,

    // Even places, keyIndex 1, lines 29..32
    "Byl jste stále progresívním typem."_cp437,
    "At jste zil nebo pracoval kdekoli,"_cp437,
    "usiloval jste o to, aby se veci menily k lepsímu."_cp437,
    "Dokázal jste byt aktivním vudcem vsech, kdo stáli za vámi."_cp437,

    // Even places, keyIndex 2, lines 33..36
    "Byl jste typem cloveka, kterého pritahovalo"_cp437,
    "vse nové a odlisné od toho, co znal."_cp437,
    "Hledal jste zmenu v zivote, v umení, v hudbe, ve varení,"_cp437,
    "a dokonce i v té nejobycejnejsí kazdodenní práci."_cp437,

    // Even places, keyIndex 3, lines 37..40
    "Chtelo se vám byt neustále v pohybu. Byl jste cestovatelem,"_cp437,
    "poutníkem nebo objevitelem s neúnavnyma nohama."_cp437,
    "V duchu jste putoval i tehdy, kdyz jste nemohl z místa."_cp437,
    "",

    // Even places, keyIndex 4, lines 41..44
    "Tvrdohlavost a jednostranny vztah k zivotu"_cp437,
    "delaly z lidí vaseho typu ateisty nebo fanatiky,"_cp437,
    "carodejnice nebo jejich pronásledovatele."_cp437,
    "Nechybelo vám odhodlání ani víra ve vlastní síly."_cp437,

    // Even places, keyIndex 5, lines 45..48
    "Byl jste clovekem mající od prírody talent jednat s lidmi."_cp437,
    "Za vsech okolností jste zustával klidny a soustredeny"_cp437,
    "a vzdy jste naplno vyuzíval svych schopností."_cp437,
    "",

    // Even places, keyIndex 6, lines 49..52
    "Byl jste ostychavym, nesmelym, zdrzenlivym, klidnym"_cp437,
    "a svobodomyslnym typem. Okolí vás nekdy melo za podivína."_cp437,
    "",
    "",

    // Even places, keyIndex 7, lines 53..56
    "Byl jste clovekem s bezohlednym charakterem, tvrdym k lidem,"_cp437,
    "presto jste kazdé své rozhodnutí peclive zvazoval"_cp437,
    "a dokonale jste se ovládal. Patril jste k silnym osobnostem,"_cp437,
    "které lidé obdivovali, ale jen zrídka milovali."_cp437,
};

}  // namespace reckoning
