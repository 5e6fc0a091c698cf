// SPDX-License-Identifier: MIT
// The fixed result texts written in full Czech: weekday names, the regions and the occupations
// of the past life, with every diacritic; the occupations once for a man's past life and once
// for a woman's.
//
// Each table has the shape, the indexing and the empty entries of its namesake in
// reckoning/result_texts.h and says the same; the words are spelt as Czech writes them today,
// and the foreign names take their Czech forms where Czech has one. Stored as code page 852
// bytes, one byte a letter.
#pragma once

#include <array>
#include <string_view>

#include "text/cp852.h"

namespace reckoning::full {

using text::operator""_cp852;

// By weekday, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Neděle"_cp852,  "Pondělí"_cp852, "Úterý"_cp852,  "Středa"_cp852,
    "Čtvrtek"_cp852, "Pátek"_cp852,   "Sobota"_cp852,
};

// By placeIndex. No date reaches place 43; it keeps its number so the later ones keep theirs.
inline constexpr std::array<std::string_view, 75> Places = {
    "",                                                                   // places count from 1
    "Aljaška, Aleuty"_cp852,                                              //  1
    "Irák, Kuvajt, Emiráty"_cp852,                                        //  2
    "Čechy, Slovensko"_cp852,                                             //  3
    "Kanada, Grónsko"_cp852,                                              //  4
    "Atlantické ostrovy"_cp852,                                           //  5
    "Madagaskar a ostrovy v Indickém oceánu"_cp852,                       //  6
    "Pouštní Asie (Kazachstán, Turkmenistán, Uzbekistán)"_cp852,          //  7
    "Zakavkazí (Gruzie, Arménie, Ázerbájdžán)"_cp852,                     //  8
    "Západní státy USA"_cp852,                                            //  9
    "Státy střední části USA"_cp852,                                      // 10
    "Východní státy USA, Havaj"_cp852,                                    // 11
    "Karibské ostrovy"_cp852,                                             // 12
    "Střední Amerika (Guatemala, Nikaragua, Panama, Honduras...)"_cp852,  // 13
    "Jižní spolkové země Německa (Bavorsko, Bádensko...)"_cp852,          // 14
    "Severozápadní spolkové země Německa"_cp852,                          // 15
    "Skotsko, Hebridy, Shetlandy"_cp852,                                  // 16
    "Severní část Anglie (Liverpool, Leeds, Sheffield...)"_cp852,         // 17
    "Finsko, Karélie, Kola"_cp852,                                        // 18
    "Jižní část Anglie (Londýn, Birmingham, Wales...)"_cp852,             // 19
    "Benelux (Belgie, Holandsko, Lucembursko)"_cp852,                     // 20
    "Irsko, Island"_cp852,                                                // 21
    "Švédsko, Dánsko, Norsko"_cp852,                                      // 22
    "Francie"_cp852,                                                      // 23
    "Španělsko, Andorra"_cp852,                                           // 24
    "Portugalsko, Azory, Madeira, Kapverdy"_cp852,                        // 25
    "Rakousko, Lichtenštejnsko"_cp852,                                    // 26
    "Severovýchodní spolkové země Německa (Sasko, Braniborsko...)"_cp852,  // 27
    "Evropská část Ruska"_cp852,                                          // 28
    "Itálie, Malta"_cp852,                                                // 29
    "Turecko, severní Kypr"_cp852,                                        // 30
    "Ukrajina, Bělorusko"_cp852,                                          // 31
    "Sibiř"_cp852,                                                        // 32
    "Pobaltské země (Litva, Lotyšsko, Estonsko)"_cp852,                   // 33
    "Řecko, Kréta, jižní Kypr"_cp852,                                     // 34
    "Persie"_cp852,                                                       // 35
    "Arabský poloostrov"_cp852,                                           // 36
    "Polsko"_cp852,                                                       // 37
    "Maďarsko"_cp852,                                                     // 38
    "Jugoslávie, Albánie"_cp852,                                          // 39
    "Rumunsko"_cp852,                                                     // 40
    "Bulharsko"_cp852,                                                    // 41
    "Izrael, Jordánsko, Sýrie"_cp852,                                     // 42
    "Velehorská Asie (Tibet, Nepál, Bhútán, střed. Čína)"_cp852,          // 43
    "Thajsko, Barma, Bangladéš"_cp852,                                    // 44
    "Indočína (Laos, Vietnam, Kambodža)"_cp852,                           // 45
    "Jihovýchodní Čína, Tchaj-wan"_cp852,                                 // 46
    "Mongolsko, severozápadní pouštní Čína"_cp852,                        // 47
    "Severovýchodní Čína"_cp852,                                          // 48
    "Korea"_cp852,                                                        // 49
    "Severní Japonsko, Kurily (Hokkaidó, Iwate, Sendai...)"_cp852,        // 50
    "Pákistán, Afghánistán"_cp852,                                        // 51
    "Malajsko, Borneo, Sumatra, Jáva..."_cp852,                           // 52
    "Švýcarsko"_cp852,                                                    // 53
    "Filipíny"_cp852,                                                     // 54
    "Nová Guinea a okolní ostrovy"_cp852,                                 // 55
    "Austrálie"_cp852,                                                    // 56
    "Jižní Japonsko (Tokio, Šikoku, Kjúšú...)"_cp852,                     // 57
    "Africký roh (Etiopie, Somálsko, Súdán, Keňa)"_cp852,                 // 58
    "Jižní Afrika (JAR, Namibie, Botswana, Zimbabwe, Mosambik)"_cp852,    // 59
    "Nový Zéland"_cp852,                                                  // 60
    "Pouštní Afrika (Mali, Burkina Faso, Niger, Čad, Mauritánie)"_cp852,  // 61
    "Oceánie, Polynésie, Melanésie"_cp852,                                // 62
    "Severní Indie"_cp852,                                                // 63
    "Jižní Indie, Cejlon"_cp852,                                          // 64
    "Rovníková Latinská Amerika (Brazílie, Peru, Ekvádor)"_cp852,         // 65
    "Egypt"_cp852,                                                        // 66
    "Středomořská Afrika (Libye, Tunisko, Alžírsko, Maroko)"_cp852,       // 67
    "Atlantická Afrika (Senegal, Libérie, Ghana, Togo, Benin, Nigérie...)"_cp852,    // 68
    "Střední Afrika - západ (Kamerun, Guinea, Gabon, Kongo, Angola)"_cp852,          // 69
    "Střední Afrika - východ (Zair, Uganda, Tanzanie, Zambie)"_cp852,                // 70
    "Mexiko"_cp852,                                                                  // 71
    "Horská Asie - západ (Kyrgyzstán, Tádžikistán, západní Čína, Kašmír)"_cp852,     // 72
    "Severní část Lat. Ameriky (Kolumbie, Venezuela, Guyana, Surinam)"_cp852,        // 73
    "Jižní část Lat. Ameriky (Bolívie, Paraguay, Chile, Uruguay, Argentina)"_cp852,  // 74
};

