#include "web/page_runs.h"

#include <vector>

#include "sizing/conductor_table.h"
#include "sizing/errors.h"
#include "sizing/number_text.h"

namespace web {
namespace {

bool SameFailure(const calc::RunResult& run, const calc::RunResult& failed) {
  return run.outcome == calc::Outcome::kFailed && run.message == failed.message;
}

bool Readable(std::string_view real_text) {
  try {
    sizing::TextToReal(real_text);
    return true;
  } catch (const sizing::Exception&) {
    return false;
  }
}

// The rules name the failing text in their message but not its place. The run over
// the rows up to and including the one at fault is the first that fails in the same
// words, since the rows are read in order.
FieldAtFault ConductorFault(const std::vector<calc::RowTexts>& entries,
                            const std::vector<int>& entry_rows, const calc::RunResult& failed) {
  calc::RunResult run;
  for (std::size_t n = 1; n <= entries.size(); ++n) {
    calc::EvaluateConductors(calc::ConductorRowsOf(std::span(entries).first(n)), false, run);
    if (SameFailure(run, failed)) return {entry_rows[n - 1], "count"};
  }
  return {};
}

// Within the row at fault the size is read first; the number is at fault only when
// the size reads and the number does not. An overflow of the row's product or of the
// running total is shown beside the size, the row's first field.
FieldAtFault CableFault(std::span<const sizing::CableRow> rows, int wireway_kind,
                        const calc::RunResult& failed) {
  calc::RunResult run;
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    calc::EvaluateCables(rows.first(n), wireway_kind, false, run);
    if (!SameFailure(run, failed)) continue;
    const sizing::CableRow& row = rows[n - 1];
    const bool number_at_fault = Readable(row.size_text) && !Readable(row.number_text);
    return {static_cast<int>(n - 1), number_at_fault ? "number" : "size"};
  }
  return {};
}

PageRun Answered(const calc::RunResult& result, const calc::RunLabel& label, FieldAtFault fault) {
  PageRun page{.outcome = result.outcome, .fault = fault};
  calc::AppendJsonRecord(page.json_record, label, result, true);
  calc::AppendAnswerLines(page.answer_lines, result);
  return page;
}

}  // namespace

PageRun RunConductorFields(std::span<const std::string> counts) {
  std::vector<calc::RowTexts> entries;
  std::vector<int> entry_rows;
  for (std::size_t i = 0; i < counts.size() && i < sizing::kConductorSizes.size(); ++i) {
    if (counts[i].empty()) continue;
    entries.push_back({sizing::kConductorSizes[i].caption, counts[i]});
    entry_rows.push_back(static_cast<int>(i));
  }
  calc::RunResult result;
  calc::EvaluateConductors(calc::ConductorRowsOf(entries), true, result);
  const FieldAtFault fault = result.outcome == calc::Outcome::kFailed
                                 ? ConductorFault(entries, entry_rows, result)
                                 : FieldAtFault{};
  return Answered(
      result, {.mode = calc::ModeName(calc::Mode::kConductors), .wireway = calc::WirewayName(0)},
      fault);
}

PageRun RunCableFields(std::span<const sizing::CableRow> rows, int wireway_kind) {
  calc::RunResult result;
  // The page's hint says that a row with an empty field is left out: so does its
  // explanation.
  calc::EvaluateCables(rows, wireway_kind, true, result, calc::ExplainedRows::kCountedRows);
  const FieldAtFault fault = result.outcome == calc::Outcome::kFailed
                                 ? CableFault(rows, wireway_kind, result)
                                 : FieldAtFault{};
  return Answered(
      result,
      {.mode = calc::ModeName(calc::Mode::kCables), .wireway = calc::WirewayName(wireway_kind)},
      fault);
}

}  // namespace web
