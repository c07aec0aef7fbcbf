#include "application/run.h"

#include <cmath>
#include <optional>
#include <utility>

#include "application/ascii_case.h"
#include "application/whole_number_text.h"
#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "wiring_rules/cable_pass.h"
#include "wiring_rules/cable_size.h"
#include "wiring_rules/conduit_headroom.h"
#include "wiring_rules/error_text.h"
#include "wiring_rules/jam_advisory.h"

namespace calc {
namespace {

std::string Shown(std::string_view text) {
  return text.empty() ? std::string("(empty)") : std::string(text);
}

std::string SizeList() {
  std::string list;
  for (std::size_t i = 0; i < sizing::kConductorSizes.size(); ++i) {
    if (i > 0) list += i + 1 == sizing::kConductorSizes.size() ? " or " : ", ";
    list += sizing::kConductorSizes[i].caption;
  }
  return list;
}

// A conductor size by its value, read as the rules read a number, so that "2.50" and
// " 2.5 " name the 2.5 mm² row; none when the text is no number. The table writes its
// captions with ".", as the window's tick boxes show them: a user whose decimal
// separator is another character writes the size with that one (2,5), and "." stays
// valid too.
std::optional<sizing::Real> SizeValue(std::string_view text, sizing::NumberFormat format) {
  try {
    return sizing::TextToReal(sizing::WithDecimalSeparator(text, format), format);
  } catch (const sizing::EConvertError&) {
    return std::nullopt;
  }
}

// The row of the table whose size has that value; the number of rows when none has.
std::size_t TableRowOf(std::string_view size_text, sizing::NumberFormat format) {
  const std::optional<sizing::Real> value = SizeValue(size_text, format);
  std::size_t i = 0;
  while (i < sizing::kConductorSizes.size() &&
         !(value && *value == *SizeValue(sizing::kConductorSizes[i].caption, format))) {
    ++i;
  }
  return i;
}

// Kept with its capacity, as the result's strings are.
void ForgetCables(CablesInside& kept) {
  kept.inside = {};
  kept.cables.clear();
  kept.too_many = false;
}

void Clear(RunResult& result, Mode mode, int wireway_kind) {
  result.mode = mode;
  result.wireway_kind = wireway_kind;
  result.outcome = Outcome::kSized;
  result.total.clear();
  result.diameter.clear();
  result.area.clear();
  result.message.clear();
  result.fault = {};
  result.explanation.clear();
  // Kept with their capacity: a schedule fills them anew for every run.
  result.fit.inside.clear();
  result.fit.fill.clear();
  result.fit.fits.clear();
  result.fit.room.clear();
  result.fit.short_by.clear();
  result.fit.fill_limit = 0;
  result.fit.note.clear();
  result.fit.cable_refused = false;
  ForgetCables(result.cables_inside);
  result.entry_at_fault = EntryAtFault::kNone;
  result.inside_at_fault = sizing::InsideDimension::kWhole;
}

void FailRun(RunResult& result, const sizing::Exception& failure) {
  FailRun(result, failure.Message());
  result.fault = failure.AtFault();
}

// A request whose inside size cannot be used: no row is read.
void FailOnInsideSize(RunResult& result, const sizing::Exception& unusable) {
  FailRun(result, unusable.Message());
  result.entry_at_fault = EntryAtFault::kInsideSize;
  const auto* refused = dynamic_cast<const sizing::EInsideSizeError*>(&unusable);
  if (refused != nullptr) result.inside_at_fault = refused->DimensionAtFault();
}

void EvaluateConductorRequest(const RunRequest& request, RunResult& result) {
  ConductorRowSet rows;
  try {
    rows = ConductorRowsOf(request.rows, request.number_format);
  } catch (const EntryError& wrong_entry) {
    Clear(result, Mode::kConductors, 0);
    FailRun(result, wrong_entry.what());
    result.entry_at_fault = EntryAtFault::kRows;
    return;
  }
  EvaluateConductors(rows, request.explain, request.number_format, result);
}

void EvaluateCableRows(const RunRequest& request, const InsideCheck* inside, RunResult& result) {
  EvaluateCables(request.rows, request.wireway_kind, request.explain, request.number_format, result,
                 {.size_forms = request.size_forms,
                  .inside = inside,
                  .explained_rows = request.explained_rows});
}

// The inside size as given made into a check first: one that cannot be used fails the
// run before any row is read. Apart from the common case, a check made ready or none,
// which a schedule takes for every line.
[[gnu::noinline]] void EvaluateCablesAgainstInsideGiven(const RunRequest& request,
                                                        RunResult& result) {
  InsideCheck inside;
  try {
    inside = InsideCheckOf(request.inside, request.number_format);
  } catch (const sizing::Exception& unusable) {
    Clear(result, Mode::kCables, request.wireway_kind);
    FailOnInsideSize(result, unusable);
    return;
  }
  EvaluateCableRows(request, &inside, result);
}

// Each ticked row with the running total after it, by the sum itself over the rows up
// to that one, then the total against the diameter table.
void ExplainConductors(const ConductorRowSet& rows, sizing::ConductorTotal total,
                       sizing::NumberFormat format, std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].size.empty()) continue;
    const sizing::ConductorTotal running_total =
        sizing::SumConductors(std::span(rows).first(i + 1));
    lines.push_back("size " +
                    sizing::WithDecimalSeparator(sizing::kConductorSizes[i].caption, format) +
                    ": count " + Shown(rows[i].amount) + " x factor " +
                    std::string(sizing::kConductorSizes[i].factor_line) + ", running total " +
                    WholeNumberText(running_total));
  }
  const std::string total_text = "conductor total " + WholeNumberText(total);
  if (total == 0) {
    lines.push_back(total_text + ": no conductor counted");
  } else if (total > sizing::kLargestConduitTotal) {
    lines.push_back(total_text + ": above " + WholeNumberText(sizing::kLargestConduitTotal) +
                    ", the most the largest conduit of the table takes");
  } else {
    const sizing::ConduitHeadroom headroom = sizing::ConduitHeadroomOf(total);
    const std::string diameter = sizing::IntegerToText(headroom.diameter_mm);
    const std::string bound = WholeNumberText(headroom.largest_total);
    lines.push_back(total_text + ": a conduit of " + diameter + " mm takes totals up to " + bound);
    lines.push_back(
        "a " + diameter + " mm conduit takes totals up to " + bound + ": " +
        (headroom.spare == 0 ? "no spare" : WholeNumberText(headroom.spare) + " to spare") + "; " +
        (headroom.next_diameter_mm == 0
             ? std::string("no conduit of the table takes more")
             : sizing::IntegerToText(headroom.next_diameter_mm) + " mm takes up to " +
                   WholeNumberText(headroom.next_largest_total)));
  }
}

