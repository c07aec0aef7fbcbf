// The words the web app shows about a schedule it sizes in the browser: its progress,
// its summary, a stop, the note after a change of the decimal symbol, and the name its
// results are saved under. Written
// here, with the schedule's other texts, so that the page only shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "application/schedule.h"

namespace calc {

// A schedule file that is neither UTF-8 text nor UTF-16 with a byte-order mark.
std::string ScheduleNotTextMessage();

// "sizing big.csv": what the progress bar stands for.
std::string SizingLabel(std::string_view file_name);

// "312 runs sized, 45 kB of 1200 kB read": bytes in kB below 10 MB, else in MB, each
// rounded to the nearest whole one.
std::string SizingProgressText(std::size_t runs, std::uint64_t bytes_read,
                               std::uint64_t file_bytes);

// "de.csv: 3 runs, 1 failed, 2 lines unanswered; numbers read with "," as the decimal
// symbol" (the unanswered lines only when there are some), followed by the hint on runs
// that the other decimal symbol reads (OtherSymbolHint) when there is one.
std::string SizedScheduleText(std::string_view file_name, const ScheduleSummary& summary,
                              char separator, std::string_view other_symbol_hint);

// The note on a schedule sized with another separator than the one now in use.
std::string SeparatorChangedNote(char separator_now);

// "show 500 more of 734": the button that lists the next page of runs.
std::string MoreRunsText(std::size_t next_page_runs, std::size_t runs_left);

// What is left of a schedule whose sizing the user stopped.
std::string SizingStoppedText(std::string_view file_name);

// The schedule's results could not be listed, with why.
std::string ResultsNotShownText(std::string_view reason);

// The schedule could not be sized (the worker sizing it failed), with why.
std::string ScheduleNotSizedText(std::string_view reason);

// Why the worker failed when the browser gives no reason.
inline constexpr std::string_view kWorkerNotStartedText = "the worker did not start";

// The name the schedule's results are saved under: "board-1-results.csv" for
// "board-1.csv" (the extension in any letter case) or "board-1".
std::string ResultsFileName(std::string_view schedule_name);
// The same for the results saved as a workbook: "board-1-results.xlsx".
std::string ResultsWorkbookFileName(std::string_view schedule_name);

// The results could not be saved as a workbook, with why.
std::string ResultsWorkbookNotMadeText(std::string_view reason);

}  // namespace calc
