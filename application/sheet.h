// The calculation sheet that is filed with a Certificate of Compliance: what it says,
// page by page the same, without any layout. The PDF of tubora-calc and the print view
// of the web app both draw this content. Every text in it is printed as it stands:
// the run texts are those of the run code and its writers, and user text is already
// in its printable form (PrintableText), so a renderer interprets nothing.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "application/run.h"
#include "application/schedule.h"
#include "application/sheet_drawing.h"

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

// An entry of the user's cable list that a size of the sheet names ("@SWA 4 3c"): where
// that size came from, as the list gives it.
struct SheetCable {
  std::string name;
  std::string diameter;  // mm, as written in the list
  std::string note;      // the datasheet or source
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
  // The wireway's inside size the run was checked against, as given ("17", "50x50").
  std::string inside_size;
  // The check found the wireway too small: the run is marked so that it stands out.
  bool does_not_fit = false;
  // A sized cable run checked against an inside size: its cross-section. Shared, since
  // a schedule's sheet holds many and copies of a run need not copy its cables.
  std::shared_ptr<const SheetDrawing> drawing = nullptr;
};

struct Sheet {
  std::vector<SheetField> title;  // in print order; see TitleFields
  std::string made_by;            // "sized by tubora 7.1 to SANS 10142-1"
  bool is_schedule = false;
  std::vector<SheetRun> runs;  // one for a single run
  std::string summary;         // schedules: "312 runs: 309 sized, 2 failed, 1 cable method"
  // The entries of the user's cable list that the rows name, once each, in the order
  // they are first named: the sheet ends with them.
  std::vector<SheetCable> cables;
};

// User text as the sheet prints it: the visible form of tubora-calc's text output
// (control characters as \n, \xHH ..., and the Unicode controls that would reorder the
// text around them as \uHHHH; see visible_text.h), so that what is signed reads as it
// was typed. Right-to-left text itself is kept as it is.
std::string PrintableText(std::string_view text);

// The title fields in print order: CoC number, installation, electrician, registration
// number, date. A field left empty is a line to write on.
std::vector<SheetField> TitleFields(const TitleBlock& title);

// A title field is a name, a number or an address: each is kept to this many
// characters (of its printable form), so that the title block leaves room on the page.
inline constexpr std::size_t kTitleFieldLimit = 200;
// Empty when the title block can be printed; otherwise why not, for the user: a date
// given that is not a calendar date written YYYY-MM-DD, or a field over the limit. An
// empty date is a line to write on.
std::string TitleBlockProblem(const TitleBlock& title);
// Empty when the text is a calendar date written YYYY-MM-DD; otherwise why not, for a
// date that has to be given (an empty one too).
std::string DateProblem(std::string_view date);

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
  std::string_view cables = "Cables of the cable list";
  std::string_view cable_name = "name";
  std::string_view cable_diameter = "diameter mm";
  std::string_view cable_note = "note";
  // Marks a run that does not fit its wireway, beside its status or below its answer:
  // a sign and words, so that it stands out printed in black and white.
  std::string_view does_not_fit = "\u2717 does not fit";
  // After a run's id where its row goes on to the next page.
  std::string_view continued = "(continued)";
  // A schedule's drawings of its runs, after its table.
  std::string_view drawings = "Cross-sections";
};
inline constexpr SheetCaptions kSheetCaptions{};

// A column of one of the sheet's tables: its name, by which a renderer gives it its
// place and look, and its caption.
struct SheetColumn {
  std::string_view name;
  std::string_view caption;
};

// The schedule table: a row per run.
inline constexpr std::array<SheetColumn, 6> kScheduleColumns = {{
    {"id", kSheetCaptions.id},
    {"mode", kSheetCaptions.mode},
    {"wireway", kSheetCaptions.wireway},
    {"rows", kSheetCaptions.rows},
    {"result", kSheetCaptions.result},
    {"status", kSheetCaptions.status},
}};
// The table of the list entries that the sheet's sizes name.
inline constexpr std::array<SheetColumn, 3> kCableColumns = {{
    {"name", kSheetCaptions.cable_name},
    {"diameter", kSheetCaptions.cable_diameter},
    {"note", kSheetCaptions.cable_note},
}};

// The sheet's form of one evaluated run: the rows as given, the result's lines as the
// text output writes them, every text of the user in its printable form.
SheetRun SheetRunOf(std::string_view id, std::string_view mode, std::string_view wireway,
                    std::span<const sizing::RowTexts> rows, const RunResult& result);

// A cable run checked against a wireway's inside size ("17", "50x50"): the size as
// given, among the run's inputs, since the check on the sheet is worth only as much as
// the size it was made against. Nothing for an empty size.
void AddInsideSize(SheetRun& run, std::string_view inside_size);

// The entries of the user's list that cable rows name, once each, in the order they
// are first named; a name the list does not have is not one (its run failed).
class ListedCables {
 public:
  explicit ListedCables(const sizing::CableList* list);
  void Note(std::span<const sizing::RowTexts> rows);
  std::vector<SheetCable> Cables() const;

 private:
  const sizing::CableList* list_;
  std::vector<bool> named_;  // by the entry's place in the list
  std::vector<std::size_t> order_;
};

