// The fuzz targets as plain functions: libFuzzer drives them in the fuzzing build,
// and every build replays the checked-in corpus through them as a test. Each one
// aborts with a description when an invariant of the number conversions or of the
// schedule reader and writer breaks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// The bytes are the text given to TextToInteger.
int FuzzTextToInteger(const std::uint8_t* data, std::size_t size);

// The first byte chooses the options (bit 0 explain, bit 1 decimal comma, bit 2 a
// reading error, bit 3 a failing write, bits 4 to 7 the size of the blocks read), the
// next two bytes where the failure comes; the rest is a cable schedule, run through
// the streaming reader and every output format of tubora-calc.
int FuzzSchedule(const std::uint8_t* data, std::size_t size);

// The targets whose reference is the x87's long double, built where the processor
// has one.
#if defined(__x86_64__) || defined(__i386__)
#define TUBORA_FUZZ_X87_TARGETS 1

// The bytes are the text given to TextToReal, read once with "." and once with ","
// as the decimal separator.
int FuzzTextToReal(const std::uint8_t* data, std::size_t size);

// The first ten bytes are an 80-bit Real (little-endian significand, then sign and
// exponent), written by RealToText and read back by TextToReal.
int FuzzRealRoundTrip(const std::uint8_t* data, std::size_t size);

// The first byte chooses an operation of the software Real, the next twenty are two
// Reals; the result and the exception flags must be the x87's.
int FuzzRealArithmetic(const std::uint8_t* data, std::size_t size);
#endif

struct FuzzTarget {
  std::string_view name;  // also the folder of its seed corpus
  int (*run)(const std::uint8_t* data, std::size_t size);
};

inline constexpr auto kFuzzTargets = std::to_array<FuzzTarget>({
    {"text_to_integer", FuzzTextToInteger},
    {"schedule", FuzzSchedule},
#ifdef TUBORA_FUZZ_X87_TARGETS
    {"text_to_real", FuzzTextToReal},
    {"real_round_trip", FuzzRealRoundTrip},
    {"real_arithmetic", FuzzRealArithmetic},
#endif
});

}  // namespace fuzz
