// SPDX-License-Identifier: MIT
// The task in this life in English: the cells of reckoning/task_lines.h, in the same 21 cells
// of three lines, one passage each, broken to fit the results window, with the same lines
// empty. A cell's unused lines are empty and follow its text.
//
// The lines speak to the reader of this life, whatever the sex of the past one. Plain ASCII,
// which code page 437 holds as it is.
#pragma once

#include <array>
#include <string_view>

namespace reckoning::english {

// Days 1..11 fill lines 1..21, days 12..21 lines 22..42, days 22..31 lines 43..63, each by
// weekday from Sunday.
inline constexpr std::array<std::string_view, 64> TaskLines = {
    "",  // lines count from 1

    // Days 1..11, Sunday, lines 1..3
    "Your task is to take up the cause of protecting the natural world",
    "and of the sensible use of the earth's resources.",
    "Win those around you to it by your example and by your word.",

    // Days 1..11, Monday, lines 4..6
    "All your life you have felt that you see the world unlike others.",
    "Try to find out why this is so, and in everything you do,",
    "let your intuition be your guide.",

    // Days 1..11, Tuesday, lines 7..9
    "Your task is to grow a kind and loving heart toward others,",
    "to understand them and to help all who are unhappy or sad",
    "and have no one to turn to.",

    // Days 1..11, Wednesday, lines 10..12
    "Your task is to grow optimism, joy, love and enthusiasm",
    "and to spread them all around you.",
    "",

    // Days 1..11, Thursday, lines 13..15
    "Your task is to learn to love people and the world",
    "and to trust in the highest wisdom. Reflect, study, and step by step",
    "deepen your inner knowledge.",

    // Days 1..11, Friday, lines 16..18
    "There are many sick and forsaken people in the world.",
    "Help those whom life has treated less kindly than it has treated you.",
    "",

    // Days 1..11, Saturday, lines 19..21
    "Your task is to learn the wisdom of science and of past generations.",
    "Work carefully and conscientiously.",
    "Then put the knowledge you gain this way into practice.",

    // Days 12..21, Sunday, lines 22..24
    "Your task is to learn to be forgiving toward those around you",
    "and to stay faithful to your spiritual principles.",
    "",

    // Days 12..21, Monday, lines 25..27
    "Your main task is to do everything in your power",
    "to make the world more beautiful. Smile at everyone you meet.",
    "",

    // Days 12..21, Tuesday, lines 28..30
    "Your task is to deepen your knowledge.",
    "So seek out a good teacher.",
    "It will cost you time and energy, but the effort will not be wasted.",

    // Days 12..21, Wednesday, lines 31..33
    "Your task is to grow love and devotion without conditions",
    "and to carry them into the hearts of others.",
    "Remember that true wealth lies not in possessions but in the soul.",

    // Days 12..21, Thursday, lines 34..36
    "Your task is to learn resolve and perseverance",
    "and to overcome every obstacle and setback by strength of spirit.",
    "",

    // Days 12..21, Friday, lines 37..39
    "There is an unseen bond between the material and the spiritual world.",
    "Seek it out, and when you have found it, make it",
    "the foundation of the way you look at life.",

    // Days 12..21, Saturday, lines 40..42
    "Your task is to do all you can to see less violence in the world",
    "and less discord among people, or at least to try to understand",
    "where their roots lie.",

    // Days 22..31, Sunday, lines 43..45
    "You are here on earth to learn patience and understanding",
    "for others, and to meet all the cares and hardships of life with hope.",
    "Let your calm give strength to others too.",

    // Days 22..31, Monday, lines 46..48
    "Your main task is to grow in generosity, nobility of heart",
    "and a sense of kinship with all people.",
    "Try, too, to cling less to money and to material things.",

    // Days 22..31, Tuesday, lines 49..51
    "You will fulfill your task on earth only by helping old people",
    "or small children. Your calling is to learn",
    "to lend a helping hand to those who are weak and defenseless.",

    // Days 22..31, Wednesday, lines 52..54
    "Your task is to overcome jealousy and prejudice within yourself.",
    "Understand that they spring from fear and self-pity, and teach this",
    "to the others you meet along the way of your life.",

    // Days 22..31, Thursday, lines 55..57
    "Your task is to overcome your excessive self-confidence,",
    "or else your lack of faith in yourself, and to help others too",
    "come to terms with weaknesses of the same kind.",

    // Days 22..31, Friday, lines 58..60
    "You are here on earth to learn to see yourself and others",
    "more soberly, and to win the victory over your own selfishness.",
    "Help those around you to do the same, kindly and without preaching.",

    // Days 22..31, Saturday, lines 61..63
    "You have a rare power of attraction in you. Become aware of it",
    "and use it to reshape the world.",
    "Be a guide, too, to those who seek the path to self-improvement.",
};

}  // namespace reckoning::english