// The rows joined into one line, as the table shows them: "2.5=4 4=2".
std::string CompactRows(const SheetRun& run);
// The rows as a single run's sheet shows them: two spaces between rows, since a row's
// own texts hold no space unless the user typed one.
std::string SingleRunRows(const SheetRun& run);
// A schedule run's result as its table cell shows it: the explanation, then the
// answer, a line each.
std::string ResultCell(const SheetRun& run);
// The wireway as the table shows it: the kind, and the inside size checked ("conduit 17").
std::string WirewayCell(const SheetRun& run);
// The status as the table shows it, and below it the mark of a run that does not fit.
std::string StatusCell(const SheetRun& run);
// The mark of a run that does not fit (kSheetCaptions.does_not_fit); empty for others.
std::string_view FitMark(const SheetRun& run);
// The id where a run's row goes on to the next page: "DB1-C10 (continued)".
std::string ContinuedIdText(const SheetRun& run);

// A sized cable run checked against an inside size gets its drawing in the space given,
// its numbers written in the format; other runs get none.
void AddDrawing(SheetRun& run, const RunResult& result, DrawingSpace space,
                sizing::NumberFormat format);
// The title of a schedule run's drawing: its id and verdict, "DB1-C3: Fits: yes, …".
std::string DrawingTitle(const SheetRun& run);
// What a schedule's sheet says before its drawings: that conductor runs are not drawn,
// when it has any; empty otherwise.
std::string_view DrawingsNote(const Sheet& sheet);

// A run's row of the schedule table, a text per column of kScheduleColumns.
std::array<std::string, kScheduleColumns.size()> ScheduleRowCells(const SheetRun& run);
// A list entry's row, a text per column of kCableColumns.
std::array<std::string, kCableColumns.size()> CableRowCells(const SheetCable& cable);
// What a single run's sheet shows of its run, part by part in print order: a heading,
// the inputs as captioned fields, a heading, the result's lines and the mark of a run
// that does not fit, the run's drawing with its caption (the drawing itself is the
// run's) and what it could not draw, then (when explained) a heading and the
// explanation's lines. Each renderer gives a kind of part its look.
enum class SheetPartKind {
  kHeading,
  kField,
  kAnswer,
  kFitMark,
  kDrawing,
  kDrawingNote,
  kExplanation
};
struct SheetPart {
  SheetPartKind kind = SheetPartKind::kHeading;
  std::string_view caption;  // a field's
  std::string text;
};
std::vector<SheetPart> SingleRunParts(const SheetRun& run);
// The kind's name, by which a renderer picks the part's look: "heading", "field",
// "answer", "fit-mark", "drawing", "drawing-note", "explanation".
std::string_view SheetPartName(SheetPartKind kind);

// The sheet's sections in print order, below the title block: a single run's parts, or
// the schedule's table, its summary and the drawings of its runs that have one; the list
// entries that the sizes name, when there are any; the signature line.
enum class SheetSection { kRunParts, kScheduleTable, kSummary, kDrawings, kCables, kSignature };
std::vector<SheetSection> SheetSections(const Sheet& sheet);
// The section's name, by which a renderer picks its look: "run", "schedule", "summary",
// "drawings", "cables", "signature".
std::string_view SheetSectionName(SheetSection section);

// The schedule's summary: "312 runs: 309 sized, 2 failed, 1 cable method". Every
// outcome that occurred is counted, sized always, with the runs among them that do not
// fit the wireway given ("309 sized (3 do not fit the wireway given)"); lines that got
// no answer of their own are added at the end.
std::string ScheduleSummaryText(std::span<const SheetRun> runs, std::size_t unanswered_lines);

// A single run's sheet, with the entries of the user's list that its rows name.
Sheet SingleRunSheet(const TitleBlock& title, SheetRun run, std::vector<SheetCable> cables = {});

// The sheet of a request evaluated into `result`: its mode and wireway, the rows it
// shows (`shown_rows`: those of the request, or of a page's table the ones in use), the
// inside size as given, and the entries of the user's list that a cable run's rows
// shown name.
Sheet SingleRunSheet(const TitleBlock& title, const RunRequest& request,
                     std::span<const sizing::RowTexts> shown_rows, const RunResult& result);

// A schedule's sheet: every run read and evaluated (explained when asked) in the number
// format, each cable run whose wireway column gives an inside size checked against it.
// When the schedule cannot be read whole, `summary.unreadable` is set with the problem,
// and the sheet, which lacks runs, is not to be printed.
Sheet ScheduleSheet(const TitleBlock& title, std::istream& schedule, bool explain,
                    const sizing::CableList* cable_list, sizing::NumberFormat format,
                    ScheduleSummary& summary);
// The options a schedule's sheet is read with: the fit of every run that gives an
// inside size checked.
ScheduleOptions ScheduleSheetOptions(bool explain, const sizing::CableList* cable_list,
                                     sizing::NumberFormat format);
// The same from a reader made with ScheduleSheetOptions (a workbook's sheet).
Sheet ScheduleSheet(const TitleBlock& title, ScheduleReader& runs,
                    const sizing::CableList* cable_list, ScheduleSummary& summary);

}  // namespace calc