// How a row's size came about: the text as given, or for the diameter forms the
// diameter (and list entry) and the area it gave.
std::string SizeShown(std::string_view size_text, int row, bool added,
                      const sizing::CableSizeForms* size_forms, sizing::NumberFormat format) {
  if (!added || size_forms == nullptr || !sizing::IsDiameterForm(size_text)) {
    return "size " + Shown(size_text);
  }
  const sizing::CableSize size = sizing::ReadCableSize(size_text, row, size_forms->list, format);
  std::string shown;
  if (size.entry != nullptr) shown = size.entry->name + ", ";
  return shown + "outside diameter " + sizing::RealToText(size.diameter, format) + " mm, size " +
         sizing::RealToText(size.area, format);
}

// Each row with the running total after it, as the sum reported it while adding the
// rows (a row the sum skips leaves the total as it was, and is listed only when every
// row is), then the division by the fill percentage. One sum over the rows: a schedule
// line may hold a quarter of a million.
void ExplainCables(const sizing::CableRows& rows, ExplainedRows shown,
                   std::span<const std::pair<int, double>> totals_after_rows, int wireway_kind,
                   double total, double area, const sizing::CableSizeForms* size_forms,
                   sizing::NumberFormat format, std::vector<std::string>& lines) {
  double running_total = sizing::SumCables(std::span<const sizing::RowTexts>(), format);
  auto next_added = totals_after_rows.begin();
  for (int j = 0; j < rows.Count(); ++j) {
    const bool added = next_added != totals_after_rows.end() && next_added->first == j;
    if (added) {
      running_total = next_added->second;
      ++next_added;
    } else if (shown == ExplainedRows::kCountedRows) {
      continue;
    }
    lines.push_back("row " + WholeNumberText(j + 1) + ": " +
                    SizeShown(rows.SizeText(j), j, added, size_forms, format) + " x number " +
                    Shown(rows.NumberText(j)) + ", running total " +
                    sizing::RealToText(running_total, format));
  }
  const sizing::WirewayKind& kind = sizing::kWirewayKinds[static_cast<std::size_t>(wireway_kind)];
  lines.push_back("cable total " + sizing::RealToText(total, format) + " / " +
                  WholeNumberText(kind.fill_percentage) + " (fill percentage of " +
                  WirewayName(wireway_kind) +
                  ") x 100, truncated to two decimals: " + sizing::RealToText(area, format));
}

