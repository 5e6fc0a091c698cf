// SPDX-License-Identifier: MIT
// Every reading in full Czech, the printout of each of the 33,480 dates the form takes, read as
// a Czech editor reads it: the task spoken to any reader under a heading of its own, a woman's
// past life a woman's in her occupation and her character, the labels' colons and the texts'
// blanks set as Czech sets them, the places by their Czech names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/services.h"
#include "reckoning/birth_record.h"
#include "reckoning/compute_past_life.h"
#include "reckoning/full_result_texts.h"
#include "report/results.h"
#include "support/admitted_dates.h"
#include "support/code_page_mode.h"
#include "support/fake_host.h"
#include "support/scripted_host.h"
#include "support/utf8.h"
#include "text/code_page.h"

namespace {

using namespace testing_support;

std::string FromFull(std::string_view cp852) {
  return Utf8FromCodePage(cp852, text::CodePage::k852);
}

// A printout's parts: the labels (three blanks before them, or nine for the name and the date)
// and under each heading the texts (five blanks before each).
struct Reading {
  std::string date;  // the date as typed, for the messages
  bool isMale = false;
  std::vector<std::string> labels;
  std::vector<std::vector<std::string>> texts;  // by heading, in order: place, occupation,
                                                // character, task
};

Reading Parse(std::string_view paper) {
  Reading reading;
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < paper.size();) {
    const std::size_t end = paper.find("\r\n", start);
    lines.push_back(FromFull(paper.substr(start, end - start)));
    start = end + 2;
  }
  for (const std::string& line : lines) {
    if (line.starts_with("     ") && !reading.texts.empty()) {
      reading.texts.back().push_back(line.substr(5));
    } else if (line.starts_with("   ")) {
      reading.labels.push_back(line.substr(line.find_first_not_of(' ')));
      if (reading.labels.size() >= 5) reading.texts.emplace_back();  // place heading onwards
    }
  }
  return reading;
}

// The words of a text: its runs of letters and digits.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t at = 0; at <= text.size();) {
    const bool more = at < text.size();
    const text::Utf8Character ch = more ? text::DecodeUtf8At(text, at) : text::Utf8Character{};
    const bool letter = more && (ch.code >= 0x80 || std::isalnum(static_cast<int>(ch.code)));
    if (letter) {
      word += text.substr(at, ch.length);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
    at += more ? ch.length : 1;
  }
  return words;
}

