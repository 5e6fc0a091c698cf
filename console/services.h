// SPDX-License-Identifier: MIT
// The console services the screens rely on: the 80x25 colour text screen, the keyboard, typed
// lines, the screen and printer channels, a millisecond pause and the end. One include for
// them all; each is declared in the header of its own name and implemented in the .cpp of that
// name.
//
// The screens, the form and the results reach the terminal and the printer through these
// operations only; the app besides names the host (host_registry.h) and writes its messages
// (messages.h). Behind them stands a `Host` (host.h): the real terminal, or the scripted one
// the tests use.
#pragma once

#include "console/channels.h"
#include "console/keyboard.h"
#include "console/lifecycle.h"
#include "console/line_input.h"
#include "console/screen_model.h"
#include "text/text.h"
