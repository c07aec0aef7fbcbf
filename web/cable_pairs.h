// The page's cable rows as the bridge receives them: an array of [size, number] pairs
// of texts and a wireway kind, checked and copied out of JavaScript once, for the
// calculation and for its sheet alike.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "sizing/cables.h"

namespace web {

// The texts in row order, size then number, so that rows can point into them. Throws
// a JavaScript RangeError for a wireway kind that is not 0, 1 or 2.
inline std::vector<std::string> CablePairTexts(const emscripten::val& rows, int wireway_kind) {
  if (wireway_kind < 0 || wireway_kind >= static_cast<int>(sizing::kWirewayKinds.size())) {
    emscripten::val::global("RangeError").new_(std::string("no such wireway kind")).throw_();
  }
  const auto length = rows["length"].as<unsigned>();
  std::vector<std::string> texts;
  texts.reserve(2 * length);
  for (unsigned j = 0; j < length; ++j) {
    texts.push_back(rows[j][0].as<std::string>());
    texts.push_back(rows[j][1].as<std::string>());
  }
  return texts;
}

}  // namespace web
