// SPDX-License-Identifier: MIT
// Terminal types of a test's own: terminfo sources compiled with tic into a folder of their
// own, then looked up by name as the program looks up the type of its terminal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/terminfo.h"

namespace testing_support {

class TerminalTypes {
 public:
  // Compiles `source`; Compiled() says whether tic took it.
  explicit TerminalTypes(std::string_view source);
  ~TerminalTypes();
  TerminalTypes(const TerminalTypes&) = delete;
  TerminalTypes& operator=(const TerminalTypes&) = delete;

  bool Compiled() const { return compiled_; }
  // The compiled database, for TERMINFO.
  std::string Database() const { return (dir_ / "db").string(); }
  // The type as LookUpTerminalType reads it with TERM set to `name`; the environment and the
  // terminfo library are left as they were found.
  platform::TerminalType LookUp(const char* name) const;

 private:
  std::filesystem::path dir_;
  bool compiled_ = false;
};

}  // namespace testing_support
