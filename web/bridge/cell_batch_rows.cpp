/*
 * Reads rows out of batches one at a time, asking read_batch_ for a new batch only once the layout
 * is used up; a row the batch cannot hold whole makes Next return false.
 */
#include "web/bridge/cell_batch_rows.h"

namespace web {
namespace {

constexpr std::uint32_t kLastKind = static_cast<std::uint32_t>(calc::CellKind::kDateOrTime);

}  // namespace

bool CellBatchRows::Next(std::size_t& row_number, std::vector<calc::Cell>& cells) {
  // A loop rather than a single check, so that a batch with an empty layout is passed over.
  while (at_ >= batch_.layout.size()) {
    batch_.layout.clear();
    batch_.numbers.clear();
    batch_.text.clear();
    at_ = 0;
    cell_ = 0;
    if (!read_batch_(batch_)) return false;
  }
  const std::vector<std::uint32_t>& layout = batch_.layout;
  if (layout.size() - at_ < 2) return false;
  row_number = layout[at_];
  const std::size_t count = layout[at_ + 1];
  at_ += 2;
  // Each cell needs three layout entries and one number; dividing rather than multiplying keeps
  // the check from overflowing.
  if ((layout.size() - at_) / 3 < count || batch_.numbers.size() - cell_ < count) {
    at_ = layout.size();
    return false;
  }
  cells.assign(count, calc::Cell{});
  for (calc::Cell& cell : cells) {
    const std::uint32_t kind = layout[at_];
    const std::size_t start = layout[at_ + 1];
    const std::size_t length = layout[at_ + 2];
    at_ += 3;
    const double number = batch_.numbers[cell_++];
    if (kind > kLastKind || start > batch_.text.size() || batch_.text.size() - start < length) {
      at_ = layout.size();
      return false;
    }
    // The text is a view into batch_.text, good only until the next batch is read into it.
    cell = {.kind = static_cast<calc::CellKind>(kind),
            .text = std::string_view(batch_.text).substr(start, length),
            .number = number,
            .boolean = number != 0.0};
  }
  return true;
}

}  // namespace web
