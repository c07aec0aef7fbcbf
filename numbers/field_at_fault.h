// Where among a run's rows a failure arose: the row and its field. Every failure
// carries one (numbers/errors.h), so that whoever reads the rows can place a failure
// raised deep in the arithmetic; the conversions themselves leave it empty, as they
// know no rows.
#pragma once

namespace sizing {

// The field of a row: its size, its amount (the number of cables, the count of
// conductors), or the factor line of a conductor row, which the window holds apart.
enum class RowField { kSize, kAmount, kFactorLine };

// Where among the rows a failure of a sum came from: the index of the row in the rows
// the sum was given, and its field. An overflow of a row's product or of the running
// total after the row is placed at the row's size, its first field. Row -1: the
// failure belongs to no row (it came after the sum, or before any row was read).
struct FieldAtFault {
  int row = -1;
  RowField field = RowField::kSize;

  bool InRow() const { return row >= 0; }
  friend bool operator==(const FieldAtFault&, const FieldAtFault&) = default;
};

}  // namespace sizing
