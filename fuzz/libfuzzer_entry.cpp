// The libFuzzer entry point of one fuzz target; the build names the target's
// function in FUZZ_TARGET_FUNCTION.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FUZZ_TARGET_FUNCTION(data, size);
}
