// The page's way into the sizing rules, for JavaScript through embind: the tables'
// captions, the decimal separator (kept for the page in page_number_format.h and handed
// to every call), one conductor run, one cable run, a whole schedule
// streamed through (in the schedule worker) as CSV or as a workbook's cells and the fields of its
// answer lines (for the page's table), each answered by tubora-calc's own run code and texts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "application/cable_list_file.h"
#include "application/cable_list_page_texts.h"
#include "application/csv.h"
#include "application/result_format.h"
#include "application/run.h"
#include "application/schedule.h"
#include "application/schedule_page_texts.h"
#include "application/visible_text.h"
#include "numbers/number_format.h"
#include "web/bridge/cable_run_input.h"
#include "web/bridge/cell_batch_rows.h"
#include "web/bridge/cell_batches_web.h"
#include "web/bridge/kept_cables_json.h"
#include "web/bridge/page_number_format.h"
#include "web/bridge/page_runs.h"
#include "web/bridge/schedule_stream.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/conductor_table.h"

namespace {

using emscripten::val;

val TextList(const std::vector<std::string>& texts) {
  val list = val::array();
  for (const std::string& text : texts) list.call<void>("push", text);
  return list;
}

// The captions and names the page shows, so that none of them is written twice.
val Tables() {
  std::vector<std::string> sizes;
  for (const sizing::ConductorSize& size : sizing::kConductorSizes) {
    sizes.emplace_back(size.caption);
  }
  val kinds = val::array();
  for (std::size_t kind = 0; kind < sizing::kWirewayKinds.size(); ++kind) {
    val entry = val::object();
    entry.set("item", std::string(sizing::kWirewayKinds[kind].item));
    entry.set("name", calc::WirewayName(static_cast<int>(kind)));
    entry.set("caption", std::string(sizing::kWirewayKinds[kind].caption));
    kinds.call<void>("push", entry);
  }
  // The columns of a schedule's results, as tubora-calc's CSV header names them.
  std::string header;
  calc::AppendCsvHeader(header, false);
  header.pop_back();
  std::vector<std::string> columns;
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = header.find(',', start);
    columns.push_back(header.substr(start, end == std::string::npos ? end : end - start));
  }
  val tables = val::object();
  tables.set("conductorSizes", TextList(sizes));
  tables.set("scheduleColumns", TextList(columns));
  tables.set("wirewayKinds", kinds);
  tables.set("diameterCaption", std::string(sizing::kDiameterCaption));
  tables.set("conduitAreaCaption", std::string(sizing::kConduitAreaCaption));
  tables.set("smallCableAction", std::string(calc::kSmallCableAction));
  return tables;
}

// The separator for the symbol the page passes (the browser's, or the user's choice),
// by the programs' one rule; gives back the separator now in use.
std::string UseDecimalSymbol(const std::string& symbol) {
  return std::string(1, web::UsePageDecimalSymbol(symbol).decimal_separator);
}

// The conductor sizes as the page labels its fields: written with the separator in use.
val ConductorSizeTexts() {
  const sizing::NumberFormat format = web::PageNumberFormat();
  std::vector<std::string> sizes;
  for (const sizing::ConductorSize& size : sizing::kConductorSizes) {
    sizes.push_back(sizing::WithDecimalSeparator(size.caption, format));
  }
  return TextList(sizes);
}

// { svg, words, notPlaced, legend: [{ row, tone (from 1, as the SVG's classes
// count), fill, label, size, cables }] }; fill and label are the tone's colours.
val Drawing(const web::PageDrawing& drawing) {
  val legend = val::array();
  for (const calc::LegendLine& line : drawing.legend) {
    val entry = val::object();
    entry.set("row", line.row);
    entry.set("tone", static_cast<int>(line.tone) + 1);
    entry.set("fill", std::string(sizing::kCableTones[line.tone].fill));
    entry.set("label", std::string(sizing::kCableTones[line.tone].label));
    entry.set("size", line.size);
    entry.set("cables", static_cast<double>(line.cables));
    legend.call<void>("push", entry);
  }
  val object = val::object();
  object.set("svg", drawing.svg);
  object.set("words", drawing.words);
  object.set("notPlaced", drawing.not_placed);
  object.set("legend", legend);
  return object;
}

