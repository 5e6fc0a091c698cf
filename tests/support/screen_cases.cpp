// SPDX-License-Identifier: MIT
#include "support/screen_cases.h"

#include "entry/enter_birth_data.h"
#include "support/fake_host.h"

namespace testing_support {

void PrintTo(const ScreenCase& test, std::ostream* out) {
  *out << test.golden;
}

ScreenImage ScreenAfter(const ScreenCase& test) {
  FakeHost host;
  FakePrinter printer;
  if (test.formAlone) {
    StartServicesOn(host, printer);
    for (const std::string& burst : test.bursts) host.Type(burst);
    entry::EnterBirthData();
    return CurrentScreen();
  }
  for (const std::string& burst : test.bursts) host.Type(burst);
  RunProgram(host, printer);
  // The last frame presented, where the program waited for a key or paused: after the
  // farewell's pause it clears the screen and ends, so the model no longer shows the box.
  return host.presented;
}

}  // namespace testing_support