bool Has(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The printout alone is read: no frame is kept.
class NoFrames final : public ScriptedHost {
 public:
  void Present(const console::ScreenView&) override {}
};

// Every printout of every date the form takes.
const std::vector<Reading>& EveryReading() {
  static const std::vector<Reading> readings = [] {
    FullDiacriticsMode full;
    NoFrames host;
    FakePrinter printer;
    StartServicesOn(host, printer);
    reckoning::record.name = {};
    std::vector<Reading> all;
    for (const AdmittedDate& date : AdmittedDates()) {
      SetRecordDate(date);
      reckoning::ComputePastLife();
      printer.paper.clear();
      report::PrintResults();
      Reading reading = Parse(printer.paper);
      reading.date = std::to_string(date.day) + "." + std::to_string(date.month) + "." +
                     std::to_string(date.year);
      reading.isMale = reckoning::record.isMale;
      all.push_back(std::move(reading));
    }
    return all;
  }();
  return readings;
}

constexpr std::size_t kPlace = 0, kOccupation = 1, kCharacter = 2, kTask = 3;

TEST(FullReadings, AreOneForEachDateWithTheirFourTexts) {
  ASSERT_EQ(EveryReading().size(), 33'480u);
  for (const Reading& reading : EveryReading()) {
    ASSERT_EQ(reading.texts.size(), 4u) << reading.date;
    ASSERT_EQ(reading.labels.size(), 8u) << reading.date;
  }
}

// The reader of this life may be a man or a woman: the task says nothing in the masculine (nor
// in the feminine). Every past or conditional form of vykání would need "jste" or "byste".
TEST(FullReadings, SpeakToTheReaderOfTheTaskWithoutASex) {
  constexpr std::string_view kSexed[] = {"jste",     "Jste", "byste", "abyste",
                                         "kdybyste", "rád",  "ráda"};
  for (const Reading& reading : EveryReading()) {
    for (const std::string& line : reading.texts[kTask]) {
      const std::vector<std::string> words = Words(line);
      for (std::string_view word : kSexed)
        EXPECT_FALSE(Has(words, word)) << reading.date << ": " << line;
    }
  }
}

// The heading names the task and stands alone; the passage starts with the task itself.
TEST(FullReadings, HeadTheTaskWithoutRepeatingTheHeading) {
  for (const Reading& reading : EveryReading()) {
    const std::string& heading = reading.labels.back();
    EXPECT_TRUE(heading.ends_with(":")) << reading.date << ": " << heading;
    EXPECT_FALSE(Has(Words(heading), "je")) << reading.date << ": " << heading;
    const std::string& first = reading.texts[kTask].front();
    EXPECT_EQ(first.find("úkol"), std::string::npos) << reading.date << ": " << first;
    EXPECT_EQ(first.find("Úkol"), std::string::npos) << reading.date << ": " << first;
  }
}

// Czech sets a colon straight after its word; a text never holds two blanks in a row.
TEST(FullReadings, SetTheirColonsAndBlanksAsCzechDoes) {
  for (const Reading& reading : EveryReading()) {
    for (const std::string& label : reading.labels)
      EXPECT_EQ(label.find(" :"), std::string::npos) << reading.date << ": " << label;
    for (const std::vector<std::string>& texts : reading.texts) {
      for (const std::string& text : texts)
        EXPECT_EQ(text.find("  "), std::string::npos) << reading.date << ": " << text;
    }
  }
}

// A woman's past life is a woman's in her occupation, never one of a man's lines, and in her
// character, where no participle is a man's (the words ending in "l" that are no verb aside).
TEST(FullReadings, GiveAWomanAWomansOccupationAndCharacter) {
  std::set<std::string> mens;
  for (const auto& group : reckoning::full::Occupations) {
    for (std::string_view line : group) mens.insert(FromFull(line));
  }
  constexpr std::string_view kNoVerb[] = {"sil", "mysl", "smysl", "dál"};
  for (const Reading& reading : EveryReading()) {
    const std::string& occupation = reading.texts[kOccupation].front();
    EXPECT_EQ(mens.contains(occupation), reading.isMale) << reading.date << ": " << occupation;
    if (reading.isMale) continue;
    for (const std::string& line : reading.texts[kCharacter]) {
      for (const std::string& word : Words(line)) {
        EXPECT_TRUE(!word.ends_with('l') ||
                    std::find(std::begin(kNoVerb), std::end(kNoVerb), word) != std::end(kNoVerb))
            << reading.date << ": " << word << " in " << line;
      }
    }
  }
}

// The names and words that read as Czech: the countries, not their capitals; Germany's Länder
// as spolkové země; the cap-maker and the bear-leader of the old trades.
TEST(FullReadings, NameThePlacesAndTradesInCzech) {
  std::set<std::string> words;
  for (const Reading& reading : EveryReading()) {
    const std::string& place = reading.texts[kPlace].front();
    EXPECT_EQ(place.find("státy Německa"), std::string::npos) << reading.date << ": " << place;
    for (const std::vector<std::string>& texts : reading.texts) {
      for (const std::string& text : texts) {
        for (std::string& word : Words(text)) words.insert(std::move(word));
      }
    }
  }
  for (std::string_view word : {"Tunisko", "Alžírsko", "čepičář", "medvědář"})
    EXPECT_TRUE(words.contains(std::string(word))) << word;
  for (std::string_view word : {"Tunis", "Alžír"})
    EXPECT_FALSE(words.contains(std::string(word))) << word;
}

}  // namespace
