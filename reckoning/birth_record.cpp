// SPDX-License-Identifier: MIT
#include "reckoning/birth_record.h"

namespace reckoning {

BirthRecord record;

}  // namespace reckoning
