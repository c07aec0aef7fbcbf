#include "wiring_rules/cable_placement.h"

#include <algorithm>

#include "numbers/real_square_root.h"

namespace sizing {
namespace {

// 2^power, exact.
Real PowerOfTwo(int power) {
  return Real::FromBits(static_cast<std::uint16_t>(Real::kExponentBias + power), Real::kIntegerBit);
}

Real Magnitude(Real value) { return value.SignBit() ? -value : value; }

struct Point {
  Real x;
  Real y;
};

// The inside as the bounds a cable's centre must keep.
class Inside {
 public:
  explicit Inside(const InsideSize& size)
      : round_(size.shape == InsideShape::kRound),
        width_(round_ ? size.diameter : size.width),
        height_(round_ ? size.diameter : size.height),
        centre_(size.diameter / 2) {
    const Real larger = width_ < height_ ? height_ : width_;
    allowance_ = larger * PowerOfTwo(-50);
  }

  bool Round() const { return round_; }
  Real Width() const { return width_; }
  Real Height() const { return height_; }
  Real Centre() const { return centre_; }
  Real Allowance() const { return allowance_; }

  bool Holds(Real radius, Point p) const {
    if (round_) {
      const Real room = centre_ - radius;
      if (room < 0) return false;
      const Real dx = p.x - centre_;
      const Real dy = p.y - centre_;
      const Real reach = room + allowance_;
      return dx * dx + dy * dy <= reach * reach;
    }
    return p.x >= radius && p.x <= width_ - radius && p.y >= radius && p.y <= height_ - radius;
  }

  // The least distance of the centres of two cables.
  Real Least(Real radius, Real other_radius) const { return radius + other_radius - allowance_; }

  // Two cables keep apart; far apart along one axis already settles it, and then
  // the squares would say the same.
  static bool Apart(Point p, const PlacedCable& other, Real least) {
    if (!(least > 0)) return true;
    const Real dx = p.x - other.x;
    if (Magnitude(dx) >= least) return true;
    const Real dy = p.y - other.y;
    if (Magnitude(dy) >= least) return true;
    return dx * dx + dy * dy >= least * least;
  }

 private:
  bool round_;
  Real width_;
  Real height_;
  Real centre_;
  Real allowance_;
};

// A circle the new centre must lie on to touch something: ρ from a placed cable's
// centre, or within q of a round inside's centre.
struct Circle {
  Point centre;
  Real radius;
  Real squared;
};

Circle MakeCircle(Point centre, Real radius) { return {centre, radius, radius * radius}; }

class Candidates {
 public:
  void Add(Point p) { points_.push_back(p); }

  // The centres on the line x = X at ρ from the circle's centre.
  void OnUpright(Real x, const Circle& circle) {
    const Real dx = x - circle.centre.x;
    if (Magnitude(dx) > circle.radius) return;
    const Real h = SquareRoot(circle.squared - dx * dx);
    Add({x, circle.centre.y + h});
    Add({x, circle.centre.y - h});
  }

  void OnLevel(Real y, const Circle& circle) {
    const Real dy = y - circle.centre.y;
    if (Magnitude(dy) > circle.radius) return;
    const Real h = SquareRoot(circle.squared - dy * dy);
    Add({circle.centre.x - h, y});
    Add({circle.centre.x + h, y});
  }

  void OnBoth(const Circle& a, const Circle& b) {
    const Real dx = b.centre.x - a.centre.x;
    const Real dy = b.centre.y - a.centre.y;
    const Real reach = a.radius + b.radius;
    if (Magnitude(dx) > reach || Magnitude(dy) > reach) return;
    const Real dd = dx * dx + dy * dy;
    if (dd.IsZero()) return;
    const Real t = (dd + (a.squared - b.squared)) / (dd * 2);
    Real k2 = a.squared / dd - t * t;
    if (k2 < 0) {
      if (k2 < -PowerOfTwo(-50)) return;
      k2 = 0;
    }
    const Real k = SquareRoot(k2);
    const Real x = a.centre.x + t * dx;
    const Real y = a.centre.y + t * dy;
    const Real across_x = k * dy;
    const Real across_y = k * dx;
    Add({x - across_x, y + across_y});
    Add({x + across_x, y - across_y});
  }

