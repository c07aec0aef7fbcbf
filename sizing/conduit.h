// Conduit choice for single-core conductors: the total of count × factor over the
// ticked rows, the conduit diameter it chooses, and that conduit's area. The
// examples under each function are checked as written by
// tests/sizing/header_examples_test.cpp.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sizing/number_types.h"

namespace sizing {

// The conductor rows in row order. A window reads its controls only when the sum
// reaches a row, so the order of reading, and with it which unreadable text an
// error names, is the same for every caller.
class ConductorRows {
 public:
  virtual ~ConductorRows() = default;
  virtual int Count() const = 0;
  virtual bool Ticked(int row) const = 0;
  virtual std::string CountText(int row) const = 0;
  virtual std::string FactorLine(int row) const = 0;
};

// One conductor row as plain values, for callers that hold the texts already.
struct ConductorRow {
  bool ticked = false;
  std::string_view count_text;
  std::string_view factor_line;
};

// Rows 0, 1, ... in order; an unticked row is not read. An empty count counts as 0;
// the factor line of a ticked row is read even then. Products and the total are
// exact in 64 bits, clamped at the 64-bit limits. Throws EConvertError naming the
// first unreadable text, the count before the factor line within a row.
// Examples, ticked rows as {count, factor line}:
//   SumConductors({"4", "14"}, {"2", "17"})   →  90
//   SumConductors({"", "8"})                  →  0
//   SumConductors({"-5", "8"})                →  -40
//   SumConductors({"2147483647", "152"})      →  326417514344
//   SumConductors({"4", "14"}, {"x", "17"})   →  EConvertError
ConductorTotal SumConductors(const ConductorRows& rows);
ConductorTotal SumConductors(std::span<const ConductorRow> rows);

// 20, 25, 32, 40 or 50 for totals up to 640 (every total of 90 or less gives 20);
// 0, no conduit, for a total beyond the table.
//   ConduitDiameter(-40)   →  20
//   ConduitDiameter(90)    →  20
//   ConduitDiameter(91)    →  25
//   ConduitDiameter(144)   →  25
//   ConduitDiameter(145)   →  32
//   ConduitDiameter(240)   →  32
//   ConduitDiameter(241)   →  40
//   ConduitDiameter(398)   →  40
//   ConduitDiameter(399)   →  50
//   ConduitDiameter(640)   →  50
//   ConduitDiameter(641)   →  0
Integer ConduitDiameter(ConductorTotal total);

// Cross-section of a conduit of diameter d in mm², truncated to two decimals.
//   ConduitArea(20)   →  314.15
//   ConduitArea(25)   →  490.87
//   ConduitArea(50)   →  1963.49
Real ConduitArea(Integer diameter_mm);

}  // namespace sizing
