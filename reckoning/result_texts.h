// SPDX-License-Identifier: MIT
// The fixed result texts: weekday names, the regions and the occupations of the past life.
//
// Every text is written as it reads and stored as code page 437 bytes. Places and key indices
// count from 1 as the reckoning gives them, so entry 0 of each is unused.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace reckoning {

using text::operator""_cp437;

// By weekday, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Nedele"_cp437,  "Pondelí"_cp437, "Utery"_cp437,  "Streda"_cp437,
    "Ctvrtek"_cp437, "Pátek"_cp437,   "Sobota"_cp437,
};

// By placeIndex. No date reaches place 43; it keeps its number so the later ones keep theirs.
// Entry 59 has two blanks after "Afrika".
inline constexpr std::array<std::string_view, 75> Places = {
    "",                                                                    // places count from 1
    "Aljaska, Aleuty"_cp437,                                               //  1
    "Irák, Kuwajt, Emiráty"_cp437,                                         //  2
    "Cechy, Slovensko"_cp437,                                              //  3
    "Kanada, Grónsko"_cp437,                                               //  4
    "Atlantické ostrovy"_cp437,                                            //  5
    "Madagaskar a ostrovy v Indickém oceánu"_cp437,                        //  6
    "Poustní Asie (Kazachstán, Turkmenistán, Uzbekistán)"_cp437,           //  7
    "Zakavkazí (Gruzie, Arménie, Azerbajdzán)"_cp437,                      //  8
    "Západní státy USA"_cp437,                                             //  9
    "Státy strední cásti USA"_cp437,                                       // 10
    "Vychodní státy USA, Hawai"_cp437,                                     // 11
    "Karibské ostrovy"_cp437,                                              // 12
    "Strední Amerika (Guatemela, Nicaragua, Panama, Honduras...)"_cp437,   // 13
    "Jizní spolkové zeme Nemecka (Bavorsko, Badensko...)"_cp437,           // 14
    "Severozápadní spolkové zeme Nemecka"_cp437,                           // 15
    "Skotsko, Hebridy, Shetlandy"_cp437,                                   // 16
    "Severní cást Anglie (Liverpool, Leeds, Shefield...)"_cp437,           // 17
    "Finsko, Karelie, Kola"_cp437,                                         // 18
    "Jizní cást Anglie (Londyn, Birmingham, Wales...)"_cp437,              // 19
    "Benelux (Belgie, Holadsko, Lucembursko)"_cp437,                       // 20
    "Irsko, Island"_cp437,                                                 // 21
    "Svédsko, Dánsko, Norsko"_cp437,                                       // 22
    "Francie"_cp437,                                                       // 23
    "Spanelsko, Andorra"_cp437,                                            // 24
    "Portugalsko, Azory, Madeira, Kapverdy"_cp437,                         // 25
    "Rakousko, Lichtensteinsko"_cp437,                                     // 26
    "Severovychodní státy Nemecka (Sasko, Braniborsko...)"_cp437,          // 27
    "Evropská cást Ruska"_cp437,                                           // 28
    "Itálie, Malta"_cp437,                                                 // 29
    "Turecko, severní Kypr"_cp437,                                         // 30
    "Ukrajina, Belorusko"_cp437,                                           // 31
    "Sibir"_cp437,                                                         // 32
    "Pobaltské zeme (Litva, Lotyssko, Estonsko)"_cp437,                    // 33
    "Recko, Kréta, jizní Kypr"_cp437,                                      // 34
    "Persie"_cp437,                                                        // 35
    "Arabsky poloostrov"_cp437,                                            // 36
    "Polsko"_cp437,                                                        // 37
    "Madarsko"_cp437,                                                      // 38
    "Jugoslávie, Albánie"_cp437,                                           // 39
    "Rumunsko"_cp437,                                                      // 40
    "Bulharsko"_cp437,                                                     // 41
    "Izrael, Jordánsko, Syrie"_cp437,                                      // 42
    "Velehorská Asie (Tibet, Nepál, Bhútán, stred. Cína)"_cp437,           // 43
    "Thajsko, Barma, Bangladés"_cp437,                                     // 44
    "Indocína (Laos, Vietnam, Kambodza)"_cp437,                            // 45
    "Jihovychodní Cína, Taiwan"_cp437,                                     // 46
    "Mongolsko, severozápadní poustní Cína"_cp437,                         // 47
    "Severovychodní Cína"_cp437,                                           // 48
    "Korea"_cp437,                                                         // 49
    "Sev. Japonsko, Kurily (Hokkaido, Iwate, Sendai...)"_cp437,            // 50
    "Pakistán, Afganistán"_cp437,                                          // 51
    "Malajsko, Borneo, Sumatra, Jawa..."_cp437,                            // 52
    "Svycarsko"_cp437,                                                     // 53
    "Filipiny"_cp437,                                                      // 54
    "Nová Guinea a okolni ostrovy"_cp437,                                  // 55
    "Australie"_cp437,                                                     // 56
    "Jizní Japonsko (Tokio, Shikoku, Kyushu...)"_cp437,                    // 57
    "Africky roh (Etiopie, Somálsko, Sudán, Keña)"_cp437,                  // 58
    "Jizní Afrika  (JAR, Namibie, Botswana, Zimbabwe, Mosambigue)"_cp437,  // 59
    "Novy Zéland"_cp437,                                                   // 60
    "Poustní Afrika (Mali, Burkina, Faso, Niger, Cad, Mauretanie)"_cp437,  // 61
    "Oceánie, Polynézie, Melanézie"_cp437,                                 // 62
    "Severní Indie"_cp437,                                                 // 63
    "Jizní Indie, Ceylon"_cp437,                                           // 64
    "Rovníková Latinská Amerika (Brazílie, Peru, Ecuador)"_cp437,          // 65
    "Egypt"_cp437,                                                         // 66
    "Stredomorská Afrika (Libye, Tunis, Alzír, Maroko)"_cp437,             // 67
    "Atlantická Afrika (Senegal, Liberie, Ghana, Togo, Benin, Nigerie...)"_cp437,    // 68
    "Strední Afrika - západ (Kamerun, Guinea, Gabon, Kongo, Angola)"_cp437,          // 69
    "Strední Afrika - vychod (Zair, Uganda, Tanzanie, Zambie)"_cp437,                // 70
    "Mexiko"_cp437,                                                                  // 71
    "Horská Asie - západ (Kirgizstán, Tadzikistán, západní Cína, Kasmír)"_cp437,     // 72
    "Severní cást Lat. Ameriky (Kolumbie, Venezuela, Guyana, Surinam)"_cp437,        // 73
    "Jizní cást Lat. Ameriky (Bolívie, Paraguay, Chile, Uruguay, Argentina)"_cp437,  // 74
};