// By group (the key's letter A..D), then keyIndex.
inline constexpr std::array<std::array<std::string_view, 8>, 4> Occupations = {{
    {
        // group 0 (key letter A)
        "",                                                   // key indices count from 1
        "Kopáč, horník, hledač drahých kamenů a zlata"_cp852,  // 1
        "Válečník, dobyvatel, lapka, badatel"_cp852,          // 2
        "Krejčí, člověk vyrábějící a zpracovávající textil, čepičář"_cp852,  // 3
        "Chemik nebo výrobce voňavek, jedů, alchymista, kameník"_cp852,         // 4
        "Ovocnář, tesař, kovář, truhlář, lesník"_cp852,                         // 5
        "Klenotník, zlatník, zloděj, politik"_cp852,                            // 6
        "Lékař, sběratel léčivých bylin, zaříkávač, lékárník"_cp852,            // 7
    },
    {
        // group 1 (key letter B)
        "",                                                              // key indices count from 1
        "Řemeslník pracující s kovem, mechanik, strojník, kovář"_cp852,  // 1
        "Astronom, matematik, astrolog, kartograf, soudce, právník"_cp852,  // 2
        "Obchodník, kupec, překupník, dopravce"_cp852,                      // 3
        "Voják, strážník, lovec, řezník"_cp852,                             // 4
        "Kouzelník, prorok, věštec, kněz"_cp852,                            // 5
        "Švec, rukavičkář, kožešník, brašnář, cestář"_cp852,                // 6
        "Stavitel domů, chrámů, cest, mostů, malíř, sochař"_cp852,          // 7
    },
    {
        // group 2 (key letter C)
        "",                                                              // key indices count from 1
        "Rolník, pastýř, farmář, honák koní, pastevec, dobytkář"_cp852,  // 1
        "Ataman, náčelník, vládce, správce, lodní důstojník, duchovní"_cp852,     // 2
        "Šlechtic, majitel pozemků a nemovitostí, statkář, loďař, makléř"_cp852,  // 3
        "Muzikant, varhaník, zpěvák, učitel hudby, tanečník"_cp852,               // 4
        "Námořník, stavitel lodí, rybář, pirát"_cp852,                            // 5
        "Mnich, kazatel, poustevník, tulák, kostelník, hrobník"_cp852,            // 6
        "Spisovatel, básník, organizátor rituálů, cirkusák, šašek"_cp852,         // 7
    },
    {
        // group 3 (key letter D)
        "",                                                             // key indices count from 1
        "Učitel dětí, vychovatel, rádce, důstojník"_cp852,              // 1
        "Písař, kronikář, filozof, historik, knihovník, tiskař"_cp852,  // 2
        "Kuchař, cukrář, vinař, mlynář, člověk pracující s potravinami"_cp852,    // 3
        "Akrobat, sokolník, medvědář, krotitel, dramaturg, režisér, herec"_cp852,  // 4
        "Bankéř, lichvář, hazardní hráč, dobrodruh"_cp852,                        // 5
        "Výrobce věcí ze skla, porcelánu, hlíny, kameniny, výrobce ozdob"_cp852,  // 6
        "Hospodský, hoteliér, holič, lazebník"_cp852,                             // 7
    },
}};

