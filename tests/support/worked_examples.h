// The worked examples of the two calculations, kept once for the tests of the sizing
// rules, of tubora-calc and of the window: the entries as a user types them and the
// texts that every front shows for them, with the full stop as decimal separator.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "wiring_rules/rows.h"

namespace worked_examples {

struct ConductorExample {
  // Ticked rows as {caption of the tick box, count typed beside it}, in any order;
  // unlisted rows stay unticked.
  std::vector<sizing::RowTexts> entries;
  std::int64_t total;  // the sum of count × factor
  // The conduit shown, as its diameter and area texts; both empty when none is: a
  // total of 0 shows nothing, and above 640 the cable method takes over.
  std::string_view diameter;
  std::string_view area;
};

inline const std::vector<ConductorExample> kConductorExamples = {
    // The typical request, 4 × 14 + 2 × 17, and each bound of the conduit table.
    {{{"2.5", "4"}, {"4", "2"}}, 90, "20", "314.15"},
    {{{"4", "2"}, {"2.5", "4"}}, 90, "20", "314.15"},
    {{{"10", "3"}}, 90, "20", "314.15"},
    {{{"1.5", "4"}, {"4", "3"}}, 91, "25", "490.87"},
    {{{"1", "12"}}, 96, "25", "490.87"},
    {{{"6", "6"}}, 132, "25", "490.87"},
    {{{"2.5", "1"}, {"25", "2"}}, 144, "25", "490.87"},
    {{{"4", "5"}, {"10", "2"}}, 145, "32", "804.24"},
    {{{"10", "5"}}, 150, "32", "804.24"},
    {{{"6", "4"}, {"70", "1"}}, 240, "32", "804.24"},
    {{{"6", "8"}, {"25", "1"}}, 241, "40", "1256.63"},
    {{{"25", "6"}}, 390, "40", "1256.63"},
    {{{"6", "2"}, {"50", "3"}}, 398, "40", "1256.63"},
    {{{"4", "12"}, {"25", "3"}}, 399, "50", "1963.49"},
    {{{"35", "2"}, {"50", "4"}}, 640, "50", "1963.49"},
    {{{"1", "80"}}, 640, "50", "1963.49"},
    // A negative total chooses the smallest conduit.
    {{{"2.5", "-3"}}, -42, "20", "314.15"},
    {{{"1", "-5"}}, -40, "20", "314.15"},
    // Counts are integers of either notation.
    {{{"1", "$1F"}}, 248, "40", "1256.63"},
    {{{"1", "$A"}, {"1.5", "0x1"}}, 90, "20", "314.15"},
    // A total of 0 counts no conductor.
    {{}, 0, "", ""},
    {{{"1", ""}}, 0, "", ""},
    {{{"2.5", ""}}, 0, "", ""},
    {{{"1", "0"}}, 0, "", ""},
    {{{"1", "0"}, {"70", "0"}}, 0, "", ""},
    {{{"1", "17"}, {"4", "-8"}}, 0, "", ""},
    {{{"2.5", "17"}, {"4", "-14"}}, 0, "", ""},
    // Beyond 640, exactly, where 32 bits would wrap to a small or zero total.
    {{{"4", "3"}, {"50", "5"}}, 641, "", ""},
    {{{"1", "78"}, {"4", "1"}}, 641, "", ""},
    {{{"70", "5"}}, 760, "", ""},
    {{{"1", "268435456"}}, 2147483648, "", ""},
    {{{"1", "536870912"}}, 4294967296, "", ""},
    {{{"1", "536870912"}, {"2.5", "4"}, {"4", "2"}}, 4294967386, "", ""},
    {{{"1", "2147483647"}, {"70", "2147483647"}}, std::int64_t{2147483647} * 160, "", ""},
};

// The area texts of the five conduits, by diameter.
struct ConduitArea {
  int diameter;
  std::string_view area;
};

inline constexpr std::array<ConduitArea, 5> kConduitAreas = {{
    {20, "314.15"},
    {25, "490.87"},
    {32, "804.24"},
    {40, "1256.63"},
    {50, "1963.49"},
}};

struct CableExample {
  std::vector<sizing::RowTexts> rows;  // {size, number} in row order
  // The area shown for conduit, ducting and trunking; empty where it comes out as 0
  // and nothing is shown.
  std::array<std::string_view, 3> areas;
};

inline const std::vector<CableExample> kCableExamples = {
    {{{"2.5", "3"}}, {"18.75", "21.42", "16.66"}},
    {{{"10", "2"}}, {"50", "57.14", "44.44"}},
    {{{"10", "2"}, {"4.5", "3"}}, {"83.75", "95.71", "74.44"}},
    // Where the order of rounding shows: other orders give 2 for 0.7 in ducting and
    // 0.74 for 0.1 × 3 in conduit.
    {{{"0.7", "1"}}, {"1.75", "1.99", "1.55"}},
    {{{"0.1", "3"}}, {"0.75", "0.85", "0.66"}},
    {{{"4.938", "1"}}, {"12.34", "14.1", "10.97"}},
    {{{"33.3", "1"}}, {"83.25", "95.14", "74"}},
    {{{"12.6", "1"}}, {"31.5", "36", "28"}},
    {{{"4.1", "3"}, {"6.6", "1"}}, {"47.25", "54", "42"}},
    {{{"2.5", "0.5"}}, {"3.12", "3.57", "2.77"}},
    // Small areas are cut to two decimals, down to 0, which shows nothing.
    {{{"0.004", "1"}}, {"0.01", "0.01", ""}},
    {{{"0.001", "1"}}, {"", "", ""}},
    {{{"1E-400", "1"}}, {"", "", ""}},
    {{{"1E-320", "1"}}, {"", "", ""}},
    // Negative sizes and numbers are taken as typed.
    {{{"-2.5", "3"}}, {"-18.75", "-21.42", "-16.66"}},
    {{{"-.5", "2"}, {"-2.5", "3"}}, {"-21.25", "-24.28", "-18.88"}},
    {{{"10", "-2"}}, {"-50", "-57.14", "-44.44"}},
    {{{"2.5", "3"}, {"-2.5", "3"}}, {"", "", ""}},
    // 15 significant digits.
    {{{"1000000", "40000000"}}, {"100000000000000", "114285714285714", "88888888888888.9"}},
    // A row with an empty text is left out unread.
    {{{"10", ""}}, {"", "", ""}},
    {{{"abc", ""}, {"", "xyz"}}, {"", "", ""}},
    {{{"", "3"}, {"abc", ""}, {"", ""}}, {"", "", ""}},
    {{}, {"", "", ""}},
    // More rows than the window has: only tubora-calc and the rules take them.
    {{{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}},
     {"15", "17.14", "13.33"}},
};

// How GoogleTest names an example in its messages: its rows, "2.5x3 10x2".
inline void PrintTo(const CableExample& example, std::ostream* out) {
  for (const auto& [size, number] : example.rows) *out << size << "x" << number << " ";
}

}  // namespace worked_examples