// The first row whose cables cannot pass the inside, as the sum met it.
struct RefusedCable {
  int row = -1;  // from 0; -1: none
  sizing::RoundCable cable;
};

// Pulling advice for the cables kept for the drawing; only three of one size get any.
std::string AdviceFor(const CablesInside& kept, sizing::NumberFormat format) {
  if (kept.cables.size() != 3) return {};
  const std::array<sizing::Real, 3> diameters = {kept.cables[0].diameter, kept.cables[1].diameter,
                                                 kept.cables[2].diameter};
  return sizing::JamAdvisory(kept.inside, diameters, format);
}

void CheckFit(const InsideCheck& inside, double total, double area, int wireway_kind,
              const RefusedCable& refused, sizing::NumberFormat format, RunResult& result) {
  const int fill_limit =
      sizing::kWirewayKinds[static_cast<std::size_t>(wireway_kind)].fill_percentage;
  const sizing::WirewayFit fit = sizing::CheckFit(inside.prepared, total, area, fill_limit);
  result.fit.inside = inside.inside_text;
  result.fit.fill = sizing::RealToText(fit.fill, format);
  result.fit.fits = fit.fits ? "yes" : "no";
  result.fit.room = sizing::RealToText(fit.RoomOrShortfall(), format);
  // A shortfall is a whole hundredth at least: the room shows it after a minus sign.
  if (!fit.fits) result.fit.short_by.assign(result.fit.room, 1);
  result.fit.fill_limit = fill_limit;
  result.cables_inside.inside = inside.size;
  if (refused.row >= 0) {
    // No area makes room for a cable wider than the way in.
    result.fit.fits = "no";
    result.fit.cable_refused = true;
    result.fit.note = "row " + WholeNumberText(refused.row + 1) + ": " +
                      sizing::NotPassingWords(inside.size, refused.cable, format);
  } else {
    result.fit.note = AdviceFor(result.cables_inside, format);
  }
}

// How many cables a row's number gives, at most `most`; more than `most`: `most` + 1.
std::size_t CableCount(sizing::Real number, std::size_t most) {
  if (!(number > 0.0)) return 0;
  if (number > static_cast<double>(most)) return most + 1;
  const sizing::Real whole = sizing::WholePart(number);
  return static_cast<std::size_t>(static_cast<double>(whole)) + (whole < number ? 1 : 0);
}

// The cables of a row added to those a drawing of the run needs.
void KeepCables(const sizing::AddedCableRow& added, const sizing::RoundCable& cable,
                CablesInside& kept) {
  if (kept.too_many) return;
  const std::size_t room = kMostCablesDrawn - kept.cables.size();
  const std::size_t count = CableCount(added.number, room);
  if (count > room) {
    kept.cables.clear();
    kept.too_many = true;
    return;
  }
  kept.cables.insert(kept.cables.end(), count, {sizing::CableDiameter(cable), added.row + 1});
}

// Finds the first row after which a cable run is out of range: the overflow of a
// later row's product or running total, or of the area, is placed there. The area of
// a running total is tried only when the rules cannot vouch for it in advance.
class AreaRangeWatch {
 public:
  explicit AreaRangeWatch(int wireway_kind)
      : wireway_kind_(wireway_kind),
        largest_safe_total_(sizing::LargestTotalSurelyInRange(wireway_kind)) {}