// By group (the key's letter A..D), then keyIndex.
inline constexpr std::array<std::array<std::string_view, 8>, 4> Occupations = {{
    {
        // group 0 (key letter A)
        "",                                                   // key indices count from 1
        "Kopác, horník, hledac drahych kamenu, zlata"_cp437,  // 1
        "Válecník, dobyvatel, lapka, badatel"_cp437,          // 2
        "Krejcí, clovek vyrábející a zpracovávající textil, cepicár"_cp437,  // 3
        "Chemik nebo vyrobce voñavek, jedu, alchimista, kameník"_cp437,      // 4
        "Ovocnár, tesar, kovár, truhlár, lesník"_cp437,                      // 5
        "Klenotník, zlatník, zlodej, politik"_cp437,                         // 6
        "Lékar, sberatel lécivych bylin, zaríkávac, lékárník"_cp437,         // 7
    },
    {
        // group 1 (key letter B)
        "",                                                              // key indices count from 1
        "Remeslník pracující s kovem, mechanik, strojník, kovár"_cp437,  // 1
        "Astronom, matematik, astrolog, kartograf, soudce, právník"_cp437,  // 2
        "Obchodník, kupec, prekupník, dopravce"_cp437,                      // 3
        "Voják, strázník, lovec, rezník"_cp437,                             // 4
        "Kouzelník, prorok, vestec, knez"_cp437,                            // 5
        "Svec, rukavickár, kozesník, brasnár, cestár"_cp437,                // 6
        "Stavitel domu, chrámu, cest, mostu, malír, sochar"_cp437,          // 7
    },
    {
        // group 2 (key letter C)
        "",                                                             // key indices count from 1
        "Rolník, pasyr, farmár, honák koní, pastevec, dobytkár"_cp437,  // 1
        "Ataman, nácelník, vládce, správce, lodní dustojník, duchovní"_cp437,     // 2
        "Slechtic, majitel pozemku a nemovitostí, statkár, lodar, maklér"_cp437,  // 3
        "Muzikant, varhaník, zpevák, ucitel hudby, tanecník"_cp437,               // 4
        "Námorník, stavitel lodí, rybár, pirát"_cp437,                            // 5
        "Mnich, kazatel, poustevník, tulák, kostelník, hrobník"_cp437,            // 6
        "Spisovatel, básník, organizátor rituálu, cirkusák, sasek"_cp437,         // 7
    },
    {
        // group 3 (key letter D)
        "",                                                             // key indices count from 1
        "Ucitel detí, vychovatel, rádce, dustojník"_cp437,              // 1
        "Písar, kronikár, filosof, historik, knihovník, tiskar"_cp437,  // 2
        "Kuchar, cukrár, vinar, mlynár, clovek pracující s potravinami"_cp437,     // 3
        "Akrobat, sokolník, medvedár, krotitel, dramaturg, rezisér, herec"_cp437,  // 4
        "Bankér, lichvár, hazardní hrác, dobrodruh"_cp437,                         // 5
        "Vyrobce vecí ze skla, porcelánu, hlíny, kameniny, vyrobce ozdob"_cp437,   // 6
        "Hospodsky, hoteliér, holic, lazebník"_cp437,                              // 7
    },
}};

}  // namespace reckoning
