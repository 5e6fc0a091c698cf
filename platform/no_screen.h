// SPDX-License-Identifier: MIT
// The run without a screen (kalvimorena --reading): a host with nothing to show, whose typed
// input is the name given on the command line, and the printer on standard output
// (plain_output.h).
#pragma once

#include "console/host_registry.h"

namespace platform {

// The host and printer of that run, for ChooseHost. `name` is in the locale's character set; the
// host hands it on in UTF-8, as the terminal hands on typed bytes. It must stay valid.
console::HostChoice WithoutScreen(const char* name);

}  // namespace platform
