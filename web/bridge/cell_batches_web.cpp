/*
 * Wraps JavaScript batch sources as CellBatchRows: each call of the reader copies one batch's
 * three typed arrays into the CellBatch.
 */
#include "web/bridge/cell_batches_web.h"

#include <cstdint>
#include <utility>

namespace web {

using emscripten::val;

CellBatchRows BatchRowsOf(std::function<val()> next_batch) {
  return CellBatchRows([next_batch = std::move(next_batch)](CellBatch& batch) {
    const val next = next_batch();
    if (next.isNull() || next.isUndefined()) return false;
    CopyArray(next["layout"], batch.layout);
    CopyArray(next["numbers"], batch.numbers);
    // The text crosses as bytes, then becomes the string.
    std::vector<std::uint8_t> text;
    CopyArray(next["text"], text);
    batch.text.assign(text.begin(), text.end());
    return true;
  });
}

CellBatchRows BatchRowsOfArray(const val& batches) {
  const auto count = batches["length"].as<std::size_t>();
  // next counts across calls, so each batch is given once, then null.
  return BatchRowsOf([batches, count, next = std::size_t{0}]() mutable {
    return next < count ? batches[next++] : val::null();
  });
}

}  // namespace web
