// The schedule fuzz target: bytes in as a cable schedule, through the streaming reader
// and every output format of tubora-calc, with reading and writing failures injected.
#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "application/ascii_case.h"
#include "application/checked_output.h"
#include "application/csv.h"
#include "application/json_text.h"
#include "application/schedule.h"
#include "application/visible_text.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/json_check.h"
#include "fuzz/reference_csv.h"
#include "numbers/number_format.h"
#include "tests/calc/failing_streams.h"

namespace fuzz {
namespace {

constexpr std::string_view kTarget = "schedule";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first byte chooses the options, the next two where a failure is injected.
constexpr std::size_t kOptionBytes = 3;
constexpr unsigned kExplain = 1;
constexpr unsigned kDecimalComma = 2;
constexpr unsigned kReadFailure = 4;
constexpr unsigned kWriteFailure = 8;

struct Case {
  std::string_view schedule;
  bool explain = false;
  sizing::NumberFormat number_format;
  std::size_t failure_offset = 0;
  std::size_t read_block = 1;
};

bool IsBlank(const ReferenceRecord& record) {
  if (record.malformed) return false;
  for (const std::string& field : record.fields) {
    if (!field.empty()) return false;
  }
  return true;
}

enum class Start { kNoRecord, kWrongHeader, kHeader };

// How the records start, and with a header line the identifiers of the runs, in order.
Start RunIds(std::vector<ReferenceRecord> records, std::vector<std::string>& ids) {
  ids.clear();
  std::size_t i = 0;
  while (i < records.size() && IsBlank(records[i])) ++i;
  if (i == records.size()) return Start::kNoRecord;
  ReferenceRecord& header = records[i];
  if (header.fields[0].starts_with(kByteOrderMark)) header.fields[0].erase(0, 3);
  const std::string_view names[] = {"id", "mode", "wireway"};
  if (header.malformed || header.fields.size() < 3) return Start::kWrongHeader;
  for (std::size_t k = 0; k < 3; ++k) {
    if (!calc::EqualIgnoringAsciiCase(header.fields[k], names[k])) return Start::kWrongHeader;
  }
  for (++i; i < records.size(); ++i) {
    if (!IsBlank(records[i])) ids.push_back(records[i].fields[0]);
  }
  return Start::kHeader;
}

std::vector<std::string> Lines(const std::string& text, std::string_view input) {
  Require(text.empty() || text.back() == '\n', kTarget, "output does not end in a line end", input);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The streaming reader gives the records of the reference reading.
void CheckReader(std::string_view schedule, const std::vector<ReferenceRecord>& expected,
                 std::string_view input) {
  std::istringstream stream{std::string(schedule)};
  calc::CsvReader reader(stream);
  calc::CsvRecord record;
  std::size_t count = 0;
  while (reader.Next(record)) {
    Require(count < expected.size(), kTarget, "the reader gives more records", input);
    const ReferenceRecord& reference = expected[count++];
    Require(record.first_line == reference.first_line, kTarget, "a record's line differs", input);
    Require(record.error.empty() == !reference.malformed, kTarget,
            "a record is malformed for one reading only", input);
    if (reference.malformed) continue;
    Require(record.field_count == reference.fields.size(), kTarget, "a record's field count",
            input);
    for (std::size_t k = 0; k < record.field_count; ++k) {
      Require(record.Field(k) == reference.fields[k], kTarget, "a field differs", input);
    }
  }
  Require(count == expected.size(), kTarget, "the reader gives fewer records", input);
  Require(!reader.ReadError(), kTarget, "a reading error from a string", input);
}

calc::ScheduleSummary Run(std::istream& in, std::ostream& out, calc::OutputFormat format,
                          const Case& c, std::string_view input) {
  calc::ScheduleSummary summary;
  try {
    summary = calc::RunSchedule(
        in, out, {.format = format, .explain = c.explain, .number_format = c.number_format});
  } catch (const calc::WriteError&) {
    throw;
  } catch (const std::exception& other) {
    Fail(kTarget, std::string("an exception escaped: ") + other.what(), input);
  }
  return summary;
}

// Every format: one output line per run, in order, in a form that reads back.
std::string CheckFormats(const Case& c, const std::vector<ReferenceRecord>& records,
                         std::string_view input) {
  std::vector<std::string> ids;
  const bool has_header = RunIds(records, ids) == Start::kHeader;
  std::string csv_output;
  for (const calc::OutputFormat format :
       {calc::OutputFormat::kCsv, calc::OutputFormat::kJson, calc::OutputFormat::kText}) {
    std::istringstream in{std::string(c.schedule)};
    std::ostringstream out;
    const calc::ScheduleSummary summary = Run(in, out, format, c, input);
    Require(summary.unreadable == !has_header, kTarget, "header found by one reading only", input);
    if (!has_header) {
      Require(out.str().empty(), kTarget, "output for a schedule without header", input);
      continue;
    }
    Require(summary.runs == ids.size(), kTarget, "the count of runs", input);
    const std::vector<std::string> lines = Lines(out.str(), input);
    std::size_t failed = 0;
    if (format == calc::OutputFormat::kCsv) {
      csv_output = out.str();
      const std::vector<ReferenceRecord> written = ReadReferenceCsv(out.str());
      Require(written.size() == ids.size() + 1, kTarget, "CSV records are not one per run", input);
      const std::size_t columns = c.explain ? 7 : 6;
      for (std::size_t k = 0; k < written.size(); ++k) {
        Require(!written[k].malformed && written[k].fields.size() == columns, kTarget,
                "a CSV line does not read back with the header's columns", input);
        if (k == 0) continue;
        Require(written[k].fields[0] == ids[k - 1], kTarget, "a CSV line has another id", input);
        failed += written[k].fields[1] == "failed";
      }
    } else if (format == calc::OutputFormat::kJson) {
      Require(lines.size() == ids.size(), kTarget, "JSON lines are not one per run", input);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        Require(IsJsonText(lines[k]) && lines[k].front() == '{', kTarget,
                "a JSON line is not a valid object", input);
        std::string start = "{\"id\":";
        calc::AppendJsonString(start, ids[k]);
        Require(lines[k].starts_with(start + ","), kTarget, "a JSON line has another id", input);
        failed += lines[k].find(",\"status\":\"failed\"") != std::string::npos;
      }
    } else {
      Require(lines.size() == ids.size(), kTarget, "text lines are not one per run", input);
      Require(IsValidUtf8(out.str()), kTarget, "text output is not UTF-8", input);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string start;
        calc::AppendVisible(start, ids[k]);
        Require(lines[k].starts_with(start + ": "), kTarget, "a text line has another id", input);
        for (std::size_t b = 0; b < lines[k].size(); ++b) {
          const auto byte = static_cast<unsigned char>(lines[k][b]);
          const bool c1 = byte == 0xC2 && b + 1 < lines[k].size() &&
                          static_cast<unsigned char>(lines[k][b + 1]) < 0xA0;
          Require(byte >= 0x20 && byte != 0x7F && !c1, kTarget,
                  "a control character in text output", input);
        }
      }
      continue;
    }
    Require(summary.failed_runs == failed, kTarget, "the count of failed runs", input);
  }
  return csv_output;
}

// A reading error at the offset: the runs read to their end are answered exactly as
// without the error, the one it cut short is not, and the line where reading stopped is
// named.
void CheckReadFailure(const Case& c, const std::string& csv_output, std::string_view input) {
  const std::string_view delivered =
      c.schedule.substr(0, c.failure_offset % (c.schedule.size() + 1));
  // A byte after the delivered text ends a record there if, and only if, it was whole.
  const std::vector<ReferenceRecord> with_next =
      ReadReferenceCsv(std::string(delivered) + "X", Delimiter::kChosenByTheFile);
  const std::vector<ReferenceRecord> whole(with_next.begin(), with_next.end() - 1);
  std::vector<std::string> ids;
  const Start start = RunIds(whole, ids);

  FailingInput buffer{std::string(delivered), EIO, c.read_block};
  std::istream in(&buffer);
  std::ostringstream out;
  const calc::ScheduleSummary summary = Run(in, out, calc::OutputFormat::kCsv, c, input);
  Require(summary.unreadable, kTarget, "a reading error passed unreported", input);
  // The system's own words for the error: glibc and musl (WebAssembly) differ.
  const std::string reason = std::generic_category().message(EIO);
  if (start != Start::kHeader) {
    Require(out.str().empty(), kTarget, "output without a header", input);
    // A first line read to its end that is no header is told as such.
    const bool told = start == Start::kNoRecord
                          ? summary.problem == "The schedule cannot be read: " + reason + "."
                          : summary.problem.starts_with("The first line of a schedule must be");
    Require(told, kTarget, "a reading error before the header told otherwise", input);
    return;
  }
  // The whole output up to the end of the line of the last run read to its end: a start
  // of it that reads back as that many whole CSV records.
  const std::string& answered = out.str();
  const std::vector<ReferenceRecord> lines = ReadReferenceCsv(answered);
  const bool whole_lines = std::none_of(lines.begin(), lines.end(),
                                        [](const ReferenceRecord& r) { return r.malformed; });
  Require(csv_output.starts_with(answered) && answered.ends_with('\n') && whole_lines &&
              lines.size() == ids.size() + 1,
          kTarget, "the answers before a reading error differ", input);
  Require(summary.problem == "The schedule could not be read to its end, from line " +
                                 std::to_string(with_next.back().first_line) + " on: " + reason +
                                 ".",
          kTarget, "the reading error is told otherwise", input);
}

// A write failing at the offset: the output stops there with the cause, and what was
// written is the start of the whole output.
void CheckWriteFailure(const Case& c, const std::string& csv_output, std::string_view input) {
  const std::size_t room = c.failure_offset % (csv_output.size() + 1);
  std::istringstream in{std::string(c.schedule)};
  FailingOutput buffer(room, ENOSPC);
  std::ostream out(&buffer);
  bool failed = false;
  try {
    Run(in, out, calc::OutputFormat::kCsv, c, input);
  } catch (const calc::WriteError& failure) {
    failed = true;
    Require(failure.code() == std::error_code(ENOSPC, std::generic_category()), kTarget,
            "a write error lost its cause", input);
  }
  Require(failed == (room < csv_output.size()), kTarget, "a failed write passed unseen", input);
  Require(buffer.Taken() == csv_output.substr(0, room), kTarget,
          "the output before a failed write differs", input);
}

}  // namespace