val Answer(const web::PageRun& run) {
  val answer = val::object();
  answer.set("record", run.json_record);
  answer.set("answerLines", run.answer_lines);
  answer.set("faultRow", run.fault.row);
  answer.set("faultField", std::string(run.fault.field));
  if (!run.fit.fits.empty()) {
    val fit = val::object();
    fit.set("inside", run.fit.inside);
    fit.set("fill", run.fit.fill);
    fit.set("fillLimit", run.fit.fill_limit);
    fit.set("fillToDraw", run.fill_to_draw);
    fit.set("fits", run.fit.fits == "yes");
    fit.set("room", run.fit.room);
    fit.set("shortBy", run.fit.short_by);
    fit.set("note", run.fit.note);
    fit.set("lines", run.fit_lines);
    fit.set("nothingToCheck", run.outcome == calc::Outcome::kNothingToSize
                                  ? std::string(calc::kNothingToCheck)
                                  : std::string());
    answer.set("fit", fit);
  }
  if (run.drawing) answer.set("drawing", Drawing(*run.drawing));
  answer.set("notDrawn", run.not_drawn);
  return answer;
}

val Conductors(const val& counts) {
  const std::vector<std::string> texts = emscripten::vecFromJSArray<std::string>(counts);
  return Answer(web::RunConductorFields(texts, web::PageNumberFormat()));
}

// rows and options as web/cable_run_input.h describes them.
val Cables(const val& rows, int wireway_kind, const val& options) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  const web::CableRunInput input = web::CableRunInputOf(rows, wireway_kind, options, format);
  return Answer(web::RunCableFields(input.rows, wireway_kind, input.list, input.inside, format));
}

// Whether the text of a size field given as an area gets the hint that it is smaller
// than any whole cable.
bool SmallCableSize(const std::string& area_text) {
  return web::SmallerThanAnyWholeCable(area_text, web::PageNumberFormat());
}

std::string SmallCableHint() { return web::SmallCableHint(web::PageNumberFormat()); }

val KeptCableObject(const web::KeptCable& cable) {
  val entry = val::object();
  entry.set("name", cable.name);
  entry.set("diameter", cable.diameter);
  entry.set("note", cable.note);
  return entry;
}

// The list the last entry was checked against, with the kept text and the format it
// was read in. The page checks a new entry against the list as it keeps it, and
// after an addition keeps this list with the entry added: a list of a hundred thousand
// entries is then read again only when it changed in another way.
struct CheckedList {
  std::string text = "[]";
  sizing::NumberFormat format;
  sizing::CableList list;
};

// An entry typed into the list's form, checked against the others (the kept list
// without the entry being changed, its kept text as a string or UTF-8 bytes):
// { problem, field ("name" or "diameter"), cable: the entry as it is to be kept,
// keptEntry: the entry as the kept text writes it }.
val CheckCableEntry(const val& others, const std::string& name, const std::string& diameter,
                    const std::string& note) {
  static CheckedList checked;
  const sizing::NumberFormat format = web::PageNumberFormat();
  std::string text = others.as<std::string>();
  if (text != checked.text || checked.format != format) {
    std::optional<std::vector<web::KeptCable>> kept = web::KeptCablesFromJson(text);
    if (!kept)
      val::global("RangeError").new_(std::string("the kept cables are not a list")).throw_();
    checked.list = web::CableListOf(*kept, format);
    checked.text = std::move(text);
    checked.format = format;
  }
  const web::EntryCheck check = web::CheckEntry(checked.list, name, diameter, note, format);
  val answer = val::object();
  answer.set("problem", check.problem);
  answer.set("field", std::string(check.field));
  answer.set("cable", KeptCableObject(check.kept));
  if (check.problem.empty()) {
    // The list now holds the entry: so does the text, as the page goes on to keep it.
    std::string entry;
    web::AppendKeptCableJson(entry, check.kept.name, check.kept.diameter, check.kept.note);
    checked.text.pop_back();
    if (checked.text.size() > 1) checked.text += ',';
    checked.text += entry;
    checked.text += ']';
    answer.set("keptEntry", entry);
  }
  return answer;
}

