// The error box's full-stop rule: which messages get a full stop appended.
#include "wiring_rules/error_text.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/errors.h"

namespace {

using sizing::FailureMessageText;

TEST(FailureMessageText, AppendsAFullStopAfterAHigherCode) {
  EXPECT_EQ(FailureMessageText("'12a' is not a valid integer value"),
            "'12a' is not a valid integer value.");
  EXPECT_EQ(FailureMessageText(sizing::EOverflow().Message()), "Floating point overflow.");
  // "/" (47) is the first code above the full stop, "0" and "~" lie further up.
  EXPECT_EQ(FailureMessageText("a/"), "a/.");
  EXPECT_EQ(FailureMessageText("7"), "7.");
  EXPECT_EQ(FailureMessageText("~"), "~.");
  // A byte of a multi-byte UTF-8 character has a code above 127.
  EXPECT_EQ(FailureMessageText("50 mm\xC2\xB2"), "50 mm\xC2\xB2.");
}

TEST(FailureMessageText, KeepsAMessageEndingInTheFullStopOrALowerCode) {
  using namespace std::string_literals;
  for (const std::string& message : {""s, "Done."s, "trailing blank "s, "Stop!"s, "said \"no\""s,
                                     "(aside)"s, "a,"s, "a-"s, "'x'"s, "tab\t"s, "nul\0"s}) {
    EXPECT_EQ(FailureMessageText(message), message) << message;
  }
}

}  // namespace
