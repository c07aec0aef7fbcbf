#include "wiring_rules/cables.h"

#include <limits>
#include <stdexcept>

#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "numbers/overflow_checks.h"
#include "wiring_rules/cable_size.h"

namespace sizing {

// Products and sums are Reals; the running total is rounded to double after every
// row. Keeping the total as a Real across rows would change results (0.7 cables
// ducting would come out 2 instead of 1.99).
double SumCables(const CableRows& rows, NumberFormat format, const CableRowAdded& row_added,
                 const CableSizeForms* size_forms) {
  double total = +0.0;
  for (int row = 0; row < rows.Count(); ++row) {
    const std::string size_text = rows.SizeText(row);
    // Without a size the row is skipped whatever its number: that is left unread.
    if (size_text.empty()) continue;
    const std::string number_text = rows.NumberText(row);
    if (!SummedRow({size_text, number_text})) continue;
    const CableSize size = AtField({row, RowField::kSize}, [&] {
      if (size_forms == nullptr)
        return CableSize{.area = TextToReal(size_text, format), .diameter = {}};
      if (size_forms->known_diameters == nullptr) {
        return ReadCableSize(size_text, row, size_forms->list, format);
      }
      return size_forms->known_diameters->SizeOf(size_text, row, size_forms->list, format);
    });
    const Real number =
        AtField({row, RowField::kAmount}, [&] { return TextToReal(number_text, format); });
    total = AtField({row, RowField::kSize}, [&] {
      const Real product = CheckedForOverflow(size.area * number);
      return RoundToDouble(static_cast<Real>(total) + product);
    });
    if (row_added) row_added({row, size, number, total});
  }
  return total;
}

double SumCables(std::span<const RowTexts> rows, NumberFormat format,
                 const CableRowAdded& row_added, const CableSizeForms* size_forms) {
  return SumCables(PlainRows(rows), format, row_added, size_forms);
}

// The rounding to double between scaling and truncation lets a Real a few units
// below a multiple of 0.01 become that multiple and survive the truncation
// (0.3 in conduit gives 0.75, not 0.74).
double WirewayArea(double total, int kind) {
  const WirewayKind& wireway = kWirewayKinds.at(static_cast<std::size_t>(kind));
  Real x = static_cast<Real>(total) / wireway.fill_percentage;
  x = x * 100;
  const double scaled = RoundToDouble(x);
  x = static_cast<Real>(scaled) * 100;
  x = WholePart(x);
  x = x / 100;
  return RoundToDouble(x);
}

double LargestTotalSurelyInRange(int kind) {
  return std::numeric_limits<double>::max() / 200 *
         kWirewayKinds.at(static_cast<std::size_t>(kind)).fill_percentage;
}

bool WirewayAreaShown(double area) { return area < 0 || area > 0; }

}  // namespace sizing
