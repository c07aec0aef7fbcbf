/*
 * Sums count × factor over the ticked conductor rows into a 64-bit total clamped at its limits.
 * The total then picks a conduit diameter from the conductor table's bounds, and that diameter
 * gives its area through the shared circle steps. The span overload wraps texts in PlainRows, so
 * both forms read rows in one order.
 */
#include "wiring_rules/conduit.h"

#include <limits>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "wiring_rules/circle_area.h"
#include "wiring_rules/conductor_table.h"

namespace sizing {
namespace {

// On overflow the sum is pinned to the limit on the addend's side: a positive addend can only
// overflow upward, a negative one only downward.
ConductorTotal SaturatingAdd(ConductorTotal total, ConductorTotal addend) {
  ConductorTotal sum = 0;
  if (!__builtin_add_overflow(total, addend, &sum)) return sum;
  return addend > 0 ? std::numeric_limits<ConductorTotal>::max()
                    : std::numeric_limits<ConductorTotal>::min();
}

}  // namespace

ConductorTotal SumConductors(const ConductorRows& rows) {
  ConductorTotal total = 0;
  for (int row = 0; row < rows.Count(); ++row) {
    if (!rows.Ticked(row)) continue;
    const std::string count_text = rows.CountText(row);
    const Integer count = AtField({row, RowField::kAmount}, [&] {
      // An empty count reads as 0, yet the factor line below is still read and can still fail.
      return count_text.empty() ? 0 : TextToInteger(count_text);
    });
    const std::string factor_line = rows.FactorLine(row);
    const Integer factor =
        AtField({row, RowField::kFactorLine}, [&] { return TextToInteger(factor_line); });
    // Both values are widened before multiplying: 2147483647 × 152 gives 326417514344.
    total = SaturatingAdd(total, ConductorTotal{count} * ConductorTotal{factor});
  }
  return total;
}

ConductorTotal SumConductors(std::span<const RowTexts> rows) {
  return SumConductors(PlainRows(rows));
}

Integer ConduitDiameter(ConductorTotal total) {
  for (const ConduitBound& bound : kConduitDiameters) {
    // Bounds ascend and are inclusive, so the first match is the smallest fitting conduit: 91
    // passes 90 and stops at 144, giving 25.
    if (total <= bound.largest_total) return bound.diameter_mm;
  }
  return 0;
}

// The square of a whole diameter of the table is exact in a Real, so the circle's
// steps are the conduit's: d × d, / 4, × π, × 100, WholePart, / 100.
Real ConduitArea(Integer diameter_mm) { return CircleAreaInHundredths(Real(diameter_mm)); }

}  // namespace sizing
