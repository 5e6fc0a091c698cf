// SPDX-License-Identifier: MIT
// The character of the past life written in full Czech: the cells of reckoning/trait_lines.h
// with every diacritic, once for a man's past life and once for a woman's.
//
// Both tables have the shape of the default one: 14 cells of four lines, one passage each,
// broken to fit the results window, a cell's unused lines empty and after its text, and the
// empty lines where the default has them. A woman's cell says what the man's says, with the
// words that speak of her in the feminine; where that makes a line longer, the cell is broken
// anew within its four lines.
#pragma once

#include <array>
#include <string_view>

#include "text/cp852.h"

namespace reckoning::full {

using text::operator""_cp852;

// The odd-place set fills lines 1..28 and the even-place set lines 29..56, each by keyIndex 1..7.
inline constexpr std::array<std::string_view, 57> TraitLines = {
    "",  // lines count from 1

    // Odd places, keyIndex 1, lines 1..4
    "Byl jste osobností s nesmírnou energií. Vždy jste uměl"_cp852,
    "prosadit své názory a vše rád plánoval a kontroloval."_cp852,
    "Všude se z vás stával vůdce nebo ten, kdo nesl odpovědnost,"_cp852,
    "i kdyby šlo jen o zametání podlah."_cp852,

    // Odd places, keyIndex 2, lines 5..8
    "Byl jste zvídavým, vynalézavým typem,"_cp852,
    "který se nořil do knih i do cizích životů a pátral v nich"_cp852,
    "až do nejmenších podrobností."_cp852,
    "Měl jste smysl pro drama a talent rozeného herce."_cp852,

    // Odd places, keyIndex 3, lines 9..12
    "Byl jste hledačem pravdy a moudrosti."_cp852,
    "Předvídal jste životy, které teprve měly přijít."_cp852,
    "Ostatním jste se mohl zdát idealistou,"_cp852,
    "a přece právě vy jste jim ukazoval, kudy dál."_cp852,

    // Odd places, keyIndex 4, lines 13..16
    "Byl jste praktickou, zdravě smýšlející osobou."_cp852,
    "Svým poctivým a prostým postojem k životu"_cp852,
    "jste pomohl mnoha lidem, především těm slabším."_cp852,
    "",

    // Odd places, keyIndex 5, lines 17..20
    "Byl jste člověkem bohémského typu, tajemným"_cp852,
    "a nadaným až na hranici geniality. Jako doma jste se cítil"_cp852,
    "ve starých knihách nebo mezi zaklínadly."_cp852,
    "Možná jste byl čarodějem či služebníkem temných sil."_cp852,

    // Odd places, keyIndex 6, lines 21..24
    "Byl jste milující, uměleckou povahou, která dovedla proměnit"_cp852,
    "vše ošklivé v krásné a šedivé v barevné."_cp852,
    "V každé situaci jste našel způsob, jak se tvořivě vyjádřit"_cp852,
    "a potěšit tím druhé."_cp852,

    // Odd places, keyIndex 7, lines 25..28
    "Měl jste schopnosti vědeckého pracovníka nebo matematika"_cp852,
    "a logicky uvažující mysl. Byl jste strohý, vážný a neústupný."_cp852,
    "Lidé vám jen těžko rozuměli,"_cp852,
    "ale všichni si vážili vašeho intelektu."_cp852,

    // Even places, keyIndex 1, lines 29..32
    "Vždy jste smýšlel pokrokově."_cp852,
    "Ať jste žil nebo pracoval kdekoli,"_cp852,
    "usiloval jste o to, aby se věci měnily k lepšímu."_cp852,
    "Dokázal jste být aktivním vůdcem všech, kdo stáli za vámi."_cp852,

    // Even places, keyIndex 2, lines 33..36
    "Byl jste typem člověka, kterého přitahovalo"_cp852,
    "vše nové a odlišné od toho, co znal."_cp852,
    "Hledal jste změnu v životě, v umění, v hudbě, ve vaření,"_cp852,
    "a dokonce i v té nejobyčejnější každodenní práci."_cp852,

    // Even places, keyIndex 3, lines 37..40
    "Chtělo se vám být neustále v pohybu. Byl jste cestovatelem,"_cp852,
    "poutníkem nebo objevitelem s neúnavnýma nohama."_cp852,
    "V duchu jste putoval i tehdy, když jste nemohl z místa."_cp852,
    "",

    // Even places, keyIndex 4, lines 41..44
    "Tvrdohlavost a jednostranný vztah k životu"_cp852,
    "dělaly z lidí vašeho typu ateisty nebo fanatiky,"_cp852,
    "čarodějnice nebo jejich pronásledovatele."_cp852,
    "Nechybělo vám odhodlání ani víra ve vlastní síly."_cp852,

    // Even places, keyIndex 5, lines 45..48
    "Měl jste vrozený talent jednat s lidmi."_cp852,
    "Za všech okolností jste zůstával klidný a soustředěný"_cp852,
    "a vždy jste naplno využíval svých schopností."_cp852,
    "",

    // Even places, keyIndex 6, lines 49..52
    "Byl jste ostýchavým, nesmělým, zdrženlivým, klidným"_cp852,
    "a svobodomyslným typem. Okolí vás někdy mělo za podivína."_cp852,
    "",
    "",

    // Even places, keyIndex 7, lines 53..56
    "Byl jste člověkem s bezohledným charakterem, tvrdým k lidem,"_cp852,
    "přesto jste každé své rozhodnutí pečlivě zvažoval"_cp852,
    "a dokonale jste se ovládal. Patřil jste k silným osobnostem,"_cp852,
    "které lidé obdivovali, ale jen zřídka milovali."_cp852,
};

// The same cells when the past life is a woman's.
inline constexpr std::array<std::string_view, 57> WomansTraitLines = {
    "",  // lines count from 1

    // Odd places, keyIndex 1, lines 1..4
    "Byla jste osobností s nesmírnou energií. Vždy jste uměla"_cp852,
    "prosadit své názory a vše ráda plánovala a kontrolovala."_cp852,
    "Všude se z vás stávala vůdkyně nebo ta, která nesla"_cp852,
    "odpovědnost, i kdyby šlo jen o zametání podlah."_cp852,

    // Odd places, keyIndex 2, lines 5..8
    "Byla jste zvídavou, vynalézavou ženou,"_cp852,
    "která se nořila do knih i do cizích životů a pátrala v nich"_cp852,
    "až do nejmenších podrobností."_cp852,
    "Měla jste smysl pro drama a talent rozené herečky."_cp852,

    // Odd places, keyIndex 3, lines 9..12
    "Byla jste hledačkou pravdy a moudrosti."_cp852,
    "Předvídala jste životy, které teprve měly přijít."_cp852,
    "Ostatním jste se mohla zdát idealistkou,"_cp852,
    "a přece právě vy jste jim ukazovala, kudy dál."_cp852,

    // Odd places, keyIndex 4, lines 13..16
    "Byla jste praktickou, zdravě smýšlející osobou."_cp852,
    "Svým poctivým a prostým postojem k životu"_cp852,
    "jste pomohla mnoha lidem, především těm slabším."_cp852,
    "",

    // Odd places, keyIndex 5, lines 17..20
    "Byla jste ženou bohémského typu, tajemnou"_cp852,
    "a nadanou až na hranici geniality. Jako doma jste se cítila"_cp852,
    "ve starých knihách nebo mezi zaklínadly."_cp852,
    "Možná jste byla čarodějkou či služebnicí temných sil."_cp852,

    // Odd places, keyIndex 6, lines 21..24
    "Byla jste milující, uměleckou povahou, která dovedla proměnit"_cp852,
    "vše ošklivé v krásné a šedivé v barevné."_cp852,
    "V každé situaci jste našla způsob, jak se tvořivě vyjádřit"_cp852,
    "a potěšit tím druhé."_cp852,

    // Odd places, keyIndex 7, lines 25..28
    "Měla jste schopnosti vědecké pracovnice nebo matematičky"_cp852,
    "a logicky uvažující mysl. Byla jste strohá, vážná"_cp852,
    "a neústupná. Lidé vám jen těžko rozuměli,"_cp852,
    "ale všichni si vážili vašeho intelektu."_cp852,

    // Even places, keyIndex 1, lines 29..32
    "Vždy jste smýšlela pokrokově."_cp852,
    "Ať jste žila nebo pracovala kdekoli,"_cp852,
    "usilovala jste o to, aby se věci měnily k lepšímu."_cp852,
    "Dokázala jste být aktivní vůdkyní všech, kdo stáli za vámi."_cp852,

    // Even places, keyIndex 2, lines 33..36
    "Byla jste typem ženy, kterou přitahovalo"_cp852,
    "vše nové a odlišné od toho, co znala."_cp852,
    "Hledala jste změnu v životě, v umění, v hudbě, ve vaření,"_cp852,
    "a dokonce i v té nejobyčejnější každodenní práci."_cp852,

    // Even places, keyIndex 3, lines 37..40
    "Chtělo se vám být neustále v pohybu. Byla jste cestovatelkou,"_cp852,
    "poutnicí nebo objevitelkou s neúnavnýma nohama."_cp852,
    "V duchu jste putovala i tehdy, když jste nemohla z místa."_cp852,
    "",

    // Even places, keyIndex 4, lines 41..44
    "Tvrdohlavost a jednostranný vztah k životu"_cp852,
    "dělaly z lidí vašeho typu ateisty nebo fanatiky,"_cp852,
    "čarodějnice nebo jejich pronásledovatele."_cp852,
    "Nechybělo vám odhodlání ani víra ve vlastní síly."_cp852,

    // Even places, keyIndex 5, lines 45..48
    "Měla jste vrozený talent jednat s lidmi."_cp852,
    "Za všech okolností jste zůstávala klidná a soustředěná"_cp852,
    "a vždy jste naplno využívala svých schopností."_cp852,
    "",

    // Even places, keyIndex 6, lines 49..52
    "Byla jste ostýchavou, nesmělou, zdrženlivou, klidnou"_cp852,
    "a svobodomyslnou ženou. Okolí vás někdy mělo za podivínku."_cp852,
    "",
    "",

    // Even places, keyIndex 7, lines 53..56
    "Byla jste ženou s bezohledným charakterem, tvrdou k lidem,"_cp852,
    "přesto jste každé své rozhodnutí pečlivě zvažovala"_cp852,
    "a dokonale jste se ovládala. Patřila jste k silným"_cp852,
    "osobnostem, které lidé obdivovali, ale jen zřídka milovali."_cp852,
};

}  // namespace reckoning::full