  void Watch(int row, double running_total) {
    if (first_row_out_.InRow() || std::fabs(running_total) <= largest_safe_total_) return;
    try {
      sizing::WirewayArea(running_total, wireway_kind_);
    } catch (const sizing::EOverflow&) {
      first_row_out_ = {row, sizing::RowField::kSize};
    }
  }

  // The place of an overflow raised at `raised` (in no row when the area overflowed).
  sizing::FieldAtFault FirstOutOfRange(sizing::FieldAtFault raised) const {
    return first_row_out_.InRow() ? first_row_out_ : raised;
  }

 private:
  int wireway_kind_;
  double largest_safe_total_;
  sizing::FieldAtFault first_row_out_;
};

// What a cable run looks at in each row as the sum adds it.
struct RowWatch {
  AreaRangeWatch& area_range;
  std::vector<std::pair<int, double>>* kept_totals;  // explaining only
  const InsideCheck* inside;                         // checked against an inside size only
  CablesInside& kept_cables;                         // with an inside size
  RefusedCable refused = {};                         // with an inside size

  void Added(const sizing::AddedCableRow& added) {
    area_range.Watch(added.row, added.running_total);
    if (kept_totals) kept_totals->emplace_back(added.row, added.running_total);
    if (inside == nullptr) return;
    const sizing::RoundCable cable = sizing::RoundCableOf(added.size);
    // A row of no cable, or of a size that is no cable, has nothing to pass or draw.
    if (!(cable.size > 0.0) || !(added.number > 0.0)) return;
    if (refused.row < 0 && !sizing::CablePasses(inside->size, cable)) refused = {added.row, cable};
    KeepCables(added, cable, kept_cables);
  }
};

}  // namespace

ConductorRowSet ConductorRowsOf(std::span<const sizing::RowTexts> entries,
                                sizing::NumberFormat format) {
  ConductorRowSet rows{};
  for (const sizing::RowTexts& entry : entries) {
    const std::size_t i = TableRowOf(entry.size, format);
    if (i == rows.size()) {
      throw EntryError("Unknown conductor size '" + std::string(entry.size) + "': the sizes are " +
                       SizeList());
    }
    if (!rows[i].size.empty()) {
      throw EntryError("Conductor size '" + std::string(entry.size) + "' is given twice");
    }
    rows[i] = {sizing::kConductorSizes[i].caption, entry.amount};
  }
  return rows;
}

InsideCheck InsideCheckOf(const sizing::InsideSize& size, sizing::NumberFormat format) {
  const sizing::PreparedInside prepared = sizing::PrepareInside(size);
  return {size, prepared, sizing::RealToText(prepared.shown, format)};
}

InsideSizeGiven InsideSizeGiven::OfText(std::string_view text) {
  if (text.empty()) return {};
  return {.form = Form::kText, .text = text};
}

InsideSizeGiven InsideSizeGiven::OfFields(sizing::InsideShape shape, std::string_view diameter,
                                          std::string_view width, std::string_view height) {
  if (shape == sizing::InsideShape::kRound) {
    if (diameter.empty()) return {};
    return {.form = Form::kRoundField, .text = diameter};
  }
  if (width.empty() && height.empty()) return {};
  return {.form = Form::kRectangularFields, .width = width, .height = height};
}

std::string InsideSizeGiven::Shown() const {
  if (form != Form::kRectangularFields) return std::string(text);
  return std::string(width) + "x" + std::string(height);
}

InsideCheck InsideCheckOf(const InsideSizeGiven& size, sizing::NumberFormat format) {
  switch (size.form) {
    case InsideSizeGiven::Form::kRoundField:
      return InsideCheckOf(sizing::RoundInsideSizeOf(size.text, format), format);
    case InsideSizeGiven::Form::kRectangularFields:
      return InsideCheckOf(sizing::RectangularInsideSizeOf(size.width, size.height, format),
                           format);
    case InsideSizeGiven::Form::kText:
    case InsideSizeGiven::Form::kNone:
      break;
  }
  return InsideCheckOf(sizing::InsideSizeOf(size.text, format), format);
}