int FuzzSchedule(const std::uint8_t* data, std::size_t size) {
  if (size < kOptionBytes) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned options = data[0];
  Case c;
  c.schedule = input.substr(kOptionBytes);
  c.explain = (options & kExplain) != 0;
  c.failure_offset = data[1] | std::size_t{data[2]} << 8;
  c.read_block = 1 + (options >> 4);

  c.number_format = {(options & kDecimalComma) != 0 ? ',' : '.'};
  // UTF-16 text is read as the UTF-8 it stands for, which the plain reading here does
  // not model: such a schedule must only be answered without a fault.
  if (c.schedule.starts_with("\xFF\xFE") || c.schedule.starts_with("\xFE\xFF")) {
    for (const calc::OutputFormat format :
         {calc::OutputFormat::kCsv, calc::OutputFormat::kJson, calc::OutputFormat::kText}) {
      std::istringstream in{std::string(c.schedule)};
      std::ostringstream out;
      Run(in, out, format, c, input);
    }
    return 0;
  }
  CheckReader(c.schedule, ReadReferenceCsv(c.schedule), input);
  // A schedule's header line chooses its delimiter.
  const std::vector<ReferenceRecord> records =
      ReadReferenceCsv(c.schedule, Delimiter::kChosenByTheFile);
  const std::string csv_output = CheckFormats(c, records, input);
  if ((options & kReadFailure) != 0) CheckReadFailure(c, csv_output, input);
  if ((options & kWriteFailure) != 0 && !csv_output.empty()) {
    CheckWriteFailure(c, csv_output, input);
  }
  return 0;
}

}  // namespace fuzz
