// SPDX-License-Identifier: MIT
// A name typed elsewhere than in the form (the command line's): the host's input read to its
// end, decoded into keys as the keyboard decodes them, keeping what a typed line keeps.
#include "console/typed_name.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_host.h"
#include "text/cp437.h"

namespace {

using text::operator""_cp437;
using testing_support::FakeHost;
using testing_support::FakePrinter;

struct NameCase {
  const char* label;
  std::string typed;
  std::string_view kept;  // code page 437
};

class TypedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TypedName, KeepsWhatATypedLineKeeps) {
  FakeHost host;
  FakePrinter printer;
  testing_support::StartServicesOn(host, printer);
  host.Type(GetParam().typed);
  EXPECT_EQ(console::ReadTypedName(80).View(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedName,
    ::testing::Values(
        NameCase{"Plain", "Jan Novák", "Jan Novák"_cp437},
        // Keys without a character, whole sequences, are dropped; so are control keys.
        NameCase{"KeysWithoutACharacter", "Jan\x1b[A No\x1b[1;5Dv\x1bOP\x1b[15~ák",
                 "Jan Novák"_cp437},
        NameCase{"ControlKeys", "\x01J\ra\x7fn\t\x1b", "Jan"_cp437},
        // A letter code page 437 lacks, as its letter without the diacritic.
        NameCase{"LatinFold", "Dvořák", "Dvorák"_cp437},
        NameCase{"CutToTheFieldsLength", std::string(100, 'x'),
                 std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                                  "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")},
        NameCase{"Nothing", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