void FailRun(RunResult& result, std::string_view message) {
  Clear(result, result.mode, result.wireway_kind);
  result.outcome = Outcome::kFailed;
  result.message = sizing::FailureMessageText(message);
}

int WirewayKindOf(std::string_view name) {
  for (std::size_t kind = 0; kind < sizing::kWirewayKinds.size(); ++kind) {
    if (EqualIgnoringAsciiCase(name, sizing::kWirewayKinds[kind].item))
      return static_cast<int>(kind);
  }
  return -1;
}

std::string WirewayName(int kind) {
  std::string name(sizing::kWirewayKinds.at(static_cast<std::size_t>(kind)).item);
  for (char& c : name) c = LowerAscii(c);
  return name;
}

std::vector<std::string> WirewayNames() {
  std::vector<std::string> names;
  for (std::size_t kind = 0; kind < sizing::kWirewayKinds.size(); ++kind) {
    names.push_back(WirewayName(static_cast<int>(kind)));
  }
  return names;
}

void Evaluate(const RunRequest& request, RunResult& result) {
  if (request.mode == Mode::kConductors) {
    EvaluateConductorRequest(request, result);
  } else if (request.inside_ready == nullptr && request.inside.Given()) {
    EvaluateCablesAgainstInsideGiven(request, result);
  } else {
    EvaluateCableRows(request, request.inside_ready, result);
  }
}

void EvaluateConductors(const ConductorRowSet& rows, bool explain, sizing::NumberFormat format,
                        RunResult& result) {
  Clear(result, Mode::kConductors, 0);
  try {
    const sizing::ConductorTotal total = sizing::SumConductors(rows);
    result.total = WholeNumberText(total);
    if (explain) ExplainConductors(rows, total, format, result.explanation);
    if (total == 0) {
      result.outcome = Outcome::kNothingToSize;
    } else if (total > sizing::kLargestConduitTotal) {
      result.outcome = Outcome::kCableMethod;
    } else {
      const sizing::Integer diameter = sizing::ConduitDiameter(total);
      result.diameter = sizing::IntegerToText(diameter);
      result.area = sizing::RealToText(sizing::ConduitArea(diameter), format);
    }
  } catch (const sizing::Exception& failure) {
    FailRun(result, failure);
  }
}

void EvaluateCables(std::span<const sizing::RowTexts> rows, int wireway_kind, bool explain,
                    sizing::NumberFormat format, RunResult& result,
                    const CableRunOptions& options) {
  EvaluateCables(sizing::PlainRows(rows), wireway_kind, explain, format, result, options);
}

void EvaluateCables(const sizing::CableRows& rows, int wireway_kind, bool explain,
                    sizing::NumberFormat format, RunResult& result,
                    const CableRunOptions& options) {
  Clear(result, Mode::kCables, wireway_kind);
  AreaRangeWatch area_range(wireway_kind);
  std::vector<std::pair<int, double>> totals_after_rows;
  RowWatch watch{.area_range = area_range,
                 .kept_totals = explain ? &totals_after_rows : nullptr,
                 .inside = options.inside,
                 .kept_cables = result.cables_inside};
  try {
    // One pointer captured: the sum's std::function keeps it without allocating.
    const double total = sizing::SumCables(
        rows, format, [&watch](const sizing::AddedCableRow& added) { watch.Added(added); },
        options.size_forms);
    const double area = sizing::WirewayArea(total, wireway_kind);
    if (options.inside != nullptr) {
      CheckFit(*options.inside, total, area, wireway_kind, watch.refused, format, result);
    }
    result.total = sizing::RealToText(total, format);
    result.area = sizing::RealToText(area, format);
    if (explain) {
      ExplainCables(rows, options.explained_rows, totals_after_rows, wireway_kind, total, area,
                    options.size_forms, format, result.explanation);
    }
    if (!sizing::WirewayAreaShown(area)) {
      result.outcome = Outcome::kNothingToSize;
      ForgetCables(result.cables_inside);
    }
  } catch (const sizing::EOverflow& failure) {
    FailRun(result, failure);
    result.fault = area_range.FirstOutOfRange(failure.AtFault());
  } catch (const sizing::Exception& failure) {
    FailRun(result, failure);
  }
}

}  // namespace calc
