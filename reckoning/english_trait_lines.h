// SPDX-License-Identifier: MIT
// The character of the past life in English: the cells of reckoning/trait_lines.h, in the same
// 14 cells of four lines, one passage each, broken to fit the results window, with the same
// lines empty. A cell's unused lines are empty and follow its text.
//
// The lines say "you" and name no sex, so the one table serves a man's past life and a woman's.
// Plain ASCII, which code page 437 holds as it is.
#pragma once

#include <array>
#include <string_view>

namespace reckoning::english {

// The odd-place set fills lines 1..28 and the even-place set lines 29..56, each by keyIndex 1..7.
inline constexpr std::array<std::string_view, 57> TraitLines = {
    "",  // lines count from 1

    // Odd places, keyIndex 1, lines 1..4
    "You were a person of boundless energy. You always knew how",
    "to win others over to your views, and you loved to plan",
    "and to oversee. Wherever you went, you became the leader",
    "or the one in charge, even if the job was sweeping floors.",

    // Odd places, keyIndex 2, lines 5..8
    "You were an inquiring, inventive sort of person,",
    "one who dived into books and into other people's lives",
    "and searched them down to the smallest detail.",
    "You had a flair for drama and the gifts of a born performer.",

    // Odd places, keyIndex 3, lines 9..12
    "You were a seeker of truth and wisdom.",
    "You foresaw lives that were yet to come.",
    "To others you may have seemed a mere idealist,",
    "and yet it was you who showed them the way ahead.",

    // Odd places, keyIndex 4, lines 13..16
    "You were a practical person of sound good sense.",
    "With your honest, simple outlook on life",
    "you helped a great many people, above all the weaker ones.",
    "",

    // Odd places, keyIndex 5, lines 17..20
    "You were a bohemian soul, mysterious and gifted",
    "to the very edge of genius. You felt most at home",
    "among old books or in the company of spells.",
    "Perhaps you dealt in sorcery or served the dark powers.",

    // Odd places, keyIndex 6, lines 21..24
    "You were a loving, artistic nature, able to turn",
    "everything ugly into beauty and everything gray into color.",
    "Whatever the situation, you found a creative way to express",
    "yourself and to bring joy to those around you.",

    // Odd places, keyIndex 7, lines 25..28
    "You had the gifts of a scientist or a mathematician",
    "and a clear, logical mind. You were stern, serious and firm.",
    "People found it hard to understand you,",
    "but every one of them respected your intellect.",

    // Even places, keyIndex 1, lines 29..32
    "You were a progressive spirit through and through.",
    "Wherever you lived or worked,",
    "you strove to change things for the better.",
    "You could be an active leader to all who stood behind you.",

    // Even places, keyIndex 2, lines 33..36
    "You were the kind of person who was drawn",
    "to all that was new and unlike anything you had known.",
    "You sought change in life, in art, in music, in cooking,",
    "and even in the most ordinary everyday work.",

    // Even places, keyIndex 3, lines 37..40
    "You longed to be forever on the move. You were a traveler,",
    "a pilgrim or an explorer with tireless feet.",
    "Even when you could not leave your place, your spirit roamed.",
    "",

    // Even places, keyIndex 4, lines 41..44
    "Stubbornness and a one-sided view of life",
    "made people of your kind atheists or fanatics,",
    "witches or witch hunters.",
    "You never lacked resolve, nor faith in your own strength.",

    // Even places, keyIndex 5, lines 45..48
    "You were born with a gift for dealing with people.",
    "Whatever happened, you stayed calm and collected",
    "and always made the fullest use of your abilities.",
    "",

    // Even places, keyIndex 6, lines 49..52
    "You were a shy, timid, reserved, quiet and free-thinking",
    "sort of person. Those around you sometimes thought you odd.",
    "",
    "",

    // Even places, keyIndex 7, lines 53..56
    "You were a person of ruthless character, hard on others,",
    "and yet you weighed every decision with care",
    "and kept yourself under perfect control. You were one",
    "of those strong personalities people admire but seldom love.",
};

}  // namespace reckoning::english
