// A schedule sized as it streams in, for the web app's worker: the file's bytes are
// pulled piece by piece through a callback into tubora-calc's schedule reader, and the
// answers leave in blocks of tubora-calc's CSV, each with where its runs start and
// which failed, so that the page can keep them compactly and save them as they are.
// Plain C++ without the browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "application/schedule.h"
#include "web/bridge/piece_input.h"
#include "wiring_rules/cable_list.h"

namespace web {

// A block of answers: the CSV lines of its runs (no header), the offset in `csv` where
// each run's line starts, and for each run 1 when it failed, 0 otherwise.
struct AnswerBlock {
  std::string csv;
  std::vector<std::uint32_t> run_starts;
  std::vector<std::uint8_t> failed;
};

using DeliverBlock = std::function<void(const AnswerBlock& block, const calc::ScheduleSummary&)>;

// The CSV header line that goes before the blocks when the answers are saved.
std::string ScheduleCsvHeader();

// Reads the whole schedule through `read_piece` and hands its answers to `deliver`
// whenever a block holds `block_bytes` or more, and once more at the end (a last block
// can be empty). Numbers are read and written in `format`. Sizes written @NAME are the
// entries of `cable_list` (none: such a run fails, as in tubora-calc without --cables).
// The summary counts every run delivered.
calc::ScheduleSummary SizeScheduleStream(const ReadPiece& read_piece, const DeliverBlock& deliver,
                                         std::size_t block_bytes, sizing::NumberFormat format,
                                         const sizing::CableList* cable_list = nullptr);

// The same for a workbook's sheet, its rows of cells read with the one cell rule in
// `format`.
calc::ScheduleSummary SizeSheetStream(calc::SheetRows& rows, const DeliverBlock& deliver,
                                      std::size_t block_bytes, sizing::NumberFormat format,
                                      const sizing::CableList* cable_list = nullptr);

}  // namespace web
