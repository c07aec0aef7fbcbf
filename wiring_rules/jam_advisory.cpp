/*
 * Builds the pulling warning only for a round inside holding exactly three cables of equal
 * diameter whose inside-to-cable ratio lies within 2.8 to 3.2; every other case gives an empty
 * text.
 */
#include "wiring_rules/jam_advisory.h"

#include "numbers/number_text.h"

namespace sizing {

std::string JamAdvisory(const InsideSize& inside, std::span<const Real> cable_diameters,
                        NumberFormat format) {
  if (inside.shape != InsideShape::kRound || cable_diameters.size() != 3) return {};
  const Real d = cable_diameters[0];
  if (!(cable_diameters[1] == d && cable_diameters[2] == d)) return {};
  const Real ratio = inside.diameter / d;
  if (!(Real(28) / 10 <= ratio && ratio <= Real(32) / 10)) return {};
  // The ratio is rounded to hundredths only for the words: 25 / 8.6 ≈ 2.907 shows as 2.91.
  const Real shown = NearestWhole(ratio * 100) / 100;
  return "three cables of " + RealToText(d, format) + " mm in " +
         RealToText(inside.diameter, format) +
         " mm can jam when pulled round a bend (inside / cable " + RealToText(shown, format) + ")";
}

}  // namespace sizing
