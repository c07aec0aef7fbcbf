#include "wiring_rules/cable_pass.h"

#include "numbers/real_square_root.h"
#include "wiring_rules/circle_area.h"
#include "wiring_rules/real_text_with_separator.h"

namespace sizing {

RoundCable RoundCableOf(const CableSize& size) {
  if (size.form == CableSizeForm::kArea) return {CableGivenBy::kArea, size.area};
  return {CableGivenBy::kDiameter, size.diameter};
}

Real NarrowestInside(const InsideSize& inside) {
  if (inside.shape == InsideShape::kRound) return inside.diameter;
  return inside.width < inside.height ? inside.width : inside.height;
}

bool CablePasses(const InsideSize& inside, const RoundCable& cable) {
  const Real narrowest = NarrowestInside(inside);
  if (cable.given_by == CableGivenBy::kDiameter) return cable.size <= narrowest;
  return cable.size <= CircleArea(narrowest);
}

Real CableDiameter(const RoundCable& cable) {
  if (cable.given_by == CableGivenBy::kDiameter) return cable.size;
  return SquareRoot(cable.size / kPi) * 2;
}

std::string InsideWords(const InsideSize& inside, char separator) {
  if (inside.shape == InsideShape::kRound) {
    return "an inside diameter of " + RealToTextWith(inside.diameter, separator) + " mm";
  }
  if (inside.width < inside.height) {
    return "an inside " + RealToTextWith(inside.width, separator) + " mm wide";
  }
  return "an inside " + RealToTextWith(inside.height, separator) + " mm high";
}

std::string NotPassingWords(const InsideSize& inside, const RoundCable& cable, char separator) {
  return "a cable " + RealToTextWith(CableDiameter(cable), separator) +
         " mm across does not pass " + InsideWords(inside, separator);
}

}  // namespace sizing
