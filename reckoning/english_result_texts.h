// SPDX-License-Identifier: MIT
// The fixed result texts in English: weekday names, the regions and the occupations of the
// past life, the occupations once for a man's past life and once for a woman's.
//
// Each table has the shape, the indexing and the empty entries of its namesake in
// reckoning/result_texts.h and says the same in English; the places take their English names.
// Plain ASCII, which code page 437 holds as it is.
#pragma once

#include <array>
#include <string_view>

namespace reckoning::english {

// By weekday, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

// By placeIndex. No date reaches place 43; it keeps its number so the later ones keep theirs.
inline constexpr std::array<std::string_view, 75> Places = {
    "",                                                                       // places count from 1
    "Alaska, the Aleutian Islands",                                           //  1
    "Iraq, Kuwait, the Emirates",                                             //  2
    "Bohemia, Slovakia",                                                      //  3
    "Canada, Greenland",                                                      //  4
    "The islands of the Atlantic",                                            //  5
    "Madagascar and the islands of the Indian Ocean",                         //  6
    "Desert Asia (Kazakhstan, Turkmenistan, Uzbekistan)",                     //  7
    "Transcaucasia (Georgia, Armenia, Azerbaijan)",                           //  8
    "The western states of the USA",                                          //  9
    "The central states of the USA",                                          // 10
    "The eastern states of the USA, Hawaii",                                  // 11
    "The islands of the Caribbean",                                           // 12
    "Central America (Guatemala, Nicaragua, Panama, Honduras...)",            // 13
    "The southern states of Germany (Bavaria, Baden...)",                     // 14
    "The northwestern states of Germany",                                     // 15
    "Scotland, the Hebrides, Shetland",                                       // 16
    "The north of England (Liverpool, Leeds, Sheffield...)",                  // 17
    "Finland, Karelia, Kola",                                                 // 18
    "The south of England (London, Birmingham, Wales...)",                    // 19
    "Benelux (Belgium, the Netherlands, Luxembourg)",                         // 20
    "Ireland, Iceland",                                                       // 21
    "Sweden, Denmark, Norway",                                                // 22
    "France",                                                                 // 23
    "Spain, Andorra",                                                         // 24
    "Portugal, the Azores, Madeira, Cape Verde",                              // 25
    "Austria, Liechtenstein",                                                 // 26
    "The northeastern states of Germany (Saxony, Brandenburg...)",            // 27
    "European Russia",                                                        // 28
    "Italy, Malta",                                                           // 29
    "Turkey, northern Cyprus",                                                // 30
    "Ukraine, Belarus",                                                       // 31
    "Siberia",                                                                // 32
    "The Baltic states (Lithuania, Latvia, Estonia)",                         // 33
    "Greece, Crete, southern Cyprus",                                         // 34
    "Persia",                                                                 // 35
    "The Arabian Peninsula",                                                  // 36
    "Poland",                                                                 // 37
    "Hungary",                                                                // 38
    "Yugoslavia, Albania",                                                    // 39
    "Romania",                                                                // 40
    "Bulgaria",                                                               // 41
    "Israel, Jordan, Syria",                                                  // 42
    "High Asia (Tibet, Nepal, Bhutan, central China)",                        // 43
    "Thailand, Burma, Bangladesh",                                            // 44
    "Indochina (Laos, Vietnam, Cambodia)",                                    // 45
    "Southeastern China, Taiwan",                                             // 46
    "Mongolia, the deserts of northwestern China",                            // 47
    "Northeastern China",                                                     // 48
    "Korea",                                                                  // 49
    "Northern Japan, the Kuril Islands (Hokkaido, Iwate, Sendai...)",         // 50
    "Pakistan, Afghanistan",                                                  // 51
    "Malaysia, Borneo, Sumatra, Java...",                                     // 52
    "Switzerland",                                                            // 53
    "The Philippines",                                                        // 54
    "New Guinea and the islands around it",                                   // 55
    "Australia",                                                              // 56
    "Southern Japan (Tokyo, Shikoku, Kyushu...)",                             // 57
    "The Horn of Africa (Ethiopia, Somalia, Sudan, Kenya)",                   // 58
    "Southern Africa (the Cape, Namibia, Botswana, Zimbabwe, Mozambique)",    // 59
    "New Zealand",                                                            // 60
    "Desert Africa (Mali, Burkina Faso, Niger, Chad, Mauritania)",            // 61
    "Oceania, Polynesia, Melanesia",                                          // 62
    "Northern India",                                                         // 63
    "Southern India, Ceylon",                                                 // 64
    "Equatorial Latin America (Brazil, Peru, Ecuador)",                       // 65
    "Egypt",                                                                  // 66
    "Mediterranean Africa (Libya, Tunisia, Algeria, Morocco)",                // 67
    "Atlantic Africa (Senegal, Liberia, Ghana, Togo, Benin, Nigeria...)",     // 68
    "Central Africa, west (Cameroon, Guinea, Gabon, Congo, Angola)",          // 69
    "Central Africa, east (Zaire, Uganda, Tanzania, Zambia)",                 // 70
    "Mexico",                                                                 // 71
    "Mountain Asia, west (Kyrgyzstan, Tajikistan, western China, Kashmir)",   // 72
    "Northern Latin America (Colombia, Venezuela, Guyana, Suriname)",         // 73
    "Southern Latin America (Bolivia, Paraguay, Chile, Uruguay, Argentina)",  // 74
};

// By group (the key's letter A..D), then keyIndex: a man's past life.
inline constexpr std::array<std::array<std::string_view, 8>, 4> Occupations = {{
    {
        // group 0 (key letter A)
        "",                                                        // key indices count from 1
        "Digger, miner, prospector for precious stones and gold",  // 1
        "Warrior, conqueror, highwayman, explorer",                // 2
        "Tailor, maker and dresser of cloth, hatter",              // 3
        "Chemist or maker of perfumes and poisons, alchemist, stonemason",  // 4
        "Fruit grower, carpenter, blacksmith, joiner, forester",            // 5
        "Jeweler, goldsmith, thief, politician",                            // 6
        "Physician, gatherer of healing herbs, enchanter, apothecary",      // 7
    },
    {
        // group 1 (key letter B)
        "",                                                // key indices count from 1
        "Craftsman in metal, mechanic, machinist, smith",  // 1
        "Astronomer, mathematician, astrologer, mapmaker, judge, lawyer",    // 2
        "Merchant, trader, middleman, carrier",                              // 3
        "Soldier, guard, hunter, butcher",                                   // 4
        "Sorcerer, prophet, fortune teller, priest",                         // 5
        "Shoemaker, glove maker, furrier, saddler, road mender",             // 6
        "Builder of houses, temples, roads and bridges, painter, sculptor",  // 7
    },
    {
        // group 2 (key letter C)
        "",  // key indices count from 1
        "Peasant, shepherd, farmer, horse wrangler, herdsman, cattleman",  // 1
        "Warlord, chieftain, ruler, steward, ship's officer, clergyman",   // 2
        "Nobleman, owner of land and houses, squire, shipowner, broker",   // 3
        "Musician, organist, singer, music teacher, dancer",               // 4
        "Sailor, shipbuilder, fisherman, pirate",                          // 5
        "Monk, preacher, hermit, vagabond, sexton, gravedigger",           // 6
        "Writer, poet, master of rites, circus performer, jester",         // 7
    },
    {
        // group 3 (key letter D)
        "",                                                // key indices count from 1
        "Teacher of children, tutor, counselor, officer",  // 1
        "Scribe, chronicler, philosopher, historian, librarian, printer",      // 2
        "Cook, confectioner, vintner, miller, one who works with food",        // 3
        "Acrobat, falconer, bear keeper, tamer, playwright, director, actor",  // 4
        "Banker, moneylender, gambler, adventurer",                            // 5
        "Worker in glass, porcelain, clay and stoneware, maker of ornaments",  // 6
        "Innkeeper, hotelier, barber, bathhouse keeper",                       // 7
    },
}};

// The same for a woman's past life: each entry the man's, in the words English has for a woman
// where it has them.
inline constexpr std::array<std::array<std::string_view, 8>, 4> WomansOccupations = {{
    {
        // group 0 (key letter A)
        "",                                                        // key indices count from 1
        "Digger, miner, prospector for precious stones and gold",  // 1
        "Warrior, conqueror, brigand, explorer",                   // 2
        "Seamstress, maker and dresser of cloth, milliner",        // 3
        "Chemist or maker of perfumes and poisons, alchemist, stonemason",  // 4
        "Fruit grower, carpenter, blacksmith, joiner, forester",            // 5
        "Jeweler, goldsmith, thief, politician",                            // 6
        "Physician, gatherer of healing herbs, enchantress, apothecary",    // 7
    },
    {
        // group 1 (key letter B)
        "",                                                  // key indices count from 1
        "Craftswoman in metal, mechanic, machinist, smith",  // 1
        "Astronomer, mathematician, astrologer, mapmaker, judge, lawyer",      // 2
        "Merchant, trader, go-between, carrier",                               // 3
        "Soldier, guard, huntress, butcher",                                   // 4
        "Sorceress, prophetess, fortune teller, priestess",                    // 5
        "Shoemaker, glove maker, furrier, saddler, road mender",               // 6
        "Builder of houses, temples, roads and bridges, painter, sculptress",  // 7
    },
    {
        // group 2 (key letter C)
        "",  // key indices count from 1
        "Peasant, shepherdess, farmer, horse wrangler, herder, cattle breeder",  // 1
        "Warrior queen, chieftain, ruler, steward, ship's officer, abbess",      // 2
        "Noblewoman, owner of land and houses, chatelaine, shipowner, broker",   // 3
        "Musician, organist, songstress, music teacher, dancer",                 // 4
        "Sailor, shipbuilder, fisher, pirate",                                   // 5
        "Nun, preacher, hermit, vagabond, sexton, gravedigger",                  // 6
        "Writer, poet, mistress of rites, circus performer, jester",             // 7
    },
    {
        // group 3 (key letter D)
        "",                                                    // key indices count from 1
        "Teacher of children, governess, counselor, officer",  // 1
        "Scribe, chronicler, philosopher, historian, librarian, printer",        // 2
        "Cook, confectioner, vintner, miller, one who works with food",          // 3
        "Acrobat, falconer, bear keeper, tamer, playwright, director, actress",  // 4
        "Banker, moneylender, gambler, adventuress",                             // 5
        "Worker in glass, porcelain, clay and stoneware, maker of ornaments",    // 6
        "Alewife, hotelier, barber, bathhouse keeper",                           // 7
    },
}};

}  // namespace reckoning::english