// A cable list as the page keeps it: { problem, cables: the kept entries as the page
// keeps them, the JSON text web/kept_cables_json.h describes }.
val CableListAnswer(const calc::CableListReading& reading, sizing::NumberFormat format) {
  std::string cables = "[";
  for (const sizing::CableListEntry& entry : reading.list.Entries()) {
    if (cables.size() > 1) cables += ',';
    web::AppendKeptCableJson(cables, entry.name,
                             sizing::WithPointSeparator(entry.diameter_text, format), entry.note);
  }
  cables += ']';
  val answer = val::object();
  answer.set("problem", reading.problem);
  answer.set("cables", cables);
  return answer;
}

// A cable list file (UTF-8 text) read whole, as tubora-calc --cables reads it, in the
// page's format.
val ReadCableListFile(const std::string& file_text) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  std::istringstream input(file_text);
  return CableListAnswer(calc::ReadCableList(input, format), format);
}

// Why the kept list cannot be used whole (see web::KeptListProblem); empty when it can.
std::string KeptListProblem(const val& cables) {
  return web::KeptListProblem(web::KeptCablesOf(cables), web::PageNumberFormat());
}

// The kept list as the file tubora-calc --cables reads, written in the page's format.
std::string CableListFile(const val& cables) {
  std::string file;
  calc::AppendCableListCsv(file,
                           web::CableListOf(web::KeptCablesOf(cables), web::PageNumberFormat()));
  return file;
}

// A kept diameter as the page's format writes it.
std::string ShownDiameter(const std::string& kept_diameter) {
  return sizing::WithDecimalSeparator(kept_diameter, web::PageNumberFormat());
}

std::string PageDecimalSeparator() {
  return std::string(1, web::PageNumberFormat().decimal_separator);
}

// User text as the page shows it, as the sheet prints it: control characters and the
// controls that reorder the text around them written visibly.
std::string VisibleText(const std::string& text) {
  std::string visible;
  calc::AppendVisible(visible, text);
  return visible;
}

template <typename Element>
val MemoryView(const Element* data, std::size_t size) {
  return val(emscripten::typed_memory_view(size, data));
}

// deliver(csv, runStarts, failed, runs, failedRuns) gets each block of answers as views
// on the module's memory, which it must copy before it returns.
web::DeliverBlock HandOn(const val& deliver) {
  return [&deliver](const web::AnswerBlock& block, const calc::ScheduleSummary& so_far) {
    deliver(MemoryView(reinterpret_cast<const std::uint8_t*>(block.csv.data()), block.csv.size()),
            MemoryView(block.run_starts.data(), block.run_starts.size()),
            MemoryView(block.failed.data(), block.failed.size()), static_cast<double>(so_far.runs),
            static_cast<double>(so_far.failed_runs));
  };
}

val SizedAnswer(const calc::ScheduleSummary& summary, sizing::NumberFormat format) {
  val answer = val::object();
  answer.set("runs", static_cast<double>(summary.runs));
  answer.set("failedRuns", static_cast<double>(summary.failed_runs));
  answer.set("unansweredLines", static_cast<double>(summary.unanswered_lines));
  answer.set("hint", calc::OtherSymbolHint(summary.other_symbol_runs, format,
                                           calc::SymbolChoice::kSettings));
  answer.set("problem", summary.unreadable ? summary.problem : std::string());
  return answer;
}

