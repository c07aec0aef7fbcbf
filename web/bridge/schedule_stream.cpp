/*
 * Sizes a schedule, read from streamed pieces or from a sheet's rows, and hands out its answers in
 * CSV blocks. Both entry points build a ScheduleReader and share one loop that appends each run's
 * record, notes its start and failure, and delivers the block once it reaches `block_bytes`. The
 * block is cleared after each delivery, so `deliver` must copy what it keeps.
 */
#include "web/bridge/schedule_stream.h"

#include <istream>

#include "web/bridge/piece_input.h"

namespace web {
namespace {

calc::ScheduleSummary SizeWith(calc::ScheduleReader& schedule, const DeliverBlock& deliver,
                               std::size_t block_bytes) {
  calc::ScheduleSummary summary;
  // A header that cannot be read ends it at once, with no block delivered, not even an empty last
  // one.
  if (!schedule.ReadHeader(summary)) return summary;
  AnswerBlock block;
  block.csv.reserve(block_bytes + 4096);
  calc::RunLabel label;
  calc::RunResult result;
  while (schedule.Next(label, result, summary)) {
    // The offset is taken before the record is appended, so it points at the line's first byte.
    block.run_starts.push_back(static_cast<std::uint32_t>(block.csv.size()));
    block.failed.push_back(result.outcome == calc::Outcome::kFailed ? 1 : 0);
    calc::AppendCsvRecord(block.csv, label.id, result, false);
    if (block.csv.size() >= block_bytes) {
      deliver(block, summary);
      block.csv.clear();
      block.run_starts.clear();
      block.failed.clear();
    }
  }
  schedule.Finish(summary);
  deliver(block, summary);
  return summary;
}

}  // namespace

std::string ScheduleCsvHeader() {
  std::string header;
  calc::AppendCsvHeader(header, false);
  return header;
}

calc::ScheduleSummary SizeScheduleStream(const ReadPiece& read_piece, const DeliverBlock& deliver,
                                         std::size_t block_bytes, sizing::NumberFormat format,
                                         const sizing::CableList* cable_list) {
  PieceInput buffer(read_piece);
  std::istream input(&buffer);
  calc::ScheduleReader schedule(input, {.cable_list = cable_list, .number_format = format});
  return SizeWith(schedule, deliver, block_bytes);
}

calc::ScheduleSummary SizeSheetStream(calc::SheetRows& rows, const DeliverBlock& deliver,
                                      std::size_t block_bytes, sizing::NumberFormat format,
                                      const sizing::CableList* cable_list) {
  calc::ScheduleReader schedule(rows, {.cable_list = cable_list, .number_format = format});
  return SizeWith(schedule, deliver, block_bytes);
}

}  // namespace web
