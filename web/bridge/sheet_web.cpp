// The calculation sheet for the page's print view, through embind: the same content
// model that tubora-calc's PDF draws (calc/sheet.h), built by the same code and handed
// to JavaScript as plain objects and arrays of texts, with the sheet's captions and
// words, so that the print view writes none of them itself.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>
#include <vector>

#include "application/row_marks.h"
#include "application/run.h"
#include "application/schedule.h"
#include "application/sheet.h"
#include "numbers/number_format.h"
#include "web/bridge/cable_run_input.h"
#include "web/bridge/cell_batches_web.h"
#include "web/bridge/page_number_format.h"
#include "web/bridge/page_runs.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/rows.h"

namespace {

using emscripten::val;

template <typename Range>
val Texts(const Range& texts) {
  val list = val::array();
  for (const std::string& text : texts) list.call<void>("push", text);
  return list;
}

// A table's columns: [{ name, caption }].
template <typename Range>
val Columns(const Range& columns) {
  val list = val::array();
  for (const calc::SheetColumn& column : columns) {
    val entry = val::object();
    entry.set("name", std::string(column.name));
    entry.set("caption", std::string(column.caption));
    list.call<void>("push", entry);
  }
  return list;
}

val Fields(const std::vector<calc::SheetField>& fields) {
  val list = val::array();
  for (const calc::SheetField& field : fields) {
    val entry = val::object();
    entry.set("caption", std::string(field.caption));
    entry.set("text", field.text);
    entry.set("writeIn", field.write_in);
    list.call<void>("push", entry);
  }
  return list;
}

// A run's drawing: the core's SVG document (numbers only), its size on paper in mm at
// the sheet's scale, its caption, what it could not draw, and its title in a schedule.
val DrawingOf(const calc::SheetRun& run) {
  const calc::SheetDrawing& drawing = *run.drawing;
  val shown = val::object();
  shown.set("title", calc::DrawingTitle(run));
  shown.set("caption", drawing.caption);
  shown.set("notPlaced", drawing.not_placed);
  if (drawing.scale) {
    shown.set("svg", sizing::CableDrawingSvg(drawing.inside, drawing.placed));
    shown.set("width", drawing.PaperWidth());
    shown.set("height", drawing.PaperHeight());
  }
  return shown;
}

// A run: its row of the schedule table (`cells`, in the columns of scheduleColumns) and
// what a single run's sheet shows of it (`parts`, in print order).
val RunOf(const calc::SheetRun& run) {
  val entry = val::object();
  entry.set("id", run.id);
  entry.set("mode", run.mode);
  entry.set("wireway", run.wireway);
  entry.set("failed", run.outcome == calc::Outcome::kFailed);
  entry.set("status", std::string(run.status));
  entry.set("doesNotFit", run.does_not_fit);
  entry.set("cells", Texts(calc::ScheduleRowCells(run)));
  val parts = val::array();
  for (const calc::SheetPart& part : calc::SingleRunParts(run)) {
    val shown = val::object();
    shown.set("kind", std::string(calc::SheetPartName(part.kind)));
    shown.set("caption", std::string(part.caption));
    shown.set("text", part.text);
    parts.call<void>("push", shown);
  }
  entry.set("parts", parts);
  if (run.drawing != nullptr) entry.set("drawing", DrawingOf(run));
  return entry;
}

val SheetOf(const calc::Sheet& sheet) {
  val made = val::object();
  made.set("title", Fields(sheet.title));
  made.set("madeBy", sheet.made_by);
  made.set("isSchedule", sheet.is_schedule);
  val runs = val::array();
  for (const calc::SheetRun& run : sheet.runs) runs.call<void>("push", RunOf(run));
  made.set("runs", runs);
  made.set("summary", sheet.summary);
  made.set("drawingsNote", std::string(calc::DrawingsNote(sheet)));
  val cables = val::array();
  for (const calc::SheetCable& cable : sheet.cables) {
    cables.call<void>("push", Texts(calc::CableRowCells(cable)));
  }
  made.set("cables", cables);
  val sections = val::array();
  for (const calc::SheetSection section : calc::SheetSections(sheet)) {
    sections.call<void>("push", std::string(calc::SheetSectionName(section)));
  }
  made.set("sections", sections);
  return made;
}

// fields: { cocNumber, installation, electrician, registrationNumber, date }.
calc::TitleBlock TitleOf(const val& fields) {
  return {
      .coc_number = fields["cocNumber"].as<std::string>(),
      .installation = fields["installation"].as<std::string>(),
      .electrician = fields["electrician"].as<std::string>(),
      .registration_number = fields["registrationNumber"].as<std::string>(),
      .date = fields["date"].as<std::string>(),
  };
}

// The captions of the sheet, of its title fields in print order (with the names the
// page gives their values), of its tables' columns (with the names that give each its
// place in print), and the words around the sheet number.
val SheetTexts() {
  static constexpr const char* kTitleKeys[] = {"cocNumber", "installation", "electrician",
                                               "registrationNumber", "date"};
  const std::vector<calc::SheetField> fields = calc::TitleFields({});
  val title = val::array();
  for (std::size_t i = 0; i < fields.size() && i < std::size(kTitleKeys); ++i) {
    val entry = val::object();
    entry.set("key", std::string(kTitleKeys[i]));
    entry.set("caption", std::string(fields[i].caption));
    title.call<void>("push", entry);
  }
  const calc::SheetCaptions& c = calc::kSheetCaptions;
  val captions = val::object();
  for (const auto& [name, caption] : {std::pair{"cables", c.cables},
                                      {"signature", c.signature},
                                      {"drawings", c.drawings},
                                      {"signatureDate", c.signature_date}}) {
    captions.set(name, std::string(caption));
  }
  val texts = val::object();
  texts.set("title", title);
  texts.set("captions", captions);
  texts.set("scheduleColumns", Columns(calc::kScheduleColumns));
  texts.set("cableColumns", Columns(calc::kCableColumns));
  texts.set("sheetNumberBefore", std::string(calc::kSheetNumberWords.before));
  texts.set("sheetNumberBetween", std::string(calc::kSheetNumberWords.between));
  texts.set("titleFieldLimit", static_cast<double>(calc::kTitleFieldLimit));
  return texts;
}

std::string TitleProblem(const val& fields) { return calc::TitleBlockProblem(TitleOf(fields)); }

// The format of a run calculated earlier, by the separator it was calculated with.
sizing::NumberFormat RunNumberFormat(const std::string& separator) {
  return {sizing::DecimalSeparatorFromSymbol(separator)};
}

// One conductor run's sheet: a count text per size of the table, "" for a size not used,
// read with the separator given. The sheet lists the sizes in use.
val ConductorRunSheet(const val& fields, const val& counts, const std::string& separator) {
  const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(counts);
  const std::vector<sizing::RowTexts> entries = web::ConductorFieldEntries(texts);
  const calc::RunRequest request = web::ConductorFieldsRequest(entries, RunNumberFormat(separator));
  calc::RunResult result;
  calc::Evaluate(request, result);
  return SheetOf(calc::SingleRunSheet(TitleOf(fields), request, entries, result));
}

// One cable run's sheet: rows and options as for the calculation
// (web/cable_run_input.h), the wireway kind 0, 1, 2, read with the separator given.
val CableRunSheet(const val& fields, const val& rows, int wireway_kind, const val& options,
                  const std::string& separator) {
  const sizing::NumberFormat format = RunNumberFormat(separator);
  const web::CableRunInput input = web::CableRunInputOf(rows, wireway_kind, options, format);
  const sizing::CableSizeForms size_forms{&input.list};
  const calc::RunRequest request =
      web::CableFieldsRequest(input.rows, wireway_kind, size_forms, input.inside, format);
  calc::RunResult result;
  calc::Evaluate(request, result);
  // The run reads every row as the page's calculation does, and the sheet shows the
  // rows the screen shows: those the sum reads, under their numbers on the page.
  std::vector<sizing::RowTexts> shown;
  for (const sizing::RowTexts& row : input.rows) {
    if (sizing::SummedRow(row)) shown.push_back(row);
  }
  return SheetOf(calc::SingleRunSheet(TitleOf(fields), request, shown, result));
}

// A whole schedule's sheet from its bytes (UTF-8), explained, in the page's format,
// sizes written @NAME taken from the user's kept list `cables`; the problem is set when
// the schedule cannot be read whole, and the sheet is then not to be printed.
val ScheduleRunSheet(const val& fields, const std::string& schedule, const val& cables) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  const sizing::CableList cable_list = web::CableListOf(web::KeptCablesOf(cables), format);
  std::istringstream input(schedule);
  calc::ScheduleSummary summary;
  val made =
      SheetOf(calc::ScheduleSheet(TitleOf(fields), input, true, &cable_list, format, summary));
  made.set("problem", summary.unreadable ? summary.problem : std::string());
  return made;
}

// The same from a workbook's sheet, its rows of cells in the batches the page read
// (web/cell_batch_rows.h).
val ScheduleRowsSheet(const val& fields, const val& batches, const val& cables) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  const sizing::CableList cable_list = web::CableListOf(web::KeptCablesOf(cables), format);
  web::CellBatchRows rows = web::BatchRowsOfArray(batches);
  calc::ScheduleReader runs(rows, calc::ScheduleSheetOptions(true, &cable_list, format));
  calc::ScheduleSummary summary;
  val made = SheetOf(calc::ScheduleSheet(TitleOf(fields), runs, &cable_list, summary));
  made.set("problem", summary.unreadable ? summary.problem : std::string());
  return made;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sheet_web) {
  emscripten::function("sheetTexts", &SheetTexts);
  emscripten::function("sheetTitleProblem", &TitleProblem);
  emscripten::function("conductorSheet", &ConductorRunSheet);
  emscripten::function("cableSheet", &CableRunSheet);
  emscripten::function("scheduleSheet", &ScheduleRunSheet);
  emscripten::function("scheduleRowsSheet", &ScheduleRowsSheet);
}
