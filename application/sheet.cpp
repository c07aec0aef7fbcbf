/*
 * Turns an evaluated run, or a whole schedule, into the Sheet content that renderers print. Every
 * user text goes through PrintableText, and answers are split into lines. The inside size, the
 * drawing and the named list entries are added to a run after SheetRunOf builds it. ScheduleSheet
 * drives a ScheduleReader in its required order: ReadHeader, then Next per run, reading Rows and
 * InsideSize before the next Next, then Finish. The helpers below build table cells, single-run
 * parts and the order of sections from a SheetRun.
 */
#include "application/sheet.h"

#include <algorithm>
#include <array>
#include <utility>

#include "application/calendar_date.h"
#include "application/result_format.h"
#include "application/row_marks.h"
#include "application/run_drawing.h"
#include "application/utf8.h"
#include "application/visible_text.h"
#include "application/whole_number_text.h"
#include "wiring_rules/cable_size.h"

#ifndef TUBORA_VERSION
#error "TUBORA_VERSION must name the product's version"
#endif

namespace calc {
namespace {

constexpr std::string_view kStandard = "SANS 10142-1";

// Counting words of the summary, in the order the summary lists them.
struct OutcomeCount {
  Outcome outcome;
  std::string_view words;
  bool always = false;
};
// The array's order is the summary's order. For three runs that all failed the summary reads "3
// runs: 0 sized, 3 failed".
constexpr std::array<OutcomeCount, 4> kSummaryCounts = {{
    {Outcome::kSized, "sized", true},
    {Outcome::kFailed, "failed"},
    {Outcome::kCableMethod, "cable method"},
    {Outcome::kNothingToSize, "nothing to size"},
}};

// Each line is made printable on its own, so the newlines between lines are dropped rather than
// shown as escapes. "a\n\nb" gives "a", "", "b". A trailing newline adds no empty last line,
// because the loop stops once the view is empty.
std::vector<std::string> PrintableLines(std::string_view lines) {
  std::vector<std::string> printable;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    printable.push_back(PrintableText(lines.substr(0, end)));
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
  return printable;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  AppendVisible(printable, text);
  return printable;
}

// Empty for a valid date. Otherwise a message that quotes the date as given.
std::string DateProblem(std::string_view date) {
  if (IsCalendarDate(date)) return {};
  return "The date '" + std::string(date) + "' is not a date written YYYY-MM-DD";
}

std::string TitleBlockProblem(const TitleBlock& title) {
  // An empty date is not checked here: TitleFields turns it into a line to write on.
  if (!title.date.empty()) {
    if (std::string problem = DateProblem(title.date); !problem.empty()) return problem;
  }
  // Characters are counted as UTF-8 sequences of the printable form, not of the raw text. An
  // escape such as \xHH therefore counts as four characters toward the limit.
  for (const SheetField& field : TitleFields(title)) {
    std::size_t characters = 0;
    for (std::string_view text = field.text; !text.empty(); ++characters) {
      // Taking at least 1 keeps the loop moving when the sequence length given is 0. A stray byte
      // then counts as one character.
      text.remove_prefix(std::max<std::size_t>(1, Utf8SequenceLength(text)));
    }
    // The limit is inclusive: a field of 200 characters passes and one of 201 is refused.
    if (characters > kTitleFieldLimit) {
      return "The title field \"" + std::string(field.caption) + "\" is longer than " +
             WholeNumberText(kTitleFieldLimit) + " characters";
    }
  }
  return {};
}

std::vector<SheetField> TitleFields(const TitleBlock& title) {
  // `write_in` follows the raw text, so only a field the user left empty becomes a blank line.
  const auto field = [](std::string_view caption, const std::string& text) {
    return SheetField{caption, PrintableText(text), text.empty()};
  };
  return {
      field("CoC number", title.coc_number),
      field("Installation", title.installation),
      field("Electrician", title.electrician),
      field("Registration number", title.registration_number),
      field("Date", title.date),
  };
}

std::string MadeByText() {
  return "sized by tubora " + std::string(TUBORA_VERSION) + " to " + std::string(kStandard);
}

std::string SheetNumberText(std::size_t sheet, std::size_t sheets) {
  return std::string(kSheetNumberWords.before) + WholeNumberText(sheet) +
         std::string(kSheetNumberWords.between) + WholeNumberText(sheets);
}

SheetRun SheetRunOf(std::string_view id, std::string_view mode, std::string_view wireway,
                    std::span<const sizing::RowTexts> rows, const RunResult& result) {
  SheetRun run;
  run.id = PrintableText(id);
  run.mode = PrintableText(mode);
  run.wireway = PrintableText(wireway);
  // Only the exact conductors' mode name gets the conductor mark. Any other mode text, including a
  // schedule's invalid one, gets the cable mark. Each row is rebuilt as its size, the mark, then
  // its amount.
  const char mark = mode == ModeName(Mode::kConductors) ? kConductorRowMark : kCableRowMark;
  for (const sizing::RowTexts& row : rows) {
    std::string typed(row.size);
    typed += mark;
    typed += row.amount;
    run.rows.push_back(PrintableText(typed));
  }
  run.outcome = result.outcome;
  run.status = StatusName(result.outcome);
  run.does_not_fit = result.fit.DoesNotFit();
  std::string answer;
  // The answer is first written as one text and then split into printable lines. An error message
  // is treated the same way.
  AppendAnswerLines(answer, result);
  run.answer = PrintableLines(answer);
  for (const std::string& line : result.explanation) run.explanation.push_back(PrintableText(line));
  return run;
}

std::string CompactRows(const SheetRun& run) {
  std::string compact;
  for (const std::string& row : run.rows) {
    if (!compact.empty()) compact += ' ';
    compact += row;
  }
  return compact;
}

void AddInsideSize(SheetRun& run, std::string_view inside_size) {
  if (inside_size.empty()) return;
  run.inside_size = PrintableText(inside_size);
  run.extra_inputs.push_back({"inside size mm", run.inside_size});
}

// `named_` holds one flag per list entry. It is empty when there is no list.
ListedCables::ListedCables(const sizing::CableList* list)
    : list_(list), named_(list == nullptr ? 0 : list->Entries().size()) {}

void ListedCables::Note(std::span<const sizing::RowTexts> rows) {
  for (const sizing::RowTexts& row : rows) {
    const sizing::CableListEntry* entry = sizing::ListEntryNamed(row.size, list_);
    if (entry == nullptr) continue;
    // The entry's place is its offset in the list's contiguous entries. The flag keeps each entry
    // only once, and `order_` keeps the order of first naming: rows naming B, A, B give B, A.
    const auto place = static_cast<std::size_t>(entry - list_->Entries().data());
    if (named_[place]) continue;
    named_[place] = true;
    order_.push_back(place);
  }
}

// Reads entries by the places that Note stored, so the list must stay alive and unchanged between
// Note and Cables.
std::vector<SheetCable> ListedCables::Cables() const {
  std::vector<SheetCable> cables;
  cables.reserve(order_.size());
  for (const std::size_t place : order_) {
    const sizing::CableListEntry& entry = list_->Entries()[place];
    cables.push_back(
        {PrintableText(entry.name), PrintableText(entry.diameter_text), PrintableText(entry.note)});
  }
  return cables;
}

// Two spaces between rows, where CompactRows uses one: "2.5=4  4=2".
std::string SingleRunRows(const SheetRun& run) {
  std::string rows;
  for (const std::string& row : run.rows) {
    if (!rows.empty()) rows += "  ";
    rows += row;
  }
  return rows;
}

// Explanation lines come first and then answer lines, joined by '\n'. With no explanation the cell
// holds only the answer.
std::string ResultCell(const SheetRun& run) {
  std::string cell;
  for (const std::vector<std::string>* lines : {&run.explanation, &run.answer}) {
    for (const std::string& line : *lines) {
      if (!cell.empty()) cell += '\n';
      cell += line;
    }
  }
  return cell;
}

// Just the kind when no inside size was given, for example "conduit"; otherwise "conduit 17".
std::string WirewayCell(const SheetRun& run) {
  return run.inside_size.empty() ? run.wireway : run.wireway + ' ' + run.inside_size;
}

std::string_view FitMark(const SheetRun& run) {
  return run.does_not_fit ? kSheetCaptions.does_not_fit : std::string_view();
}

// For a run that does not fit, the fit mark goes on its own line below the status.
std::string StatusCell(const SheetRun& run) {
  std::string cell(run.status);
  if (run.does_not_fit) cell += '\n' + std::string(FitMark(run));
  return cell;
}

// There are three cases. A drawable run gets a full drawing. A run with too many cables gets only
// its inside size and a caption giving the reason. Any other run returns unchanged, with no
// drawing. Both drawn cases take their verdict from the fit check.
void AddDrawing(SheetRun& run, const RunResult& result, DrawingSpace space,
                sizing::NumberFormat format) {
  std::optional<RunDrawing> drawn = DrawingOf(result);
  SheetDrawing drawing;
  if (drawn) {
    // `drawn` is local, so its placement is moved into the drawing rather than copied.
    drawing = SheetDrawingOf(drawn->inside, std::move(drawn->placement), space, format);
  } else if (TooManyCablesToDraw(result)) {
    // A checked run all the same: where its drawing would stand, why there is none.
    drawing.inside = result.cables_inside.inside;
    drawing.caption = TooManyCablesText(kMostCablesDrawn);
  } else {
    return;
  }
  drawing.verdict = FitVerdictText(result.fit);
  run.drawing = std::make_shared<const SheetDrawing>(std::move(drawing));
}

// A run without a drawing is titled by its id alone.
std::string DrawingTitle(const SheetRun& run) {
  return run.drawing == nullptr ? run.id : run.id + ": " + run.drawing->verdict;
}

// The note appears only when at least one run's mode text is the conductors' name.
std::string_view DrawingsNote(const Sheet& sheet) {
  const bool conductors =
      std::any_of(sheet.runs.begin(), sheet.runs.end(),
                  [](const SheetRun& run) { return run.mode == ModeName(Mode::kConductors); });
  return conductors ? kConductorsNotDrawn : std::string_view();
}

std::string ContinuedIdText(const SheetRun& run) {
  return run.id + ' ' + std::string(kSheetCaptions.continued);
}

// The cells must stay in kScheduleColumns' order: id, mode, wireway, rows, result, status.
std::array<std::string, kScheduleColumns.size()> ScheduleRowCells(const SheetRun& run) {
  return {run.id, run.mode, WirewayCell(run), CompactRows(run), ResultCell(run), StatusCell(run)};
}

std::array<std::string, kCableColumns.size()> CableRowCells(const SheetCable& cable) {
  return {cable.name, cable.diameter, cable.note};
}

// Extra inputs such as the inside size follow the rows. A drawing without a scale is shown only as
// its caption, as a note. What the drawing could not place follows as a further note.
std::vector<SheetPart> SingleRunParts(const SheetRun& run) {
  using enum SheetPartKind;
  std::vector<SheetPart> parts = {
      {kHeading, {}, std::string(kSheetCaptions.run)},
      {kField, kSheetCaptions.mode, run.mode},
      {kField, kSheetCaptions.wireway, run.wireway},
      {kField, kSheetCaptions.rows, SingleRunRows(run)},
  };
  for (const SheetField& input : run.extra_inputs)
    parts.push_back({kField, input.caption, input.text});
  parts.push_back({kHeading, {}, std::string(kSheetCaptions.answer)});
  for (const std::string& line : run.answer) parts.push_back({kAnswer, {}, line});
  if (run.does_not_fit) parts.push_back({kFitMark, {}, std::string(FitMark(run))});
  if (run.drawing != nullptr) {
    const SheetDrawing& drawing = *run.drawing;
    parts.push_back({drawing.scale ? kDrawing : kDrawingNote, {}, drawing.caption});
    if (!drawing.not_placed.empty()) parts.push_back({kDrawingNote, {}, drawing.not_placed});
  }
  if (!run.explanation.empty()) {
    parts.push_back({kHeading, {}, std::string(kSheetCaptions.explanation)});
    for (const std::string& line : run.explanation) parts.push_back({kExplanation, {}, line});
  }
  return parts;
}

// The kind's value indexes the array, so the names must follow SheetPartKind's declared order,
// seven for seven.
std::string_view SheetPartName(SheetPartKind kind) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "heading", "field", "answer", "fit-mark", "drawing", "drawing-note", "explanation"};
  return kNames[static_cast<std::size_t>(kind)];
}

