// The hash of a text for unordered maps keyed by std::string that are looked up with
// a std::string_view, without making a string of it first (with std::equal_to<>).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace sizing {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
  }
};

}  // namespace sizing
