// SPDX-License-Identifier: MIT
// Reads every #include of the program's sources and refuses each one that crosses a line
// between the parts: a path with "..", a quoted path that names no part, and a header of a part
// the including source may not use.
//
//   include_check TABLE SOURCE_DIR
//
// TABLE is written by the build (tests/layers/CMakeLists.txt) from the parts it declares, one
// line each:
//
//   part NAME [uses PART...] [inside PART...]
//   source PATH [uses PART...]
//
// A part's headers may include its own part and the parts it uses, with what those use in turn;
// its other sources may also include the parts it uses inside. A source named on a line of its
// own (the program's main) is linked apart from its folder's part and may include what it uses.
// Every file of a part's folder is read; a refusal is written as "path:line: what" and the
// check ends with status 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Uses {
  std::vector<std::string> uses;
  std::vector<std::string> inside;
};

struct Table {
  std::map<std::string, Uses> parts;
  std::map<std::string, Uses> sources;  // by path from the source folder
};

bool ReadTable(const std::string& path, Table& table) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind, name, word;
    if (!(words >> kind) || kind[0] == '#') continue;
    if (!(words >> name) || (kind != "part" && kind != "source")) return false;
    Uses& entry = kind == "part" ? table.parts[name] : table.sources[name];
    std::vector<std::string>* list = nullptr;
    while (words >> word) {
      if (word == "uses") {
        list = &entry.uses;
      } else if (word == "inside" && kind == "part") {
        list = &entry.inside;
      } else if (list != nullptr) {
        list->push_back(word);
      } else {
        return false;
      }
    }
  }
  return !table.parts.empty();
}

// The part and every part it uses, with what those use in turn.
void AddWithUses(const Table& table, const std::string& part, std::set<std::string>& reach) {
  if (!reach.insert(part).second) return;
  const auto found = table.parts.find(part);
  if (found == table.parts.end()) return;
  for (const std::string& used : found->second.uses) AddWithUses(table, used, reach);
}

bool IsHeader(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext != ".cpp" && ext != ".cc" && ext != ".cxx";
}

bool IsSource(const fs::path& file) {
  static const std::set<std::string> kinds = {".h", ".hh", ".hpp", ".inc", ".cpp", ".cc", ".cxx"};
  return kinds.count(file.extension().string()) != 0;
}

// The parts a file may include: its part's reach, and for a file that is not a header, the
// reach of what its part uses inside.
std::set<std::string> ReachOf(const Table& table, const std::string& part,
                              const std::string& relative, const fs::path& file) {
  std::set<std::string> reach;
  const auto own = table.sources.find(relative);
  if (own != table.sources.end()) {
    for (const std::string& used : own->second.uses) AddWithUses(table, used, reach);
    return reach;
  }
  AddWithUses(table, part, reach);
  if (!IsHeader(file)) {
    for (const std::string& used : table.parts.at(part).inside) AddWithUses(table, used, reach);
  }
  return reach;
}

// The directive's path and whether it is quoted; false for a line that is no #include.
bool IncludedPath(const std::string& line, std::string& path, bool& quoted, bool& plain) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return false;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
  i = line.find_first_not_of(" \t", i + 7);
  plain = false;
  if (i == std::string::npos) return true;
  const char open = line[i];
  if (open != '"' && open != '<') return true;
  const std::size_t end = line.find(open == '"' ? '"' : '>', i + 1);
  if (end == std::string::npos) return true;
  path = line.substr(i + 1, end - i - 1);
  quoted = open == '"';
  plain = true;
  return true;
}

// What is wrong with one include, or an empty text.
std::string Refusal(const Table& table, const std::set<std::string>& reach,
                    const std::string& line, const std::string& from) {
  std::string path;
  bool quoted = false, plain = false;
  if (!IncludedPath(line, path, quoted, plain)) return {};
  if (!plain) return "not a plain \"part/name.h\" or <name>: " + line;
  const fs::path included(path);
  for (const fs::path& piece : included) {
    if (piece == "..") return "\"" + path + "\": a path with \"..\"";
  }
  const std::string first = included.begin()->string();
  const bool namesPart = table.parts.count(first) != 0 && std::next(included.begin()) != included.end();
  if (!namesPart) {
    if (quoted) return "\"" + path + "\": a quoted include names its part, as \"part/name.h\"";
    return {};  // the system's
  }
  if (reach.count(first) == 0) return "\"" + path + "\": " + from + " may not use " + first;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: include_check TABLE SOURCE_DIR\n";
    return 2;
  }
  Table table;
  if (!ReadTable(argv[1], table)) {
    std::cerr << argv[1] << ": no table of the parts' uses\n";
    return 2;
  }
  const fs::path top(argv[2]);
  int files = 0, includes = 0, refusals = 0;
  for (const auto& [part, uses] : table.parts) {
    const fs::path folder = top / part;
    if (!fs::is_directory(folder)) {
      std::cerr << folder.string() << ": the folder of part " << part << " is missing\n";
      return 2;
    }
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && IsSource(entry.path())) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& file : paths) {
      const std::string relative = file.lexically_relative(top).generic_string();
      const std::set<std::string> reach = ReachOf(table, part, relative, file);
      const std::string from = table.sources.count(relative) ? relative : part;
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::string path;
        bool quoted = false, plain = false;
        if (IncludedPath(line, path, quoted, plain)) ++includes;
        const std::string why = Refusal(table, reach, line, from);
        if (!why.empty()) {
          std::cout << relative << ":" << number << ": " << why << "\n";
          ++refusals;
        }
      }
      ++files;
    }
  }
  for (const auto& [source, uses] : table.sources) {
    if (!fs::is_regular_file(top / source)) {
      std::cerr << source << ": named in the table, not found\n";
      return 2;
    }
  }
  if (refusals != 0) {
    std::cout << refusals << " of " << includes << " includes cross a line between the parts\n";
    return 1;
  }
  std::cout << includes << " includes in " << files << " files, each within its part's uses\n";
  return 0;
}
