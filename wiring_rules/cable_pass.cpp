/*
 * Decides whether a round cable passes a wireway's inside, by its diameter against the narrowest
 * dimension or by its area against the area of the circle of that dimension. It also words the
 * refusal. PassBounds holds both limits, worked out once, and the InsideSize overload builds them
 * for each call.
 */
#include "wiring_rules/cable_pass.h"

#include "numbers/number_text.h"
#include "numbers/real_square_root.h"
#include "wiring_rules/circle_area.h"

namespace sizing {

RoundCable RoundCableOf(const CableSize& size) {
  if (size.form == CableSizeForm::kArea) return {CableGivenBy::kArea, size.area};
  return {CableGivenBy::kDiameter, size.diameter};
}

Real NarrowestInside(const InsideSize& inside) {
  if (inside.shape == InsideShape::kRound) return inside.diameter;
  // A square inside gives its height, which is the same number.
  return inside.width < inside.height ? inside.width : inside.height;
}

bool CablePasses(const InsideSize& inside, const RoundCable& cable) {
  return CablePasses(PassBoundsOf(inside), cable);
}

PassBounds PassBoundsOf(const InsideSize& inside) {
  const Real narrowest = NarrowestInside(inside);
  return {narrowest, CircleArea(narrowest)};
}

bool CablePasses(const PassBounds& bounds, const RoundCable& cable) {
  // Each form is compared with the limit of its own kind, so a diameter never meets an area.
  if (cable.given_by == CableGivenBy::kDiameter) return cable.size <= bounds.narrowest;
  return cable.size <= bounds.circle_area;
}

Real CableDiameter(const RoundCable& cable) {
  if (cable.given_by == CableGivenBy::kDiameter) return cable.size;
  // From a = π × d² / 4: for a = 78.54 mm², 78.54 / π is about 25, its root 5, so d is about 10
  // mm.
  return SquareRoot(cable.size / kPi) * 2;
}

std::string InsideWords(const InsideSize& inside, NumberFormat format) {
  if (inside.shape == InsideShape::kRound) {
    return "an inside diameter of " + RealToText(inside.diameter, format) + " mm";
  }
  // Strictly narrower, so a square inside is named by its height, as the refusal words promise.
  if (inside.width < inside.height) {
    return "an inside " + RealToText(inside.width, format) + " mm wide";
  }
  return "an inside " + RealToText(inside.height, format) + " mm high";
}

std::string NotPassingWords(const InsideSize& inside, const RoundCable& cable,
                            NumberFormat format) {
  return "a cable " + RealToText(CableDiameter(cable), format) + " mm across does not pass " +
         InsideWords(inside, format);
}

}  // namespace sizing