  std::vector<Point>& Points() { return points_; }

 private:
  std::vector<Point> points_;
};

bool Lower(const Point& a, const Point& b) { return a.y > b.y || (a.y == b.y && a.x < b.x); }

// The places free for a cable of one radius are kept from one cable to the next of
// the same radius: a place taken by nothing stays free until a cable is placed over
// it, and the new places are those that touch the cable placed last. So each cable
// costs what its neighbours cost, and the whole search is made again only when the
// radius changes. The outcome is that of checking every place anew each time.
//
// Only cables near a place can touch it: the placed cables are also kept in order
// across, and a place is checked against those within r + the largest radius across
// of it, a circle met with those within twice that, each widened by a 2^-20 part and
// the allowance: beyond these every check and every touch is settled already,
// rounding and all.
class Placer {
 public:
  Placer(const InsideSize& size, Real largest_radius)
      : inside_(size), largest_radius_(largest_radius) {}

  bool Place(const CableToPlace& cable) {
    const Real radius = cable.diameter / 2;
    if (!gathered_ || !(radius == radius_)) Gather(radius);
    if (free_.empty()) return false;
    std::size_t best = 0;
    for (std::size_t i = 1; i < free_.size(); ++i) {
      if (Lower(free_[i], free_[best])) best = i;
    }
    // Places as low as the lowest within the allowance: the leftmost of them.
    const Real as_low = free_[best].y - inside_.Allowance();
    for (std::size_t i = 0; i < free_.size(); ++i) {
      if (free_[i].y >= as_low && (free_[i].x < free_[best].x ||
                                   (free_[i].x == free_[best].x && free_[i].y > free_[best].y))) {
        best = i;
      }
    }
    const Point p = free_[best];
    placed_.push_back({p.x, p.y, radius, cable.row});
    circles_.push_back(MakeCircle(p, radius + radius));
    least_.push_back(inside_.Least(radius, radius));
    const auto at = std::lower_bound(across_.begin(), across_.end(), p.x,
                                     [this](std::size_t i, Real x) { return placed_[i].x < x; });
    across_.insert(at, placed_.size() - 1);
    Update();
    return true;
  }

  std::vector<PlacedCable> Placed() && { return std::move(placed_); }

 private:
  // Every place where a cable of this radius touches two things, and the bottom of
  // a round inside, that is free.
  void Gather(Real radius) {
    gathered_ = true;
    radius_ = radius;
    const Real reach = radius + largest_radius_;
    near_place_ = reach + reach * PowerOfTwo(-20) + inside_.Allowance();
    near_circle_ = near_place_ * 2;
    free_.clear();
    candidates_.Points().clear();
    circles_.clear();
    least_.clear();
    for (const PlacedCable& other : placed_) {
      circles_.push_back(MakeCircle({other.x, other.y}, radius + other.radius));
      least_.push_back(inside_.Least(radius, other.radius));
    }
    if (!Edges()) return;
    if (inside_.Round()) {
      candidates_.Add({inside_.Centre(), inside_.Centre() + bound_.radius});
    } else {
      for (const Real x : {left_, right_}) {
        for (const Real y : {floor_, top_}) candidates_.Add({x, y});
      }
    }
    for (std::size_t j = 0; j < circles_.size(); ++j) AddTouching(j);
    KeepFree(candidates_.Points());
  }

  // The lines or the circle a centre keeps within; false when the cable is too wide.
  bool Edges() {
    if (inside_.Round()) {
      const Real room = inside_.Centre() - radius_;
      fits_ = !(room < 0);
      bound_ = MakeCircle({inside_.Centre(), inside_.Centre()}, room);
    } else {
      left_ = radius_;
      right_ = inside_.Width() - radius_;
      top_ = radius_;
      floor_ = inside_.Height() - radius_;
      fits_ = !(right_ < left_ || floor_ < top_);
    }
    return fits_;
  }

