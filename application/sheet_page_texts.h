// The words the web app's print view of the calculation sheet says around the sheet:
// while a schedule's sheet is made, when its title fields cannot be kept, and when
// the sheet cannot be made. The sheet's own words are in application/sheet.h.
#pragma once

#include <string>
#include <string_view>

namespace calc {

inline constexpr std::string_view kMakingSheetText = "making the sheet…";

inline constexpr std::string_view kTitleNotKeptText =
    "The title fields could not be kept in this browser.";

// The sheet could not be made (its worker failed), with why.
std::string SheetNotMadeText(std::string_view reason);

}  // namespace calc
