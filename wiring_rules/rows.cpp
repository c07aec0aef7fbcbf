// Rows held as texts, read through the sums' row interfaces.
#include "wiring_rules/rows.h"

#include <stdexcept>

#include "wiring_rules/conductor_table.h"

namespace sizing {

int PlainRows::Count() const { return static_cast<int>(rows_.size()); }

std::string PlainRows::SizeText(int row) const { return std::string(Row(row).size); }

std::string PlainRows::NumberText(int row) const { return std::string(Row(row).amount); }

// Any non-empty size ticks the row, even a caption missing from the table; that caption then fails
// in FactorLine.
bool PlainRows::Ticked(int row) const { return !Row(row).size.empty(); }

// The same amount text serves as a cable's number and a conductor's count.
std::string PlainRows::CountText(int row) const { return std::string(Row(row).amount); }

// Captions match exactly, so "2.50" is not "2.5" and throws.
std::string PlainRows::FactorLine(int row) const {
  for (const ConductorSize& size : kConductorSizes) {
    if (size.caption == Row(row).size) return std::string(size.factor_line);
  }
  throw std::invalid_argument("no conductor size '" + std::string(Row(row).size) +
                              "' in the table");
}

}  // namespace sizing
