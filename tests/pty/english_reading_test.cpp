// SPDX-License-Identifier: MIT
// The reading in English without a screen, `kalvimorena --language=en --reading DATE NAME`, for
// every date the form takes and the refused ones round them: refused where the Czech reading
// is, otherwise the Czech reading's shape in plain English.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/fake_host.h"
#include "support/printout_forms.h"

extern char** environ;

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// The program with these arguments, in a UTF-8 locale and with the language variable set to
// `language` (none: removed); its status and both streams.
Outcome Program(const std::vector<std::string>& arguments, const char* language) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view setting = *entry;
    if (setting.starts_with("KALVIMORENA_") || setting.starts_with("LC_ALL=")) continue;
    environment.emplace_back(setting);
  }
  environment.emplace_back("LC_ALL=C.UTF-8");
  if (language != nullptr) environment.push_back(std::string("KALVIMORENA_LANGUAGE=") + language);

  std::vector<char*> argv = {const_cast<char*>(KALVIMORENA_BINARY)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = -1;
  const int failed =
      posix_spawn(&pid, KALVIMORENA_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  Outcome run;
  run.out = ReadAll(out[0]);
  run.err = ReadAll(err[0]);
  int status = 0;
  if (failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::size_t Indent(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

constexpr std::array<std::string_view, 7> kCzechWeekdays = {"Nedele",  "Pondelí", "Utery", "Streda",
                                                            "Ctvrtek", "Pátek",   "Sobota"};
constexpr std::array<std::string_view, 7> kEnglishWeekdays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const std::string kName = "Mary-Ann O'Neill";

// What is wrong with the English reading against the Czech one of the same date; empty when
// nothing is.
std::string Fault(const Outcome& czech, const Outcome& english, const std::string& date) {
  if (english.status != czech.status) {
    return "status " + std::to_string(english.status) + ", the Czech " +
           std::to_string(czech.status);
  }
  if (czech.status != 0) {
    if (!english.out.empty()) return "a refused date's reading on standard output";
    if (english.err != czech.err) return "complains \"" + english.err + "\"";
    return {};
  }
  if (!english.err.empty()) return "complains \"" + english.err + "\"";
  const std::vector<std::string> cs = Lines(czech.out);
  const std::vector<std::string> en = Lines(english.out);
  if (en.size() != cs.size() || cs.size() < 16) {
    return std::to_string(en.size()) + " lines, the Czech " + std::to_string(cs.size());
  }
  for (std::size_t i = 0; i < en.size(); ++i) {
    const std::string& line = en[i];
    if (line.size() > 75) return "line " + std::to_string(i) + " is over 75 columns";
    for (const char ch : line) {
      if (ch < 0x20 || ch > 0x7E) return "line " + std::to_string(i) + " is not plain ASCII";
    }
    if (Indent(line) != Indent(cs[i]) || line.empty() != cs[i].empty()) {
      return "line " + std::to_string(i) + " \"" + line + "\" is not where the Czech \"" + cs[i] +
             "\" is";
    }
    // Every text line is worded anew; the place lines may share their names.
    if (!line.empty() && line == cs[i] && i != 7 && i + 1 != en.size()) {
      return "line " + std::to_string(i) + " is the Czech one";
    }
  }

  std::size_t weekday = 0;
  while (weekday < 7 && !cs[2].starts_with("         Datum narození : " +
                                           std::string(kCzechWeekdays[weekday]) + ",")) {
    ++weekday;
  }
  if (weekday == 7) return "no weekday in the Czech \"" + cs[2] + "\"";
  const bool man = cs[4].ends_with("MUZ!");
  const std::string year = cs[5].substr(cs[5].rfind(' ') + 1);
  // The heading of the tasks stands where the Czech one does.
  std::size_t tasks = 11;
  while (tasks < cs.size() && !cs[tasks].starts_with("   Vasím ukolem")) ++tasks;
  const std::pair<std::size_t, std::string> expected[] = {
      {1, "         Name           : " + kName},
      {2, "         Date of birth  : " + std::string(kEnglishWeekdays[weekday]) + ",  " + date},
      {4, man ? "   In your past life you were a MAN!" : "   In your past life you were a WOMAN!"},
      {5, "   You were born around the year " + year},
      {6, "   You lived in these places: "},
      {8, "   Your work in your past life:"},
      {10, "   Your nature in your past life:"},
      {tasks, "   Your task in this life:"},
      {en.size() - 1, std::string(71, '-')},
  };
  for (const auto& [at, text] : expected) {
    if (at >= en.size() || en[at] != text) {
      return "line " + std::to_string(at) + " is not \"" + text + "\"";
    }
  }
  // The task cell's lines, at most three (an empty one is left out), then an empty line and
  // the rule.
  const std::size_t taskLines = en.size() - 3 - tasks;
  if (taskLines < 1 || taskLines > 3) return std::to_string(taskLines) + " task lines";
  return {};
}

// The Czech reading of a date the form takes, as --reading writes it: the printout's lines for
// the same entry, run in this process.
Outcome CzechReading(int day, int month, int year) {
  const std::string entry = std::to_string(day) + "\r" + std::to_string(month) + "\r" +
                            std::to_string(year) + "\r" + kName + "\r";
  std::string text = testing_support::Utf8Printout(testing_support::PrintedResults(entry));
  for (std::size_t end; (end = text.find("\r\n")) != std::string::npos;) text.replace(end, 2, "\n");
  return {0, text, ""};
}

// A month (0 to 13: the refused 0 and 13 among them) and a decade of years (0: 1899 to 1909,
// 8: 1980 to 1990).
class EnglishReading : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Every day from 0 to 32 of the month in each year of the decade, the option and the variable
// in turn. The Czech reading of a refused date is the program's too.
TEST_P(EnglishReading, IsTheCzechReadingsShapeInEnglish) {
  const auto [month, decade] = GetParam();
  const int first = decade == 0 ? 1899 : 1900 + 10 * decade;
  const int last = decade == 8 ? 1990 : 1909 + 10 * decade;
  int readings = 0;
  for (int year = first; year <= last; ++year) {
    for (int day = 0; day <= 32; ++day) {
      const std::string date =
          std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
      const bool admitted =
          day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1900 && year <= 1989;
      const Outcome czech =
          admitted ? CzechReading(day, month, year) : Program({"--reading", date, kName}, nullptr);
      const bool byOption = (day + year) % 2 == 0;
      const Outcome english = byOption
                                  ? Program({"--language=en", "--reading", date, kName}, nullptr)
                                  : Program({"--reading", date, kName}, "en");
      const std::string fault = Fault(czech, english, date);
      ASSERT_EQ(fault, "") << date << (byOption ? " with --language=en" : " with the variable")
                           << ":\n"
                           << english.out;
      if (english.status == 0) ++readings;
    }
  }
  const bool admittedMonth = month >= 1 && month <= 12;
  EXPECT_EQ(readings, admittedMonth ? 31 * (std::min(last, 1989) - std::max(first, 1900) + 1) : 0);
}

INSTANTIATE_TEST_SUITE_P(MonthsAndDecades, EnglishReading,
                         ::testing::Combine(::testing::Range(0, 14), ::testing::Range(0, 9)));

}  // namespace