// A schedule always has a table and a summary, and has a drawings section only when some run has a
// drawing. A single run has its parts instead. Cables follow only when the list names some, and
// the signature is always last.
std::vector<SheetSection> SheetSections(const Sheet& sheet) {
  using enum SheetSection;
  std::vector<SheetSection> sections;
  if (sheet.is_schedule) {
    sections = {kScheduleTable, kSummary};
    const bool drawn = std::any_of(sheet.runs.begin(), sheet.runs.end(),
                                   [](const SheetRun& run) { return run.drawing != nullptr; });
    if (drawn) sections.push_back(kDrawings);
  } else {
    sections = {kRunParts};
  }
  if (!sheet.cables.empty()) sections.push_back(kCables);
  sections.push_back(kSignature);
  return sections;
}

// Indexed by the section's value: the names follow SheetSection's declared order.
std::string_view SheetSectionName(SheetSection section) {
  static constexpr std::array<std::string_view, 6> kNames = {"run",      "schedule", "summary",
                                                             "drawings", "cables",   "signature"};
  return kNames[static_cast<std::size_t>(section)];
}

// Each outcome takes a pass over all runs, counting its runs and the unfit ones among them. The
// first count follows ":" with a space, and later ones follow ", ". For example: "312 runs: 309
// sized (3 do not fit the wireway given), 2 failed, 1 cable method". A run whose outcome is none
// of the four counts only in the total.
std::string ScheduleSummaryText(std::span<const SheetRun> runs, std::size_t unanswered_lines) {
  std::string summary = RunCountText(runs.size()) + ':';
  const char* joint = " ";
  for (const OutcomeCount& count : kSummaryCounts) {
    std::size_t number = 0;
    std::size_t unfit = 0;
    for (const SheetRun& run : runs) {
      if (run.outcome != count.outcome) continue;
      ++number;
      if (run.does_not_fit) ++unfit;
    }
    if (number == 0 && !count.always) continue;
    summary += joint + WholeNumberText(number) + " " + std::string(count.words);
    if (unfit > 0) summary += " (" + UnfitText(unfit) + ')';
    joint = ", ";
  }
  return summary + UnansweredText(unanswered_lines);
}

