/*
 * Builds the web app's words about a schedule sized in the browser out of the schedule's own count
 * texts (RunCountText, CountText, WholeNumberText), so the page only shows what it gets. Byte
 * amounts pass through a rounding helper that picks kB or MB. Both results file names share one
 * stem, which drops a trailing ".csv" in any letter case.
 */
#include "application/schedule_page_texts.h"

#include "application/ascii_case.h"
#include "application/whole_number_text.h"

namespace calc {
namespace {

// A whole number of the unit nearest to `bytes`, halves rounded up.
std::uint64_t Rounded(std::uint64_t bytes, std::uint64_t unit) { return (bytes + unit / 2) / unit; }

// The threshold is in bytes and is tested before rounding. So 9 999 999 bytes gives (9 999 999 +
// 500) / 1000 = "10000 kB", while 10 000 000 gives (10 000 000 + 500 000) / 1 000 000 = "10 MB".
// Halves round up: 1 499 bytes is "1 kB" and 1 500 is "2 kB".
std::string AmountText(std::uint64_t bytes) {
  constexpr std::uint64_t kLargeFrom = 10'000'000;
  if (bytes < kLargeFrom) return WholeNumberText(Rounded(bytes, 1'000)) + " kB";
  return WholeNumberText(Rounded(bytes, 1'000'000)) + " MB";
}

// Three characters: a double quote, the separator, a double quote. A ',' separator reads "," in
// the text.
std::string Quoted(char separator) { return std::string{'"', separator, '"'}; }

}  // namespace

std::string ScheduleNotTextMessage() {
  return "The schedule is not UTF-8 text (nor UTF-16 with a byte-order mark): save it from the "
         "spreadsheet as CSV UTF-8";
}

std::string SizingLabel(std::string_view file_name) { return "sizing " + std::string(file_name); }

std::string SizingProgressText(std::size_t runs, std::uint64_t bytes_read,
                               std::uint64_t file_bytes) {
  return RunCountText(runs) + " sized, " + AmountText(bytes_read) + " of " +
         AmountText(file_bytes) + " read";
}

std::string SizedScheduleText(std::string_view file_name, const ScheduleSummary& summary,
                              char separator, std::string_view other_symbol_hint) {
  std::string text = std::string(file_name) + ": " + RunCountText(summary.runs) + ", " +
                     WholeNumberText(summary.failed_runs) + " failed";
  if (summary.unanswered_lines > 0) {
    text += ", " + CountText(summary.unanswered_lines, "line") + " unanswered";
  }
  // The separator is always named, even when the hint that follows is empty. The hint is joined
  // after ". " only when there is one.
  text += "; numbers read with " + Quoted(separator) + " as the decimal symbol";
  if (!other_symbol_hint.empty()) text += ". " + std::string(other_symbol_hint);
  return text;
}

std::string SeparatorChangedNote(char separator_now) {
  return "The decimal symbol is now " + Quoted(separator_now) +
         "; open the file again to size it with that.";
}

std::string MoreRunsText(std::size_t next_page_runs, std::size_t runs_left) {
  return "show " + WholeNumberText(next_page_runs) + " more of " + WholeNumberText(runs_left);
}

std::string SizingStoppedText(std::string_view file_name) {
  return "Stopped: " + std::string(file_name) +
         " was not sized to its end, and nothing of it is kept.";
}

std::string ResultsNotShownText(std::string_view reason) {
  return "The results cannot be shown: " + std::string(reason);
}

std::string ScheduleNotSizedText(std::string_view reason) {
  return "The schedule cannot be sized: " + std::string(reason);
}

namespace {

// The size test keeps substr from starting before the name's first character when the name is
// shorter than ".csv". Only one extension is dropped: "board.csv.CSV" gives "board.csv-results",
// and a name of just ".csv" gives "-results".
std::string ResultsStem(std::string_view schedule_name) {
  constexpr std::string_view kCsv = ".csv";
  if (schedule_name.size() >= kCsv.size() &&
      EqualIgnoringAsciiCase(schedule_name.substr(schedule_name.size() - kCsv.size()), kCsv)) {
    schedule_name.remove_suffix(kCsv.size());
  }
  return std::string(schedule_name) + "-results";
}

}  // namespace

std::string ResultsFileName(std::string_view schedule_name) {
  return ResultsStem(schedule_name) + ".csv";
}

std::string ResultsWorkbookFileName(std::string_view schedule_name) {
  return ResultsStem(schedule_name) + ".xlsx";
}

std::string ResultsWorkbookNotMadeText(std::string_view reason) {
  return "The results cannot be saved as a workbook: " + std::string(reason);
}

}  // namespace calc
