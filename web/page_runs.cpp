/*
 * Turns the page's field texts into one run of the calc code and packs the result for the page.
 * RunConductorFields and RunCableFields build the rows, evaluate them into a calc::RunResult and
 * hand it to Answered, which copies the outcome, JSON record, answer lines and fit, and maps a row
 * fault to the page's field name. For cables, an inside size is read first; if it cannot be used,
 * the run fails there and the fault names an inside field with row -1. CableListOf and CheckEntry
 * rebuild a sizing::CableList from kept entries to check a new entry against the others.
 */
#include "web/page_runs.h"

#include <optional>

#include "sizing/cable_size.h"
#include "sizing/conductor_table.h"
#include "sizing/decimal_separator.h"
#include "sizing/errors.h"
#include "sizing/number_text.h"
#include "sizing/wireway_fit.h"

namespace web {
namespace {

// A conductor row has one field on the page, its count (the factor lines are the
// table's); a cable row its size and its number.
std::string_view FieldName(calc::Mode mode, sizing::RowField field) {
  if (mode == calc::Mode::kConductors) return "count";
  // Any field other than kAmount reports as "size".
  return field == sizing::RowField::kAmount ? "number" : "size";
}

PageRun Answered(const calc::RunResult& result, const calc::RunLabel& label) {
  PageRun page;
  page.outcome = result.outcome;
  // Only a failed run whose fault lies in a row names a field; otherwise page.fault keeps row -1
  // and an empty name.
  if (result.outcome == calc::Outcome::kFailed && result.fault.InRow()) {
    page.fault = {result.fault.row, FieldName(result.mode, result.fault.field)};
  }
  calc::AppendJsonRecord(page.json_record, label, result, true);
  calc::AppendAnswerLines(page.answer_lines, result);
  // An empty fits list leaves the fit, its lines and the fill to draw at their defaults; the fill
  // is held as text and read back into a double for drawing.
  if (!result.fit.fits.empty()) {
    page.fit = result.fit;
    calc::AppendFitLines(page.fit_lines, result.fit);
    page.fill_to_draw = static_cast<double>(sizing::TextToReal(result.fit.fill));
  }
  return page;
}

// The size forms' marks, as tubora-calc's rows write them.
constexpr std::string_view kDiameterMark = "d";
constexpr std::string_view kListEntryMark = "@";

// The field of an inside size that cannot be used: the number at fault, or the first
// field of the shape for the size as a whole (its area comes out as 0).
std::string_view InsideFieldAtFault(sizing::InsideShape shape, const sizing::Exception& failure) {
  // Only EInsideSizeError carries a dimension at fault; any other sizing::Exception counts as the
  // whole size.
  const auto* refused = dynamic_cast<const sizing::EInsideSizeError*>(&failure);
  const sizing::InsideDimension dimension =
      refused != nullptr ? refused->DimensionAtFault() : sizing::InsideDimension::kWhole;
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
  // For the whole size, a round shape points at its diameter and any other shape at its width.
  return shape == sizing::InsideShape::kRound ? "inside-diameter" : "inside-width";
}

}  // namespace

std::string SizeText(SizeGivenAs given_as, std::string_view field) {
  // An empty field stays empty so no bare mark is produced; "12" gives "d12" as an outside
  // diameter, "@12" as a list entry and "12" as an area.
  if (field.empty()) return {};
  switch (given_as) {
    case SizeGivenAs::kOutsideDiameter:
      return std::string(kDiameterMark) + std::string(field);
    case SizeGivenAs::kListEntry:
      return std::string(kListEntryMark) + std::string(field);
    case SizeGivenAs::kArea:
      break;
  }
  return std::string(field);
}

std::string SmallCableHint() {
  return "Smaller than any whole insulated cable: a 1 mm² single-core wire is about " +
         sizing::WithDecimalSeparator("2.6") + " mm across, " +
         sizing::WithDecimalSeparator("5.3") + " mm².";
}

bool SmallerThanAnyWholeCable(std::string_view area_text) {
  // A diameter form is never flagged; an area text that fails to read returns false instead of
  // throwing.
  if (sizing::IsDiameterForm(area_text)) return false;
  try {
    return sizing::ReadCableSize(area_text, 0, nullptr).area <
           sizing::Real(kSmallestWholeCableArea);
  } catch (const sizing::Exception&) {
    return false;
  }
}

sizing::CableList CableListOf(std::span<const KeptCable> kept) {
  sizing::CableList list;
  for (const KeptCable& cable : kept) {
    // Kept diameters are stored with a point (see CheckEntry) and converted here before Add.
    list.Add(cable.name, sizing::WithDecimalSeparator(cable.diameter), cable.note);
  }
  return list;
}

EntryCheck CheckEntry(std::span<const KeptCable> others, std::string_view name,
                      std::string_view diameter, std::string_view note) {
  // Only the other entries go into the list, so the name and diameter are compared with theirs
  // alone.
  sizing::CableList list = CableListOf(others);
  EntryCheck check;
  // The name is checked first; a name problem is reported without checking the diameter.
  if (std::string problem = list.NameProblem(name); !problem.empty()) {
    check.problem = std::move(problem);
    check.field = "name";
    return check;
  }
  if (std::string problem = list.Add(name, diameter, note); !problem.empty()) {
    check.problem = std::move(problem);
    check.field = "diameter";
    return check;
  }
  // The kept diameter is rewritten with a point separator, the form CableListOf converts back.
  check.kept = {std::string(name), sizing::WithPointSeparator(diameter), std::string(note)};
  return check;
}

std::string InsideSizeText(const InsideFields& inside) {
  if (inside.shape == sizing::InsideShape::kRound) return inside.diameter;
  // Both halves empty means no inside size; one empty half, such as "40x", is still passed on to
  // be read, while "40" and "60" give "40x60".
  if (inside.width.empty() && inside.height.empty()) return {};
  return inside.width + "x" + inside.height;
}

calc::ConductorRowSet ConductorFieldRows(std::span<const std::string> counts) {
  calc::ConductorRowSet rows{};
  // Stops at the shorter of counts and the table; rows not filled stay value-initialised, which is
  // how an empty field goes uncounted.
  for (std::size_t i = 0; i < counts.size() && i < rows.size(); ++i) {
    if (!counts[i].empty()) rows[i] = {sizing::kConductorSizes[i].caption, counts[i]};
  }
  return rows;
}

PageRun RunConductorFields(std::span<const std::string> counts) {
  calc::RunResult result;
  calc::EvaluateConductors(ConductorFieldRows(counts), true, result);
  // Conductor runs are labelled with wireway kind 0's name.
  return Answered(
      result, {.mode = calc::ModeName(calc::Mode::kConductors), .wireway = calc::WirewayName(0)});
}

std::string_view EvaluateCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind,
                                     const sizing::CableList& list, const InsideFields& inside,
                                     calc::ExplainedRows explained_rows, calc::RunResult& result) {
  std::optional<calc::InsideCheck> check;
  // With no inside size typed, the check is skipped and EvaluateCables gets a null inside pointer.
  if (!InsideSizeText(inside).empty()) {
    try {
      check =
          calc::InsideCheckOf(inside.shape == sizing::InsideShape::kRound
                                  ? sizing::RoundInsideSizeOf(inside.diameter)
                                  : sizing::RectangularInsideSizeOf(inside.width, inside.height));
    } catch (const sizing::Exception& unusable) {
      // Mode and kind are set here because the run ends before EvaluateCables is reached.
      result.mode = calc::Mode::kCables;
      result.wireway_kind = wireway_kind;
      calc::FailRun(result, unusable.Message());
      return InsideFieldAtFault(inside.shape, unusable);
    }
  }
  // size_forms holds a pointer to list; both outlive the EvaluateCables call below.
  const sizing::CableSizeForms size_forms{&list};
  calc::EvaluateCables(rows, wireway_kind, true, result,
                       {.size_forms = &size_forms,
                        .inside = check ? &*check : nullptr,
                        .explained_rows = explained_rows});
  return {};
}

PageRun RunCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind,
                       const sizing::CableList& list, const InsideFields& inside) {
  calc::RunResult result;
  // The page's hint says that a row with an empty field is left out: so does its
  // explanation.
  const std::string_view inside_at_fault = EvaluateCableFields(
      rows, wireway_kind, list, inside, calc::ExplainedRows::kCountedRows, result);
  PageRun page = Answered(result, {.mode = calc::ModeName(calc::Mode::kCables),
                                   .wireway = calc::WirewayName(wireway_kind)});
  // An inside-size fault belongs to no table row, so it replaces any row fault with row -1.
  if (!inside_at_fault.empty()) page.fault = {-1, inside_at_fault};
  return page;
}

}  // namespace web
