/*
 * Sums count × factor over the ticked conductor rows and picks a conduit diameter from
 * kConduitDiameters. The span overload wraps its rows in PlainConductorRows, so plain values and
 * window controls go through one loop in one order. ConduitDiameter takes the first bound whose
 * largest total reaches the total, which relies on the table rising.
 */
#include "sizing/conduit.h"

#include <limits>

#include "sizing/circle_area.h"
#include "sizing/conductor_table.h"
#include "sizing/number_text.h"

namespace sizing {
namespace {

ConductorTotal SaturatingAdd(ConductorTotal total, ConductorTotal addend) {
  ConductorTotal sum = 0;
  // __builtin_add_overflow returns true when the true sum does not fit. The sum is then clamped
  // toward the addend's sign: a positive addend gives the maximum, a negative one the minimum.
  if (!__builtin_add_overflow(total, addend, &sum)) return sum;
  return addend > 0 ? std::numeric_limits<ConductorTotal>::max()
                    : std::numeric_limits<ConductorTotal>::min();
}

class PlainConductorRows final : public ConductorRows {
 public:
  explicit PlainConductorRows(std::span<const ConductorRow> rows) : rows_(rows) {}
  int Count() const override { return static_cast<int>(rows_.size()); }
  bool Ticked(int row) const override { return rows_[static_cast<std::size_t>(row)].ticked; }
  std::string CountText(int row) const override {
    return std::string(rows_[static_cast<std::size_t>(row)].count_text);
  }
  std::string FactorLine(int row) const override {
    return std::string(rows_[static_cast<std::size_t>(row)].factor_line);
  }

 private:
  std::span<const ConductorRow> rows_;
};

}  // namespace

ConductorTotal SumConductors(const ConductorRows& rows) {
  ConductorTotal total = 0;
  for (int row = 0; row < rows.Count(); ++row) {
    if (!rows.Ticked(row)) continue;
    const std::string count_text = rows.CountText(row);
    // An empty count is 0, but the factor line is still read, so an unreadable factor throws even
    // then.
    const Integer count = count_text.empty() ? 0 : TextToInteger(count_text);
    const Integer factor = TextToInteger(rows.FactorLine(row));
    // Both values are widened before multiplying, so 2147483647 × 152 gives 326417514344 exactly.
    total = SaturatingAdd(total, ConductorTotal{count} * ConductorTotal{factor});
  }
  return total;
}

ConductorTotal SumConductors(std::span<const ConductorRow> rows) {
  return SumConductors(PlainConductorRows(rows));
}

Integer ConduitDiameter(ConductorTotal total) {
  for (const ConduitBound& bound : kConduitDiameters) {
    if (total <= bound.largest_total) return bound.diameter_mm;
  }
  // 0 means no conduit in the table holds this total.
  return 0;
}

// The square of a whole diameter of the table is exact in a Real, so the circle's
// steps are the conduit's: d × d, / 4, × π, × 100, WholePart, / 100.
Real ConduitArea(Integer diameter_mm) { return CircleAreaInHundredths(Real(diameter_mm)); }

}  // namespace sizing
