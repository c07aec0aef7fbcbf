// The rows both calculations read: the two texts of a row as typed, the ways the sums
// read rows (all at once, or one row when the sum reaches it, as a window reads its
// controls), and the place of a failure among the rows. Every front holds its rows as
// RowTexts and learns from a failure which row and field it came from.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "numbers/field_at_fault.h"

namespace sizing {

// One row as typed. A cable row: the cable size and the number of such cables. A
// conductor row: the caption of its size in the conductor table ("2.5") and the count
// of conductors of that size; a conductor row without a size is not in use.
struct RowTexts {
  std::string_view size;
  std::string_view amount;
};

// The cable rows in row order, read only when the sum reaches a row.
class CableRows {
 public:
  virtual ~CableRows() = default;
  virtual int Count() const = 0;
  virtual std::string SizeText(int row) const = 0;
  virtual std::string NumberText(int row) const = 0;
};

// The conductor rows in row order. A window reads its controls only when the sum
// reaches a row, so the order of reading, and with it which unreadable text an error
// names, is the same for every caller.
class ConductorRows {
 public:
  virtual ~ConductorRows() = default;
  virtual int Count() const = 0;
  virtual bool Ticked(int row) const = 0;
  virtual std::string CountText(int row) const = 0;
  virtual std::string FactorLine(int row) const = 0;
};

// Rows held as RowTexts, read through either interface. As conductor rows, a row is
// ticked when it names a size, and its factor line is the one the conductor table
// gives that size; a size the table does not have is a fault of the caller
// (std::invalid_argument).
class PlainRows final : public CableRows, public ConductorRows {
 public:
  explicit PlainRows(std::span<const RowTexts> rows) : rows_(rows) {}
  int Count() const override;
  std::string SizeText(int row) const override;
  std::string NumberText(int row) const override;
  bool Ticked(int row) const override;
  std::string CountText(int row) const override;
  std::string FactorLine(int row) const override;

 private:
  const RowTexts& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  std::span<const RowTexts> rows_;
};

}  // namespace sizing