// A whole schedule, streamed: read_piece() gives the file's next bytes (a Uint8Array,
// empty at the end); the answers go to deliver (HandOn). cables: the user's kept list,
// for sizes written @NAME. Numbers in the page's format.
val SizeScheduleStream(val read_piece, val deliver, double block_bytes, const val& cables) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  const sizing::CableList cable_list = web::CableListOf(web::KeptCablesOf(cables), format);
  std::vector<std::uint8_t> piece;
  const web::ReadPiece read = [&]() -> std::span<const char> {
    web::CopyArray(read_piece(), piece);
    return {reinterpret_cast<const char*>(piece.data()), piece.size()};
  };
  const calc::ScheduleSummary summary = web::SizeScheduleStream(
      read, HandOn(deliver), static_cast<std::size_t>(block_bytes), format, &cable_list);
  return SizedAnswer(summary, format);
}

// A cable list given as a workbook's sheet, its batches of rows all at hand (an array),
// read as ReadCableListFile reads a file.
val ReadCableListSheet(const val& batches) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  web::CellBatchRows rows = web::BatchRowsOfArray(batches);
  return CableListAnswer(calc::ReadCableList(rows, format), format);
}

// A workbook's sheet, streamed as the page read it: read_batch() gives the next batch
// of rows { layout: Uint32Array, numbers: Float64Array, text: Uint8Array } as
// web/cell_batch_rows.h describes it, or null after the last; the rest as
// SizeScheduleStream.
val SizeSheetStream(val read_batch, val deliver, double block_bytes, const val& cables) {
  const sizing::NumberFormat format = web::PageNumberFormat();
  const sizing::CableList cable_list = web::CableListOf(web::KeptCablesOf(cables), format);
  web::CellBatchRows rows = web::BatchRowsOf([&]() { return read_batch(); });
  const calc::ScheduleSummary summary = web::SizeSheetStream(
      rows, HandOn(deliver), static_cast<std::size_t>(block_bytes), format, &cable_list);
  return SizedAnswer(summary, format);
}

std::string ScheduleCsvHeader() { return web::ScheduleCsvHeader(); }

// The words about a schedule sized in the worker (calc/schedule_page_texts.h). Counts
// and byte counts come from JavaScript as numbers.
std::size_t Count(double number) { return static_cast<std::size_t>(number); }

char Separator(const std::string& separator) { return separator.empty() ? '.' : separator[0]; }

std::string SizingProgressText(double runs, double bytes_read, double file_bytes) {
  return calc::SizingProgressText(Count(runs), static_cast<std::uint64_t>(bytes_read),
                                  static_cast<std::uint64_t>(file_bytes));
}

// sized: the counts SizeScheduleStream answers with.
std::string SizedScheduleText(const std::string& file_name, const val& sized,
                              const std::string& separator) {
  calc::ScheduleSummary summary;
  summary.runs = Count(sized["runs"].as<double>());
  summary.failed_runs = Count(sized["failedRuns"].as<double>());
  summary.unanswered_lines = Count(sized["unansweredLines"].as<double>());
  return calc::SizedScheduleText(file_name, summary, Separator(separator),
                                 sized["hint"].as<std::string>());
}

std::string SeparatorChangedNote(const std::string& separator_now) {
  return calc::SeparatorChangedNote(Separator(separator_now));
}

std::string MoreRunsText(double next_page_runs, double runs_left) {
  return calc::MoreRunsText(Count(next_page_runs), Count(runs_left));
}

// The words about the user's list of cables (calc/cable_list_page_texts.h).
std::string ListPageText(double first, double last, double found, double listed, bool searching) {
  return calc::ListPageText(Count(first), Count(last), Count(found), Count(listed), searching);
}

std::string ListImportedText(double cables, const std::string& file_name) {
  return calc::ListImportedText(Count(cables), file_name);
}

std::string ReplaceListQuestion(double kept_cables, double read_cables,
                                const std::string& file_name) {
  return calc::ReplaceListQuestion(Count(kept_cables), Count(read_cables), file_name);
}

