// What a fuzz target does when an input breaks a rule: says which, and aborts, so that
// libFuzzer keeps the input as a finding. The rule goes out through the sanitizers'
// report, which still reaches the terminal when the fuzzer has closed stdout and stderr.
#pragma once

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

namespace sundotte::fuzzing {

inline void require(bool holds, const char* rule) {
  if (holds) return;
  __sanitizer_report_error_summary((std::string("fuzz: broken rule: ") + rule).c_str());
  std::abort();
}

}  // namespace sundotte::fuzzing