  // The places that touch circle j and an edge or a circle placed before it.
  void AddTouching(std::size_t j) {
    const Circle& circle = circles_[j];
    if (inside_.Round()) {
      candidates_.OnBoth(bound_, circle);
    } else {
      candidates_.OnUpright(left_, circle);
      candidates_.OnUpright(right_, circle);
      candidates_.OnLevel(floor_, circle);
      candidates_.OnLevel(top_, circle);
    }
    ForNear(circle.centre.x, near_circle_, [this, j, &circle](std::size_t i) {
      if (i < j) candidates_.OnBoth(circles_[i], circle);
      return true;
    });
  }

  // Calls visit(i) for the placed cables within `near` of x across, until it returns
  // false; whether it stopped.
  template <typename Visit>
  bool ForNear(Real x, Real near, Visit visit) const {
    const Real from = x - near;
    const Real to = x + near;
    auto i = std::lower_bound(across_.begin(), across_.end(), from,
                              [this](std::size_t k, Real value) { return placed_[k].x < value; });
    for (; i != across_.end() && placed_[*i].x <= to; ++i) {
      if (!visit(*i)) return true;
    }
    return false;
  }

  void KeepFree(std::vector<Point>& points) {
    for (const Point& p : points) {
      if (Free(p)) free_.push_back(p);
    }
    points.clear();
  }

  // After a cable is placed: the places it covers go, the places touching it come.
  void Update() {
    const PlacedCable& last = placed_.back();
    std::size_t kept = 0;
    for (const Point& p : free_) {
      if (Inside::Apart(p, last, least_.back())) free_[kept++] = p;
    }
    free_.resize(kept);
    if (!fits_) return;
    AddTouching(circles_.size() - 1);
    KeepFree(candidates_.Points());
  }

  // The cable that stood in the way last is asked first: neighbouring places are
  // mostly blocked by the same cable.
  bool Free(Point p) {
    if (!inside_.Holds(radius_, p)) return false;
    if (blocker_ < placed_.size() && !Inside::Apart(p, placed_[blocker_], least_[blocker_])) {
      return false;
    }
    return !ForNear(p.x, near_place_, [this, p](std::size_t i) {
      if (Inside::Apart(p, placed_[i], least_[i])) return true;
      blocker_ = i;
      return false;
    });
  }

  Inside inside_;
  Real largest_radius_;
  std::vector<PlacedCable> placed_;
  std::vector<std::size_t> across_;  // placed_ in order of x
  // For the radius in hand: the circles its centre touches the placed cables on, the
  // edges, and the free places.
  bool gathered_ = false;
  Real radius_;
  Real near_place_;
  Real near_circle_;
  bool fits_ = false;
  Real left_, right_, top_, floor_;
  Circle bound_;
  std::vector<Circle> circles_;
  std::vector<Real> least_;  // from each placed cable's centre
  Candidates candidates_;
  std::vector<Point> free_;
  std::size_t blocker_ = 0;
};

}  // namespace

CablePlacement PlaceCables(const InsideSize& inside, std::span<const CableToPlace> cables) {
  std::vector<CableToPlace> order(cables.begin(), cables.end());
  std::stable_sort(order.begin(), order.end(), [](const CableToPlace& a, const CableToPlace& b) {
    return a.diameter > b.diameter || (a.diameter == b.diameter && a.row < b.row);
  });
  CablePlacement placement;
  if (order.empty()) return placement;
  Placer placer(inside, order.front().diameter / 2);
  for (const CableToPlace& cable : order) {
    if (!placer.Place(cable)) placement.not_placed.push_back(cable);
  }
  placement.placed = std::move(placer).Placed();
  return placement;
}

bool PlacementHolds(const InsideSize& size, std::span<const PlacedCable> placed) {
  const Inside inside(size);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Point p{placed[i].x, placed[i].y};
    if (!inside.Holds(placed[i].radius, p)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      const Real least = inside.Least(placed[i].radius, placed[j].radius);
      if (!Inside::Apart(p, placed[j], least)) return false;
    }
  }
  return true;
}

std::string NotPlacedWords(std::size_t count) {
  const bool one = count == 1;
  return std::to_string(count) + (one ? " cable" : " cables") +
         " could not be placed in the drawing; the fill rule decides whether " +
         (one ? "it fits" : "they fit");
}

}  // namespace sizing
