#include "wiring_rules/jam_advisory.h"

#include "wiring_rules/real_text_with_separator.h"

namespace sizing {

std::string JamAdvisory(const InsideSize& inside, std::span<const Real> cable_diameters,
                        char separator) {
  if (inside.shape != InsideShape::kRound || cable_diameters.size() != 3) return {};
  const Real d = cable_diameters[0];
  if (!(cable_diameters[1] == d && cable_diameters[2] == d)) return {};
  const Real ratio = inside.diameter / d;
  if (!(Real(28) / 10 <= ratio && ratio <= Real(32) / 10)) return {};
  const Real shown = NearestWhole(ratio * 100) / 100;
  return "three cables of " + RealToTextWith(d, separator) + " mm in " +
         RealToTextWith(inside.diameter, separator) +
         " mm can jam when pulled round a bend (inside / cable " +
         RealToTextWith(shown, separator) + ")";
}

}  // namespace sizing
