// SPDX-License-Identifier: MIT
// The reckoning alone, without a terminal: every admitted input through ComputePastLife and the
// selection of its trait and task lines.
#pragma once

#include <vector>

namespace bench {

inline constexpr int kAdmittedInputs = 31 * 12 * 90;  // days 1..31 of every month, 1900..1989

// Nanoseconds per input, one figure per pass over all admitted inputs.
std::vector<double> TimeReckoning(int passes);

}  // namespace bench
