// The words of the web app's print view around the calculation sheet: why a sheet
// could not be made, with the reason as it was given.
#include "application/sheet_page_texts.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(SheetPageTexts, ASheetNotMadeSaysWhyInTheReasonsOwnWords) {
  EXPECT_EQ(SheetNotMadeText("out of memory"), "The sheet cannot be made: out of memory");
  EXPECT_EQ(SheetNotMadeText(""), "The sheet cannot be made: ");
}

}  // namespace
}  // namespace calc
