// A workbook's rows of cells as the page hands them over through embind (batches of
// typed arrays: web/cell_batch_rows.h), read as a sheet's rows; each array crosses in
// one copy.
#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "web/bridge/cell_batch_rows.h"

namespace web {

// Copies a typed array from JavaScript into `into`, in one copy.
template <typename Element>
void CopyArray(const emscripten::val& from, std::vector<Element>& into) {
  const auto length = from["length"].as<std::size_t>();
  into.resize(length);
  if (length > 0) {
    emscripten::val(emscripten::typed_memory_view(length, into.data())).call<void>("set", from);
  }
}

// The rows of the batches { layout, numbers, text } that `next_batch()` gives, null
// after the last.
CellBatchRows BatchRowsOf(std::function<emscripten::val()> next_batch);

// The rows of an array of such batches.
CellBatchRows BatchRowsOfArray(const emscripten::val& batches);

}  // namespace web
