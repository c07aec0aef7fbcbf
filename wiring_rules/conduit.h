// Conduit choice for single-core conductors: the total of count × factor over the
// ticked rows, the conduit diameter it chooses, and that conduit's area. The
// examples under each function are checked as written by
// tests/sizing/header_examples_test.cpp.
#pragma once

#include <span>

#include "numbers/number_types.h"
#include "wiring_rules/rows.h"

namespace sizing {

// Rows 0, 1, ... in order; an unticked row is not read. An empty count counts as 0;
// the factor line of a ticked row is read even then. Products and the total are
// exact in 64 bits, clamped at the 64-bit limits. Throws EConvertError naming the
// first unreadable text, the count before the factor line within a row; its
// AtFault() names the row and the field (kAmount or kFactorLine).
// Rows held as texts name their size by its caption in the conductor table, which
// gives the factor line; they are read in the order given (the table's order reads
// them as a window does), a row without a size is not in use. Examples, rows as
// {size, count}:
//   SumConductors({"2.5", "4"}, {"4", "2"})   →  90
//   SumConductors({"1", ""})                  →  0
//   SumConductors({"1", "-5"})                →  -40
//   SumConductors({"70", "2147483647"})       →  326417514344
//   SumConductors({"2.5", "4"}, {"4", "x"})   →  EConvertError
ConductorTotal SumConductors(const ConductorRows& rows);
ConductorTotal SumConductors(std::span<const RowTexts> rows);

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