// The same by group and keyIndex when the past life is a woman's: each trade in its feminine
// form where Czech has one, and where it has none, another of the same craft.
inline constexpr std::array<std::array<std::string_view, 8>, 4> WomansOccupations = {{
    {
        // group 0 (key letter A)
        "",  // key indices count from 1
        "Kopáčka, třídička rudy, hledačka drahých kamenů a zlata"_cp852,           // 1
        "Válečnice, dobyvatelka, lupička, badatelka"_cp852,                        // 2
        "Švadlena, žena vyrábějící a zpracovávající textil, modistka"_cp852,       // 3
        "Chemička, výrobkyně voňavek a jedů, alchymistka, brusička kamenů"_cp852,  // 4
        "Ovocnářka, zahradnice, kovářka, truhlářka, hajná"_cp852,                  // 5
        "Šperkařka, zlatnice, zlodějka, politička"_cp852,                          // 6
        "Lékařka, bylinkářka, zaříkávačka, lékárnice"_cp852,                       // 7
    },
    {
        // group 1 (key letter B)
        "",  // key indices count from 1
        "Řemeslnice pracující s kovem, mechanička, zámečnice, kovářka"_cp852,  // 1
        "Astronomka, matematička, astroložka, kartografka, soudkyně"_cp852,    // 2
        "Obchodnice, kramářka, trhovkyně, hokynářka"_cp852,                    // 3
        "Bojovnice, strážkyně, lovkyně, řeznice"_cp852,                        // 4
        "Kouzelnice, prorokyně, věštkyně, kněžka"_cp852,                       // 5
        "Obuvnice, rukavičkářka, kožešnice, brašnářka"_cp852,                  // 6
        "Stavitelka domů, chrámů, cest, mostů, malířka, sochařka"_cp852,       // 7
    },
    {
        // group 2 (key letter C)
        "",  // key indices count from 1
        "Selka, pastýřka, farmářka, pasačka koní, dojička, husopaska"_cp852,       // 1
        "Náčelnice, vládkyně, správkyně, kapitánka lodi, abatyše"_cp852,           // 2
        "Šlechtična, majitelka pozemků a nemovitostí, statkářka, makléřka"_cp852,  // 3
        "Muzikantka, varhanice, zpěvačka, učitelka hudby, tanečnice"_cp852,        // 4
        "Námořnice, stavitelka lodí, rybářka, pirátka"_cp852,                      // 5
        "Jeptiška, kazatelka, poustevnice, tulačka, kostelnice, plačka"_cp852,     // 6
        "Spisovatelka, básnířka, strůjkyně obřadů, artistka, komediantka"_cp852,   // 7
    },
    {
        // group 3 (key letter D)
        "",  // key indices count from 1
        "Učitelka dětí, vychovatelka, guvernantka, rádkyně, chůva"_cp852,       // 1
        "Písařka, kronikářka, filozofka, historička, knihovnice"_cp852,         // 2
        "Kuchařka, cukrářka, vinařka, mlynářka, pekařka"_cp852,                 // 3
        "Akrobatka, provazochodkyně, krotitelka, dramaturgyně, herečka"_cp852,  // 4
        "Bankéřka, lichvářka, hazardní hráčka, dobrodružka"_cp852,              // 5
        "Sklářka, malířka porcelánu, hrnčířka, výrobkyně ozdob"_cp852,          // 6
        "Hostinská, hoteliérka, holička, lazebnice"_cp852,                      // 7
    },
}};

}  // namespace reckoning::full
