// SPDX-License-Identifier: MIT
// Room in memory for the start, asked for before it is used. The terminfo library does not
// survive an allocation that fails (its setupterm goes on with what it did not get), so the
// start first makes sure that the address space it needs can be had, and holds some back for
// the message that says it cannot.
#pragma once

#include <cstddef>

namespace platform {

// Sets aside `bytes` of address space for the out-of-memory message, until released. False
// when not even that can be had.
bool HoldMessageRoom(std::size_t bytes);
// Gives the room back; false when none was held.
bool ReleaseMessageRoom();
// Whether `bytes` of address space can be had now: mapped and given back.
bool RoomFor(std::size_t bytes);

}  // namespace platform
