// Fuzz target for the software Real against the x87: the first byte chooses the
// operation (or TUBORA_FUZZ_REAL_OPERATION=<name> fixes it, for runs that take the
// operations in turn), the next twenty bytes are two Reals (little-endian
// significand, then sign and exponent), taken as they are: denormals, NaNs and the
// encodings the x87 refuses included. Any difference from the processor in the
// result's bits or in the exception flags (invalid, zero divide, overflow,
// underflow, inexact) is a finding. Built where the processor has an x87.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_targets.h"
#include "numbers/extended_real.h"
#include "tests/support/real_bits_text.h"
#include "tests/support/x87_reference.h"

namespace fuzz {
namespace {

using sizing::Real;
using sizing::RealExceptions;
using test_support::RealOperation;

// The index chosen from this table is cast to RealOperation for the first four entries. add,
// subtract, multiply and divide must therefore keep the enum's order.
constexpr std::array<std::string_view, 10> kOperations = {
    "add",       "subtract",    "multiply",   "divide",     "compare",
    "to_double", "from_double", "from_int64", "from_int32", "truncate_class_negate",
};

// The environment is read once, in a function-local static. An unset or unknown name gives -1, and
// then the byte chooses: byte 23 gives 23 % 10 = 3, divide. A fixed name ignores the byte.
std::size_t ChosenOperation(std::uint8_t byte) {
  static const int fixed = [] {
    const char* name = std::getenv("TUBORA_FUZZ_REAL_OPERATION");
    for (std::size_t i = 0; name != nullptr && i < kOperations.size(); ++i) {
      if (kOperations[i] == name) return static_cast<int>(i);
    }
    return -1;
  }();
  return fixed >= 0 ? static_cast<std::size_t>(fixed) : byte % kOperations.size();
}

// memcpy takes host byte order, which is little-endian on the x86 processors this target is built
// for. The bits reach FromBits unchanged, so unnormal and pseudo encodings are tested too.
Real RealAt(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  return Real::FromBits(sign_exponent, significand);
}

using test_support::Bits;
using test_support::Flags;
using test_support::SameBits;

// Both the result bits and the raised flags must match. The message shows both sides, so a
// flag-only difference can be read off directly.
void RequireSame(Real software, const RealExceptions& raised,
                 const test_support::X87Outcome<Real>& hardware, const std::string& what,
                 std::string_view input) {
  Require(SameBits(software, hardware.value) && raised == hardware.raised, "real_arithmetic",
          what + ": software " + Bits(software) + " " + Flags(raised) + ", x87 " +
              Bits(hardware.value) + " " + Flags(hardware.raised),
          input);
}

// Called only with the four arithmetic operations; the operation's name comes from kOperations.
void CheckArithmetic(RealOperation operation, Real a, Real b, std::string_view input) {
  RealExceptions raised;
  Real software;
  switch (operation) {
    case RealOperation::kAdd:
      software = Real::Add(a, b, raised);
      break;
    case RealOperation::kSubtract:
      software = Real::Subtract(a, b, raised);
      break;
    case RealOperation::kMultiply:
      software = Real::Multiply(a, b, raised);
      break;
    case RealOperation::kDivide:
      software = Real::Divide(a, b, raised);
      break;
  }
  RequireSame(
      software, raised, test_support::X87Arithmetic(operation, a, b),
      Bits(a) + " " + std::string(kOperations[static_cast<std::size_t>(operation)]) + " " + Bits(b),
      input);
}

// Both sides go through the same ComparisonOutcomes helper, once on the Reals and once on their
// long double values. Only the way the comparison is computed differs.
void CheckComparison(Real a, Real b, std::string_view input) {
  const int software = test_support::ComparisonOutcomes(a, b);
  const int hardware = test_support::ComparisonOutcomes(test_support::ToLongDouble(a),
                                                        test_support::ToLongDouble(b));
  Require(software == hardware, "real_arithmetic",
          Bits(a) + " compared with " + Bits(b) + ": software " + std::to_string(software) +
              ", x87 " + std::to_string(hardware),
          input);
}

void CheckToDouble(Real a, std::string_view input) {
  RealExceptions raised;
  const double software = Real::ToDouble(a, raised);
  const test_support::X87Outcome<double> hardware = test_support::X87ToDouble(a);
  // The doubles are compared as bit patterns, not with ==, so NaN payloads and the sign of zero
  // count.
  std::uint64_t software_bits = 0, hardware_bits = 0;
  std::memcpy(&software_bits, &software, 8);
  std::memcpy(&hardware_bits, &hardware.value, 8);
  Require(software_bits == hardware_bits && raised == hardware.raised, "real_arithmetic",
          Bits(a) + " to double: software " + std::to_string(software_bits) + " " + Flags(raised) +
              ", x87 " + std::to_string(hardware_bits) + " " + Flags(hardware.raised),
          input);
}

// The first operand's significand bytes are reused as a double's bits, so every double, NaN and
// denormals included, can be reached.
void CheckFromDouble(std::uint64_t bits, std::string_view input) {
  double d = 0;
  std::memcpy(&d, &bits, 8);
  RealExceptions raised;
  const Real software = Real::FromDouble(d, raised);
  RequireSame(software, raised, test_support::X87FromDouble(d),
              "double " + std::to_string(bits) + " to Real", input);
}

// Three independent checks share one operand: truncation with flags, classification, and negation
// compared against the x87's negated long double.
void CheckWholePartClassNegate(Real a, std::string_view input) {
  RealExceptions raised;
  const Real software = Real::WholePart(a, raised);
  RequireSame(software, raised, test_support::X87WholePart(a), Bits(a) + " truncated", input);
  Require(a.Class() == test_support::X87Class(a), "real_arithmetic",
          Bits(a) + " classified as " + std::to_string(static_cast<int>(a.Class())) +
              ", by the x87 as " + std::to_string(static_cast<int>(test_support::X87Class(a))),
          input);
  const long double negated = -test_support::ToLongDouble(a);
  Require(SameBits(-a, test_support::FromLongDouble(negated)), "real_arithmetic",
          Bits(a) + " negated", input);
}

}  // namespace

int FuzzRealArithmetic(const std::uint8_t* data, std::size_t size) {
  // Inputs shorter than 21 bytes are zero-padded. Bytes past 21 are ignored, but the report still
  // prints the whole input through the view on the next line.
  std::uint8_t bytes[21] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Real a = RealAt(bytes + 1);
  const Real b = RealAt(bytes + 11);
  std::uint64_t word = 0;
  // word is the first operand's eight significand bytes. Operations 6 to 8 read them as a double,
  // an int64 or an int32.
  std::memcpy(&word, bytes + 1, 8);

  // Declared before the switch, so it lives through every check.
  const test_support::DefaultX87Control control;
  switch (ChosenOperation(bytes[0])) {
    case 0:
    case 1:
    case 2:
    case 3:
      // ChosenOperation returns the same index again, because the environment choice is cached.
      CheckArithmetic(static_cast<RealOperation>(ChosenOperation(bytes[0])), a, b, input);
      break;
    case 4:
      CheckComparison(a, b, input);
      break;
    case 5:
      CheckToDouble(a, input);
      break;
    case 6:
      CheckFromDouble(word, input);
      break;
    case 7: {
      const auto integer = static_cast<std::int64_t>(word);
      Require(SameBits(Real(integer), test_support::X87FromInteger(integer)), "real_arithmetic",
              "from the 64-bit integer " + std::to_string(integer), input);
      break;
    }
    case 8: {
      // Only the low 32 bits are kept: a word of 0x100000005 gives 5.
      const auto integer = static_cast<std::int32_t>(word);
      Require(SameBits(Real(integer), test_support::X87FromInteger(integer)), "real_arithmetic",
              "from the 32-bit integer " + std::to_string(integer), input);
      break;
    }
    // Only index 9 reaches this case, since ChosenOperation stays below kOperations.size().
    default:
      CheckWholePartClassNegate(a, input);
      break;
  }
  return 0;
}

}  // namespace fuzz
