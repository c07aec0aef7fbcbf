#include "web/bridge/schedule_stream.h"

#include <istream>
#include <streambuf>

namespace web {
namespace {

// An input stream buffer over the pieces the callback gives, held one at a time.
class PieceInput final : public std::streambuf {
 public:
  explicit PieceInput(const ReadPiece& read_piece) : read_piece_(read_piece) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::span<const char> piece = read_piece_();
    if (piece.empty()) return traits_type::eof();
    piece_.assign(piece.begin(), piece.end());
    setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  const ReadPiece& read_piece_;
  std::vector<char> piece_;
};

calc::ScheduleSummary SizeWith(calc::ScheduleReader& schedule, const DeliverBlock& deliver,
                               std::size_t block_bytes) {
  calc::ScheduleSummary summary;
  if (!schedule.ReadHeader(summary)) return summary;
  AnswerBlock block;
  block.csv.reserve(block_bytes + 4096);
  calc::RunLabel label;
  calc::RunResult result;
  while (schedule.Next(label, result, summary)) {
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
