// The calculation sheet that is filed with a Certificate of Compliance: what it says,
// page by page the same, without any layout. The PDF of tubora-calc and the print view
// of the web app both draw this content. Every text in it is printed as it stands:
// the run texts are those of the run code and its writers, and user text is already
// in its printable form (PrintableText), so a renderer interprets nothing.
#pragma once

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run.h"
#include "calc/schedule.h"

namespace calc {

// The fields of the title block as the user gives them (any text, or empty).
struct TitleBlock {
  std::string coc_number;
  std::string installation;
  std::string electrician;
  std::string registration_number;
  std::string date;  // YYYY-MM-DD
};

// A caption with its text, such as "Installation" and the user's text for it.
struct SheetField {
  std::string_view caption;
  std::string text;
  // An empty text that is to be filled in by hand: printed as a blank line to write on.
  bool write_in = false;
};

// One run as the sheet shows it. For a single run the inputs are fields (mode, wireway,
// rows); a schedule's table shows the same in its columns.
struct SheetRun {
  std::string id;                 // schedules only
  std::string mode;               // "conductors", "cables", or the schedule's text when not valid
  std::string wireway;            // "conduit", "ducting", "trunking", or the text as given
  std::vector<std::string> rows;  // each row as typed, in the command line's form: 2.5=4, 10:2
  Outcome outcome = Outcome::kSized;
  std::string_view status;          // StatusName
  std::vector<std::string> answer;  // the result's lines, or the error message
  std::vector<std::string> explanation;
  // Further inputs that a run may carry beyond its rows: shown after the rows.
  std::vector<SheetField> extra_inputs;
};

struct Sheet {
  std::vector<SheetField> title;  // in print order; see TitleFields
  std::string made_by;            // "sized by tubora 7.1 to SANS 10142-1"
  bool is_schedule = false;
  std::vector<SheetRun> runs;  // one for a single run
  std::string summary;         // schedules: "312 runs: 309 sized, 2 failed, 1 cable method"
};

// User text as the sheet prints it: the visible form of tubora-calc's text output
// (control characters as \n, \xHH ..., and the Unicode controls that would reorder the
// text around them as \uHHHH; see visible_text.h), so that what is signed reads as it
// was typed. Right-to-left text itself is kept as it is.
std::string PrintableText(std::string_view text);

// The title fields in print order: CoC number, installation, electrician, registration
// number, date. An empty CoC number is a line to write on.
std::vector<SheetField> TitleFields(const TitleBlock& title);

// A title field is a name, a number or an address: each is kept to this many
// characters (of its printable form), so that the title block leaves room on the page.
inline constexpr std::size_t kTitleFieldLimit = 200;
// Empty when the title block can be printed; otherwise why not, for the user: a date
// given that is not a calendar date written YYYY-MM-DD, or a field over the limit.
std::string TitleBlockProblem(const TitleBlock& title);

// "sized by tubora VERSION to SANS 10142-1", with the version of the build.
std::string MadeByText();

// "sheet 3 of 12": the words around the two numbers, for a renderer that counts the
// pages itself (a print view's page counters), and the whole text.
struct SheetNumberWords {
  std::string_view before = "sheet ";
  std::string_view between = " of ";
};
inline constexpr SheetNumberWords kSheetNumberWords{};
std::string SheetNumberText(std::size_t sheet, std::size_t sheets);

// The captions of a single run's parts and of the schedule table's columns.
struct SheetCaptions {
  std::string_view run = "Run";
  std::string_view answer = "Result";
  std::string_view explanation = "How the result came about";
  std::string_view id = "id";
  std::string_view mode = "mode";
  std::string_view wireway = "wireway";
  std::string_view rows = "rows";
  std::string_view result = "result";
  std::string_view status = "status";
  std::string_view signature = "Signature";
  std::string_view signature_date = "Date";
};
inline constexpr SheetCaptions kSheetCaptions{};

// The sheet's form of one evaluated run: the rows as given, the result's lines as the
// text output writes them, every text of the user in its printable form.
SheetRun SheetRunOf(std::string_view id, std::string_view mode, std::string_view wireway,
                    std::span<const sizing::RowTexts> rows, const RunResult& result);

// A cable run checked against a wireway's inside size ("17", "50x50"): the size as
// given, among the run's inputs, since the check on the sheet is worth only as much as
// the size it was made against. Nothing for an empty size.
void AddInsideSize(SheetRun& run, std::string_view inside_size);

// The rows joined into one line, as the table shows them: "2.5=4 4=2".
std::string CompactRows(const SheetRun& run);
// The rows as a single run's sheet shows them: two spaces between rows, since a row's
// own texts hold no space unless the user typed one.
std::string SingleRunRows(const SheetRun& run);
// A schedule run's result as its table cell shows it: the explanation, then the
// answer, a line each.
std::string ResultCell(const SheetRun& run);

// The schedule's summary: "312 runs: 309 sized, 2 failed, 1 cable method". Every
// outcome that occurred is counted, sized always; lines that got no answer of their own
// are added at the end.
std::string ScheduleSummaryText(std::span<const SheetRun> runs, std::size_t unanswered_lines);

// A single run's sheet.
Sheet SingleRunSheet(const TitleBlock& title, SheetRun run);

// A schedule's sheet: every run read and evaluated (explained when asked). When the
// schedule cannot be read whole, `summary.unreadable` is set with the problem, and the
// sheet, which lacks runs, is not to be printed.
Sheet ScheduleSheet(const TitleBlock& title, std::istream& schedule, bool explain,
                    const sizing::CableList* cable_list, ScheduleSummary& summary);

}  // namespace calc
