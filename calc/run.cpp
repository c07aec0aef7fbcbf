/*
 * Evaluates one sizing run into a RunResult, in conductor or cable mode, and on request adds lines
 * on how the answer came about. ConductorRowsOf places the user's size and count pairs into a row
 * set laid out like sizing::kConductorSizes. EvaluateConductors sums those rows and picks a
 * conduit from the diameter table, while EvaluateCables sums the cable rows and divides by the
 * wireway's fill percentage. Each evaluation first clears the result, so a reused result keeps
 * nothing of the last run, and each turns a sizing::Exception into a failed outcome through
 * FailRun.
 */
#include "calc/run.h"

#include "calc/ascii_case.h"
#include "calc/decimal_text.h"
#include "sizing/error_text.h"
#include "sizing/errors.h"
#include "sizing/number_text.h"

namespace calc {
namespace {

// Stands in for an empty text so that an explanation line never shows a gap where a count or size
// was left blank.
std::string Shown(std::string_view text) {
  return text.empty() ? std::string("(empty)") : std::string(text);
}

std::string SizeList() {
  std::string list;
  for (std::size_t i = 0; i < sizing::kConductorSizes.size(); ++i) {
    // A separator goes before every caption but the first: ", " between and " or " before the
    // last, so three captions A, B, C give "A, B or C"; a single caption stands alone.
    if (i > 0) list += i + 1 == sizing::kConductorSizes.size() ? " or " : ", ";
    list += sizing::kConductorSizes[i].caption;
  }
  return list;
}

// Puts the result back to a sized outcome with every text and the explanation empty; each
// evaluation then changes only what its case needs.
void Clear(RunResult& result, Mode mode, int wireway_kind) {
  result.mode = mode;
  result.wireway_kind = wireway_kind;
  result.outcome = Outcome::kSized;
  result.total.clear();
  result.diameter.clear();
  result.area.clear();
  result.message.clear();
  result.explanation.clear();
}

// Each ticked row with the running total after it, by the sum itself over the rows up
// to that one, then the total against the diameter table.
void ExplainConductors(const ConductorRowSet& rows, sizing::ConductorTotal total,
                       std::vector<std::string>& lines) {
  // A copy with nothing ticked, ticked again row by row, so that each running total comes from
  // SumConductors itself and agrees with the total it leads up to.
  ConductorRowSet so_far = rows;
  for (auto& row : so_far) row.ticked = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].ticked) continue;
    so_far[i].ticked = true;
    lines.push_back("size " + std::string(sizing::kConductorSizes[i].caption) + ": count " +
                    Shown(rows[i].count_text) + " x factor " + std::string(rows[i].factor_line) +
                    ", running total " + DecimalText(sizing::SumConductors(so_far)));
  }
  const std::string total_text = "conductor total " + DecimalText(total);
  if (total == 0) {
    lines.push_back(total_text + ": no conductor counted");
  } else if (total > sizing::kLargestConduitTotal) {
    lines.push_back(total_text + ": above " + DecimalText(sizing::kLargestConduitTotal) +
                    ", the most the largest conduit of the table takes");
  } else {
    const sizing::Integer diameter = sizing::ConduitDiameter(total);
    // Finds the table's bound for the chosen diameter, to show the largest total that conduit
    // takes.
    for (const sizing::ConduitBound& bound : sizing::kConduitDiameters) {
      if (bound.diameter_mm != diameter) continue;
      lines.push_back(total_text + ": a conduit of " + sizing::IntegerToText(diameter) +
                      " mm takes totals up to " + DecimalText(bound.largest_total));
    }
  }
}

