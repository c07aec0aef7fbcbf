// The failure classes: their family tree and the messages the error box shows.
#include "numbers/errors.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace sizing;

// The family tree is checked at compile time, so a wrong base class stops the build instead of
// failing a run, and SUCCEED only records the test as passed. The four math failures sit below
// both EMathError and EExternal, while EConvertError is an Exception that is not below EExternal.
TEST(Errors, DescendAsTheErrorBoxExpects) {
  static_assert(std::is_base_of_v<Exception, EConvertError>);
  static_assert(std::is_base_of_v<Exception, EExternal>);
  static_assert(std::is_base_of_v<EExternal, EMathError>);
  static_assert(!std::is_base_of_v<EExternal, EConvertError>);
  static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
  static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
  static_assert(std::is_base_of_v<EMathError, EOverflow>);
  static_assert(std::is_base_of_v<EMathError, EUnderflow>);
  static_assert(std::is_base_of_v<std::exception, Exception>);
  SUCCEED();
}

TEST(Errors, CarryTheirMessages) {
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EUnderflow().what(), "Floating point underflow");
  EXPECT_STREQ(EConvertError("'x' is not a valid integer value").what(),
               "'x' is not a valid integer value");
  // Read through an Exception reference, Message() gives the overflow text, with no full stop.
  const Exception& any = EOverflow();
  EXPECT_EQ(any.Message(), "Floating point overflow");
}

}  // namespace