Sheet SingleRunSheet(const TitleBlock& title, SheetRun run, std::vector<SheetCable> cables) {
  Sheet sheet;
  sheet.title = TitleFields(title);
  sheet.made_by = MadeByText();
  sheet.runs.push_back(std::move(run));
  sheet.cables = std::move(cables);
  return sheet;
}

// The inside size is the request's shown form, and the drawing uses the single run's space. List
// entries are noted only for a cable run, and only when the request carries size forms.
Sheet SingleRunSheet(const TitleBlock& title, const RunRequest& request,
                     std::span<const sizing::RowTexts> shown_rows, const RunResult& result) {
  SheetRun run =
      SheetRunOf({}, ModeName(request.mode), WirewayName(request.wireway_kind), shown_rows, result);
  AddInsideSize(run, request.inside.Shown());
  AddDrawing(run, result, kRunDrawingSpace, request.number_format);
  ListedCables cables(request.size_forms == nullptr ? nullptr : request.size_forms->list);
  if (request.mode == Mode::kCables) cables.Note(shown_rows);
  return SingleRunSheet(title, std::move(run), cables.Cables());
}

// The output format keeps its default, since the reader gives it no part.
ScheduleOptions ScheduleSheetOptions(bool explain, const sizing::CableList* cable_list,
                                     sizing::NumberFormat format) {
  // A sheet to sign shows every verdict: the fit of every run that gives an inside size.
  return ScheduleOptions{
      .explain = explain, .fit = true, .cable_list = cable_list, .number_format = format};
}