// Each row with the running total after it, by the sum itself over the rows up to that
// one, then the division by the fill percentage.
void ExplainCables(std::span<const sizing::CableRow> rows, int wireway_kind, double total,
                   double area, std::vector<std::string>& lines) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    // rows.first(j + 1) is the prefix up to and including this row, summed afresh by SumCables for
    // each line.
    lines.push_back("row " + DecimalText(j + 1) + ": size " + Shown(rows[j].size_text) +
                    " x number " + Shown(rows[j].number_text) + ", running total " +
                    sizing::RealToText(sizing::SumCables(rows.first(j + 1))));
  }
  const sizing::WirewayKind& kind = sizing::kWirewayKinds[static_cast<std::size_t>(wireway_kind)];
  lines.push_back("cable total " + sizing::RealToText(total) + " / " +
                  DecimalText(kind.fill_percentage) + " (fill percentage of " +
                  WirewayName(wireway_kind) +
                  ") x 100, truncated to two decimals: " + sizing::RealToText(area));
}

}  // namespace

ConductorRowSet ConductorRowsOf(std::span<const RowTexts> entries) {
  ConductorRowSet rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].factor_line = sizing::kConductorSizes[i].factor_line;
  }
  for (const RowTexts& entry : entries) {
    std::size_t i = 0;
    while (i < rows.size() && sizing::kConductorSizes[i].caption != entry.size) ++i;
    if (i == rows.size()) {
      throw EntryError("Unknown conductor size '" + std::string(entry.size) + "': the sizes are " +
                       SizeList());
    }
    if (rows[i].ticked) {
      throw EntryError("Conductor size '" + std::string(entry.size) + "' is given twice");
    }
    rows[i].ticked = true;
    rows[i].count_text = entry.amount;
  }
  return rows;
}

// Keeps the run's mode and wireway kind but drops any total, area or explanation written before
// the failure.
void FailRun(RunResult& result, std::string_view message) {
  Clear(result, result.mode, result.wireway_kind);
  result.outcome = Outcome::kFailed;
  result.message = sizing::FailureMessageText(message);
}

// Index into sizing::kWirewayKinds of the item that matches the name ignoring ASCII case, or -1
// when none does.
int WirewayKindOf(std::string_view name) {
  for (std::size_t kind = 0; kind < sizing::kWirewayKinds.size(); ++kind) {
    if (EqualIgnoringAsciiCase(name, sizing::kWirewayKinds[kind].item))
      return static_cast<int>(kind);
  }
  return -1;
}

std::string WirewayName(int kind) {
  // at() throws std::out_of_range for a kind outside the table, -1 included.
  std::string name(sizing::kWirewayKinds.at(static_cast<std::size_t>(kind)).item);
  for (char& c : name) c = LowerAscii(c);
  return name;
}

// Conductor runs always take wireway kind 0. A zero total means nothing to size; a total above the
// largest conduit's sets only the total, with the cable method as outcome; any other total also
// gets the diameter and its area.
void EvaluateConductors(const ConductorRowSet& rows, bool explain, RunResult& result) {
  Clear(result, Mode::kConductors, 0);
  try {
    const sizing::ConductorTotal total = sizing::SumConductors(rows);
    result.total = DecimalText(total);
    if (explain) ExplainConductors(rows, total, result.explanation);
    if (total == 0) {
      result.outcome = Outcome::kNothingToSize;
    } else if (total > sizing::kLargestConduitTotal) {
      result.outcome = Outcome::kCableMethod;
    } else {
      const sizing::Integer diameter = sizing::ConduitDiameter(total);
      result.diameter = sizing::IntegerToText(diameter);
      result.area = sizing::RealToText(sizing::ConduitArea(diameter));
    }
  } catch (const sizing::Exception& failure) {
    FailRun(result, failure.Message());
  }
}

void EvaluateCables(std::span<const sizing::CableRow> rows, int wireway_kind, bool explain,
                    RunResult& result) {
  Clear(result, Mode::kCables, wireway_kind);
  try {
    const double total = sizing::SumCables(rows);
    const double area = sizing::WirewayArea(total, wireway_kind);
    result.total = sizing::RealToText(total);
    result.area = sizing::RealToText(area);
    if (explain) ExplainCables(rows, wireway_kind, total, area, result.explanation);
    // Total and area are already set; an area that WirewayAreaShown rejects turns the outcome into
    // nothing to size.
    if (!sizing::WirewayAreaShown(area)) result.outcome = Outcome::kNothingToSize;
  } catch (const sizing::Exception& failure) {
    FailRun(result, failure.Message());
  }
}

}  // namespace calc