std::string ListFileUnreadText(const std::string& file_name, const std::string& reason) {
  return calc::ListFileUnreadText(file_name, reason);
}

std::string ListFileProblemText(const std::string& file_name, const std::string& problem) {
  return calc::ListFileProblemText(file_name, problem);
}

std::string ListFileTooLargeText(const std::string& file_name, double read_cables) {
  return calc::ListFileTooLargeText(file_name, Count(read_cables));
}

// Answer lines of a schedule as its CSV gives them (UTF-8 bytes), read back into their
// fields for the page's table by the same CSV reader, each field as the page shows user
// text (VisibleText): an array of arrays of texts.
val ScheduleFields(const std::string& lines) {
  std::istringstream input(lines);
  calc::CsvReader reader(input);
  calc::CsvRecord record;
  val records = val::array();
  while (reader.Next(record)) {
    val fields = val::array();
    for (std::size_t i = 0; i < record.field_count; ++i) {
      fields.call<void>("push", VisibleText(std::string(record.Field(i))));
    }
    records.call<void>("push", fields);
  }
  return records;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sizing_web) {
  emscripten::function("tables", &Tables);
  emscripten::function("useDecimalSymbol", &UseDecimalSymbol);
  emscripten::function("conductorSizeTexts", &ConductorSizeTexts);
  emscripten::function("conductors", &Conductors);
  emscripten::function("cables", &Cables);
  emscripten::function("smallCableSize", &SmallCableSize);
  emscripten::function("smallCableHint", &SmallCableHint);
  emscripten::function("checkCableEntry", &CheckCableEntry);
  emscripten::function("readCableListFile", &ReadCableListFile);
  emscripten::function("readCableListSheet", &ReadCableListSheet);
  emscripten::function("cableListFile", &CableListFile);
  emscripten::function("keptListProblem", &KeptListProblem);
  emscripten::function("shownDiameter", &ShownDiameter);
  emscripten::function("decimalSeparator", &PageDecimalSeparator);
  emscripten::function("visibleText", &VisibleText);
  emscripten::function("sizeScheduleStream", &SizeScheduleStream);
  emscripten::function("sizeSheetStream", &SizeSheetStream);
  emscripten::function("scheduleCsvHeader", &ScheduleCsvHeader);
  emscripten::function("scheduleFields", &ScheduleFields);
  emscripten::function(
      "sizingLabel", +[](const std::string& file_name) { return calc::SizingLabel(file_name); });
  emscripten::function("sizingProgressText", &SizingProgressText);
  emscripten::function("sizedScheduleText", &SizedScheduleText);
  emscripten::function("separatorChangedNote", &SeparatorChangedNote);
  emscripten::function("moreRunsText", &MoreRunsText);
  emscripten::function(
      "sizingStoppedText",
      +[](const std::string& file_name) { return calc::SizingStoppedText(file_name); });
  emscripten::function(
      "resultsNotShownText",
      +[](const std::string& reason) { return calc::ResultsNotShownText(reason); });
  emscripten::function(
      "scheduleNotSizedText",
      +[](const std::string& reason) { return calc::ScheduleNotSizedText(reason); });
  emscripten::function("scheduleNotTextMessage", &calc::ScheduleNotTextMessage);
  emscripten::function(
      "scheduleUnreadText",
      +[](const std::string& reason) { return calc::ScheduleUnreadText(reason); });
  emscripten::function(
      "entryChangeWords",
      +[](const std::string& change) { return std::string(calc::EntryChangeWords(change)); });
  emscripten::function(
      "listNotKeptText", +[] { return std::string(calc::ListNotKeptText()); });
  emscripten::function("listPageText", &ListPageText);
  emscripten::function("listImportedText", &ListImportedText);
  emscripten::function("replaceListQuestion", &ReplaceListQuestion);
  emscripten::function("listFileUnreadText", &ListFileUnreadText);
  emscripten::function("listFileProblemText", &ListFileProblemText);
  emscripten::function("listFileTooLargeText", &ListFileTooLargeText);
}
