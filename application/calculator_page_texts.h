// The words of the web app's calculator form that are not the rules' own: how a cable
// row's size is given, the choice of a cable from the user's list, the names a screen
// reader gives the fields, the fill limit's mark on the wireway's bar and the choice of
// the browser's decimal symbol. Written here, with the page's other texts, so that the
// page only shows them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// A form a cable row's size can be given in: the name the page passes on with the
// row, and the caption it offers it under.
struct SizeFormCaption {
  std::string_view name;
  std::string_view caption;
};

inline constexpr std::array<SizeFormCaption, 3> kSizeFormCaptions = {{
    {"area", "area in mm²"},
    {"diameter", "outside diameter in mm"},
    {"list", "from my cables"},
}};

// A run with nothing to size checked against a wireway: the check's lines stand as
// tubora-calc writes them, and the page says why they tell nothing about the cables.
inline constexpr std::string_view kNothingToCheck =
    "Nothing to check: the cables take no cross-section in the wireway.";

// What to do about a cable size typed as an area too small for a whole cable.
inline constexpr std::string_view kSmallCableAction = "give the outside diameter instead";

// The first choice of a row's cable from the list, which chooses none.
inline constexpr std::string_view kChooseCableText = "choose a cable";

// A cable chosen in a row that the list no longer holds, kept so that the row is not
// silently left out: "NYM 3x1.5 (not in your list)".
std::string NotListedChoiceText(std::string_view name);

// The names of the parts of the cable row numbered `row` (from 1): "row 2", "size
// given as, row 2", "cable size, row 2", "cable from my cables, row 2", "number of
// cables, row 2".
struct CableRowNames {
  std::string row;
  std::string given_as;
  std::string size;
  std::string entry;
  std::string number;
};
CableRowNames CableRowNamesOf(std::size_t row);

// A conductor count field's name from its label: "count of 2.5 mm² conductors".
std::string CountFieldName(std::string_view label);

// The mark of the fill limit on the wireway's bar: "limit 40 %".
std::string FillLimitMark(int fill_limit);

// The choice of the decimal symbol that follows the browser's language, with the
// separator that it gives now: "as the browser's language (,)".
std::string BrowserSymbolChoice(std::string_view separator);

}  // namespace calc
