// The web app's streamed schedule: the file pulled in pieces of any size gives the very
// CSV that tubora-calc writes, in blocks whose run starts and failure flags match it.
#include "web/bridge/schedule_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "application/schedule.h"
#include "tests/support/number_formats.h"

namespace {

// Mixes CRLF and LF ends, a blank line, a quoted id holding a comma, a size that fails to read (C)
// and a last line whose quote never closes (E), so pieces and blocks get cut inside quotes and
// line ends.
constexpr const char* kSchedule =
    "id,mode,wireway,size,count,size,count\r\n"
    "A,conductors,,2.5,4,4,2\r\n"
    "\"B, quoted\",cables,ducting,10,2,4.5,3\r\n"
    "\r\n"
    "C,cables,conduit,abc,2\r\n"
    "D,conductors,,70,5\r\n"
    "E,conductors,,2.5,\"4\n";

// What one streaming gives: every block handed to the deliverer, in order, and the summary
// SizeScheduleStream returns.
struct Streamed {
  calc::ScheduleSummary summary;
  std::vector<web::AnswerBlock> blocks;
};

Streamed Stream(const std::string& text, std::size_t piece_bytes, std::size_t block_bytes) {
  std::size_t at = 0;
  // Each call hands out the next at most piece_bytes of the text and moves at past them; once the
  // text is used up, further calls return an empty span.
  const web::ReadPiece read = [&]() -> std::span<const char> {
    const std::size_t length = std::min(piece_bytes, text.size() - at);
    const std::span<const char> piece(text.data() + at, length);
    at += length;
    return piece;
  };
  Streamed streamed;
  // Keeps a copy of each block. The summary passed along with a block is not checked here; only
  // the one returned at the end is.
  const web::DeliverBlock deliver = [&](const web::AnswerBlock& block,
                                        const calc::ScheduleSummary&) {
    streamed.blocks.push_back(block);
  };
  streamed.summary = web::SizeScheduleStream(read, deliver, block_bytes, kPoint);
  return streamed;
}

// The reference: the same text through RunSchedule with the same kPoint format, whose whole CSV,
// header included, the stream must reproduce.
std::string NativeCsv(const std::string& text, calc::ScheduleSummary& summary) {
  std::istringstream input(text);
  std::ostringstream output;
  summary = calc::RunSchedule(input, output, {.number_format = kPoint});
  return output.str();
}

// The answer lines after the header, each with its line end.
std::vector<std::string> NativeLines(const std::string& csv) {
  std::vector<std::string> lines;
  // Starts just after the header's first '\n' and cuts each answer line with its '\n' kept, so
  // these lines compare directly with the lines cut from the blocks.
  for (std::size_t start = csv.find('\n') + 1; start < csv.size();) {
    const std::size_t end = csv.find('\n', start) + 1;
    lines.push_back(csv.substr(start, end - start));
    start = end;
  }
  return lines;
}

TEST(ScheduleStream, AnyPieceAndBlockSizeGivesTheCsvOfRunScheduleWithItsRunsMarked) {
  calc::ScheduleSummary native_summary;
  const std::string native = NativeCsv(kSchedule, native_summary);
  // One-byte pieces split every field, quote and CRLF, while 1 << 20 bytes takes the whole text in
  // one piece. Block sizes likewise range from one byte to more than the whole answer.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{60}, std::size_t{1} << 20}) {
      SCOPED_TRACE("pieces of " + std::to_string(piece) + ", blocks of " + std::to_string(block));
      const Streamed streamed = Stream(kSchedule, piece, block);
      // Blocks carry answer lines only, so the header is put in front before comparing with the
      // native CSV.
      std::string csv = web::ScheduleCsvHeader();
      std::vector<std::string> lines;
      std::vector<int> failed;
      for (const web::AnswerBlock& answers : streamed.blocks) {
        // run_starts holds the offset in the block's csv where each run's answer begins, one for
        // each failure flag. A run ends at the next start, or at the block's end for the last run.
        ASSERT_EQ(answers.run_starts.size(), answers.failed.size());
        for (std::size_t run = 0; run < answers.run_starts.size(); ++run) {
          const std::size_t end = run + 1 < answers.run_starts.size() ? answers.run_starts[run + 1]
                                                                      : answers.csv.size();
          lines.push_back(
              answers.csv.substr(answers.run_starts[run], end - answers.run_starts[run]));
          failed.push_back(answers.failed[run]);
        }
        csv += answers.csv;
      }
      EXPECT_EQ(lines, NativeLines(native));
      // One flag per run, A to E in order: C fails on its size 'abc' and E on its unclosed quote.
      EXPECT_EQ(failed, (std::vector<int>{0, 0, 1, 0, 1}));
      EXPECT_EQ(csv, native);
      EXPECT_EQ(streamed.summary.runs, native_summary.runs);
      EXPECT_EQ(streamed.summary.failed_runs, native_summary.failed_runs);
      EXPECT_EQ(streamed.summary.unanswered_lines, native_summary.unanswered_lines);
      // Blocks are handed on once full, and the last once more at the end.
      if (block == 1) {
        // With one-byte blocks each run's answer fills a block on its own, and the end adds one
        // more delivery, so 5 runs give 6 blocks.
        EXPECT_EQ(streamed.blocks.size(), native_summary.runs + 1);
      }
      if (block == std::size_t{1} << 20) {
        // With 1 MiB blocks none fills, so only the delivery at the end happens.
        EXPECT_EQ(streamed.blocks.size(), 1u);
      }
    }
  }
}

TEST(ScheduleStream, AFileThatIsNoScheduleDeliversNothingAndSaysWhy) {
  // The first line lacks id,mode,wireway, so no block is delivered and the summary is unreadable,
  // with a problem that quotes that line.
  const Streamed streamed = Stream("size,count\n2.5,4\n", 4, 64);
  EXPECT_TRUE(streamed.blocks.empty());
  EXPECT_TRUE(streamed.summary.unreadable);
  EXPECT_EQ(streamed.summary.problem,
            "The first line of a schedule must be the header line id,mode,wireway followed by "
            "the row columns; the first line is size,count.");
}

}  // namespace
