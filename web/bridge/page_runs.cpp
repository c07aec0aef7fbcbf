/*
 * Turns the page's field texts into tubora-calc run requests, evaluates them and shapes each
 * result for the page. RunConductorFields and RunCableFields build a request with the *Request
 * helpers, call calc::Evaluate, then hand the result to Answered, which picks the field a fault
 * goes beside, appends the JSON record and answer lines, and adds fit texts and a drawing when
 * there are any. The cable list helpers read kept diameters, stored with a point, in the page's
 * format.
 */
#include "web/bridge/page_runs.h"

#include "application/run_drawing.h"
#include "application/sheet_drawing.h"
#include "numbers/errors.h"
#include "numbers/number_text.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/conductor_table.h"
#include "wiring_rules/wireway_fit.h"

namespace web {
namespace {

// A conductor row has one field on the page, its count (the factor lines are the
// table's); a cable row its size and its number.
std::string_view FieldName(calc::Mode mode, sizing::RowField field) {
  // Conductor runs ignore `field`: whatever part of the row failed, the message goes beside its
  // count.
  if (mode == calc::Mode::kConductors) return "count";
  return field == sizing::RowField::kAmount ? "number" : "size";
}

// The field of an inside size that cannot be used: the number at fault, or the first
// field of the shape for the size as a whole (its area comes out as 0).
std::string_view InsideFieldAtFault(sizing::InsideShape shape, sizing::InsideDimension dimension) {
  switch (dimension) {
    case sizing::InsideDimension::kHeight:
      return "inside-height";
    case sizing::InsideDimension::kWidth:
      return "inside-width";
    case sizing::InsideDimension::kDiameter:
      return "inside-diameter";
    case sizing::InsideDimension::kWhole:
      break;
  }
  // Reached for kWhole: a round size's only field is its diameter, a rectangular one's first is
  // its width.
  return shape == sizing::InsideShape::kRound ? "inside-diameter" : "inside-width";
}

// The drawing of a cable run checked against an inside size, its words in the format;
// `rows` those the run was evaluated with, for the legend.
std::optional<PageDrawing> DrawingOnPage(const calc::RunResult& result,
                                         std::span<const sizing::RowTexts> rows,
                                         sizing::NumberFormat format) {
  const std::optional<calc::RunDrawing> drawing = calc::DrawingOf(result);
  // Runs that calc::DrawingOf cannot draw leave PageRun::drawing empty.
  if (!drawing) return std::nullopt;
  const sizing::CablePlacement& placement = drawing->placement;
  PageDrawing page;
  page.svg = sizing::CableDrawingSvg(drawing->inside, placement.placed, format);
  page.words = calc::DrawingWords(placement.placed.size(), drawing->inside, result.wireway_kind,
                                  result.fit.fill, format);
  if (!placement.not_placed.empty()) {
    page.not_placed = sizing::NotPlacedWords(placement.not_placed.size());
  }
  page.legend = calc::DrawingLegend(placement, rows);
  return page;
}

// `format`: the run's. `shape`: that of the inside size's fields, for a failure in them.
// `rows`: a cable run's rows as evaluated.
PageRun Answered(const calc::RunResult& result, const calc::RunLabel& label,
                 sizing::NumberFormat format,
                 sizing::InsideShape shape = sizing::InsideShape::kRound,
                 std::span<const sizing::RowTexts> rows = {}) {
  PageRun page;
  page.outcome = result.outcome;
  if (result.outcome == calc::Outcome::kFailed && result.fault.InRow()) {
    page.fault = {result.fault.row, FieldName(result.mode, result.fault.field)};
  }
  // Checked after the row fault, so an inside-size fault overwrites it; row -1 marks a field
  // outside the table.
  if (result.entry_at_fault == calc::EntryAtFault::kInsideSize) {
    page.fault = {-1, InsideFieldAtFault(shape, result.inside_at_fault)};
  }
  calc::AppendJsonRecord(page.json_record, label, result, true);
  calc::AppendAnswerLines(page.answer_lines, result);
  if (!result.fit.fits.empty()) {
    page.fit = result.fit;
    calc::AppendFitLines(page.fit_lines, result.fit);
    // The fill is text in the run's format, so it is read back in that same format and narrowed to
    // double only for drawing the gauge.
    page.fill_to_draw = static_cast<double>(sizing::TextToReal(result.fit.fill, format));
  }
  page.drawing = DrawingOnPage(result, rows, format);
  // A sized conductor run never gets a drawing and says why; otherwise a run with too many cables
  // gets the limit text built from kMostCablesDrawn.
  if (result.mode == calc::Mode::kConductors && result.outcome == calc::Outcome::kSized) {
    page.not_drawn = calc::kConductorsNotDrawn;
  } else if (calc::TooManyCablesToDraw(result)) {
    page.not_drawn = calc::TooManyCablesText(calc::kMostCablesDrawn);
  }
  return page;
}

// The size forms' marks, as tubora-calc's rows write them.
constexpr std::string_view kDiameterMark = "d";
constexpr std::string_view kListEntryMark = "@";

}  // namespace

std::string SizeText(SizeGivenAs given_as, std::string_view field) {
  if (field.empty()) return {};
  switch (given_as) {
    case SizeGivenAs::kOutsideDiameter:
      // The field is not rewritten: an outside diameter typed "17,02" becomes "d17,02", left for
      // the rules to read in the format.
      return std::string(kDiameterMark) + std::string(field);
    case SizeGivenAs::kListEntry:
      return std::string(kListEntryMark) + std::string(field);
    case SizeGivenAs::kArea:
      break;
  }
  return std::string(field);
}

std::string SmallCableHint(sizing::NumberFormat format) {
  // The figures are fixed texts with a point, rewritten with the format's separator so the hint
  // matches what the user types.
  return "Smaller than any whole insulated cable: a 1 mm² single-core wire is about " +
         sizing::WithDecimalSeparator("2.6", format) + " mm across, " +
         sizing::WithDecimalSeparator("5.3", format) + " mm².";
}

bool SmallerThanAnyWholeCable(std::string_view area_text, sizing::NumberFormat format) {
  // A diameter form is never taken as an area, so it never gets the hint.
  if (sizing::IsDiameterForm(area_text)) return false;
  // The text is read as the rules would; one that fails to read throws sizing::Exception and
  // counts as not small.
  try {
    return sizing::ReadCableSize(area_text, 0, nullptr, format).area <
           sizing::Real(kSmallestWholeCableArea);
  } catch (const sizing::Exception&) {
    return false;
  }
}

sizing::CableList CableListOf(std::span<const KeptCable> kept, sizing::NumberFormat format) {
  sizing::CableList list;
  for (const KeptCable& cable : kept) {
    // Add's problem text is dropped, so a refused entry is simply absent from the list.
    list.Add(cable.name, sizing::WithDecimalSeparator(cable.diameter, format), cable.note, format);
  }
  return list;
}

std::string KeptListProblem(std::span<const KeptCable> kept, sizing::NumberFormat format) {
  sizing::CableList list;
  for (std::size_t entry = 0; entry < kept.size(); ++entry) {
    const KeptCable& cable = kept[entry];
    std::string problem = list.Add(cable.name, sizing::WithDecimalSeparator(cable.diameter, format),
                                   cable.note, format);
    // A fresh list checks each entry against those before it and stops at the first refusal; the
    // third entry (index 2) gives "entry 3: " and its reason.
    if (!problem.empty()) return "entry " + std::to_string(entry + 1) + ": " + problem;
  }
  return {};
}

EntryCheck CheckEntry(sizing::CableList& others, std::string_view name, std::string_view diameter,
                      std::string_view note, sizing::NumberFormat format) {
  EntryCheck check;
  // The name is checked on its own first so that a name problem is reported beside the name field,
  // not the diameter.
  if (std::string problem = others.NameProblem(name); !problem.empty()) {
    check.problem = std::move(problem);
    check.field = "name";
    return check;
  }
  // A problem from Add goes beside the diameter; when there is none the entry is already in
  // `others`, so the caller's list grows.
  if (std::string problem = others.Add(name, diameter, note, format); !problem.empty()) {
    check.problem = std::move(problem);
    check.field = "diameter";
    return check;
  }
  // The kept diameter is rewritten with a point so it reads alike under any later separator:
  // "17,02" typed under a comma format is kept as "17.02".
  check.kept = {std::string(name), sizing::WithPointSeparator(diameter, format), std::string(note)};
  return check;
}

calc::InsideSizeGiven InsideSizeGivenOf(const InsideFields& inside) {
  return calc::InsideSizeGiven::OfFields(inside.shape, inside.diameter, inside.width,
                                         inside.height);
}

std::vector<sizing::RowTexts> ConductorFieldEntries(std::span<const std::string> counts) {
  std::vector<sizing::RowTexts> entries;
  // Counts match the table by index: with counts {"", "3"} only the second size's caption gets a
  // row, with count "3".
  for (std::size_t i = 0; i < counts.size() && i < sizing::kConductorSizes.size(); ++i) {
    if (!counts[i].empty()) entries.push_back({sizing::kConductorSizes[i].caption, counts[i]});
  }
  return entries;
}

calc::RunRequest ConductorFieldsRequest(std::span<const sizing::RowTexts> entries,
                                        sizing::NumberFormat format) {
  return {
      .mode = calc::Mode::kConductors, .rows = entries, .number_format = format, .explain = true};
}

calc::RunRequest CableFieldsRequest(std::span<const sizing::RowTexts> rows, int wireway_kind,
                                    const sizing::CableSizeForms& size_forms,
                                    const InsideFields& inside, sizing::NumberFormat format) {
  // The rows span and the size_forms pointer refer to the caller's objects, so both must outlive
  // the request and its evaluation.
  return {.mode = calc::Mode::kCables,
          .wireway_kind = wireway_kind,
          .inside = InsideSizeGivenOf(inside),
          .rows = rows,
          .size_forms = &size_forms,
          .number_format = format,
          .explain = true,
          .explained_rows = calc::ExplainedRows::kCountedRows};
}

PageRun RunConductorFields(std::span<const std::string> counts, sizing::NumberFormat format) {
  const std::vector<sizing::RowTexts> entries = ConductorFieldEntries(counts);
  calc::RunResult result;
  calc::Evaluate(ConductorFieldsRequest(entries, format), result);
  return Answered(
      result, {.mode = calc::ModeName(calc::Mode::kConductors), .wireway = calc::WirewayName(0)},
      format);
}

PageRun RunCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind,
                       const sizing::CableList& list, const InsideFields& inside,
                       sizing::NumberFormat format) {
  const sizing::CableSizeForms size_forms{&list};
  calc::RunResult result;
  calc::Evaluate(CableFieldsRequest(rows, wireway_kind, size_forms, inside, format), result);
  // The inside shape and the rows go along so an inside fault lands on the right field and the
  // drawing has its legend rows.
  return Answered(
      result,
      {.mode = calc::ModeName(calc::Mode::kCables), .wireway = calc::WirewayName(wireway_kind)},
      format, inside.shape, rows);
}

}  // namespace web