Sheet ScheduleSheet(const TitleBlock& title, std::istream& schedule, bool explain,
                    const sizing::CableList* cable_list, sizing::NumberFormat format,
                    ScheduleSummary& summary) {
  ScheduleReader runs(schedule, ScheduleSheetOptions(explain, cable_list, format));
  return ScheduleSheet(title, runs, cable_list, summary);
}

// The summary is reset first so that a reused one carries nothing over. When ReadHeader fails, no
// run is read and Finish is not called, but the sheet still gets a summary text and the list
// entries, which are then none.
Sheet ScheduleSheet(const TitleBlock& title, ScheduleReader& runs,
                    const sizing::CableList* cable_list, ScheduleSummary& summary) {
  Sheet sheet;
  sheet.title = TitleFields(title);
  sheet.made_by = MadeByText();
  sheet.is_schedule = true;
  summary = {};
  ListedCables cables(cable_list);
  if (runs.ReadHeader(summary)) {
    RunLabel label;
    RunResult result;
    while (runs.Next(label, result, summary)) {
      // Rows and InsideSize are valid only until the next call of Next, so they are copied into
      // the sheet's run here.
      sheet.runs.push_back(SheetRunOf(label.id, label.mode, label.wireway, runs.Rows(), result));
      AddInsideSize(sheet.runs.back(), runs.InsideSize());
      AddDrawing(sheet.runs.back(), result, kScheduleDrawingSpace, runs.NumberFormat());
      // List entries are noted only for runs whose mode text is exactly the cables' name.
      if (label.mode == ModeName(Mode::kCables)) cables.Note(runs.Rows());
    }
    runs.Finish(summary);
  }
  // The summary text is counted from the runs the sheet holds, with only the unanswered lines
  // taken from the reader's summary.
  sheet.summary = ScheduleSummaryText(sheet.runs, summary.unanswered_lines);
  sheet.cables = cables.Cables();
  return sheet;
}

}  // namespace calc
