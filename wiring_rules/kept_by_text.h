// What was worked out from a text, kept for the texts seen last, for a reader of many
// runs: a schedule names the same few sizes again and again. So few texts are found
// faster by comparing them in turn than by hashing; when all places are taken, the
// kept ones are let go and keeping starts again, so memory stays small.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sizing {

template <typename Value>
class KeptByText {
 public:
  static constexpr std::size_t kPlaces = 16;

  // Room for every place at once, so that a kept value stays where it is.
  KeptByText() { kept_.reserve(kPlaces); }

  // The value kept for the text; null when there is none.
  const Value* Find(std::string_view text) const {
    for (const auto& [kept_text, value] : kept_) {
      if (kept_text == text) return &value;
    }
    return nullptr;
  }

  // Keeps the value for a text not kept yet; valid until Keep or Forget is called again.
  const Value& Keep(std::string_view text, Value value) {
    if (kept_.size() == kPlaces) kept_.clear();
    return kept_.emplace_back(std::string(text), std::move(value)).second;
  }

  void Forget() { kept_.clear(); }

 private:
  std::vector<std::pair<std::string, Value>> kept_;
};

}  // namespace sizing
