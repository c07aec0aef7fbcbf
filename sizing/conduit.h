// Conduit choice for single-core conductors: the total of count × factor over the
// ticked rows, the conduit diameter it chooses, and that conduit's area.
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
ConductorTotal SumConductors(const ConductorRows& rows);
ConductorTotal SumConductors(std::span<const ConductorRow> rows);

// 20, 25, 32, 40 or 50 for totals up to 640 (every total of 90 or less gives 20);
// 0, no conduit, for a total beyond the table.
Integer ConduitDiameter(ConductorTotal total);

// Cross-section of a conduit of diameter d in mm², truncated to two decimals.
Real ConduitArea(Integer diameter_mm);

}  // namespace sizing
