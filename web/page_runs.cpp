#include "web/page_runs.h"

#include "sizing/conductor_table.h"

namespace web {
namespace {

// A conductor row has one field on the page, its count (the factor lines are the
// table's); a cable row its size and its number.
std::string_view FieldName(calc::Mode mode, sizing::RowField field) {
  if (mode == calc::Mode::kConductors) return "count";
  return field == sizing::RowField::kAmount ? "number" : "size";
}

PageRun Answered(const calc::RunResult& result, const calc::RunLabel& label) {
  PageRun page;
  page.outcome = result.outcome;
  if (result.outcome == calc::Outcome::kFailed && result.fault.InRow()) {
    page.fault = {result.fault.row, FieldName(result.mode, result.fault.field)};
  }
  calc::AppendJsonRecord(page.json_record, label, result, true);
  calc::AppendAnswerLines(page.answer_lines, result);
  return page;
}

}  // namespace

PageRun RunConductorFields(std::span<const std::string> counts) {
  // The page's count fields are the table's rows; an empty field is no row in use.
  calc::ConductorRowSet rows{};
  for (std::size_t i = 0; i < counts.size() && i < rows.size(); ++i) {
    if (!counts[i].empty()) rows[i] = {sizing::kConductorSizes[i].caption, counts[i]};
  }
  calc::RunResult result;
  calc::EvaluateConductors(rows, true, result);
  return Answered(
      result, {.mode = calc::ModeName(calc::Mode::kConductors), .wireway = calc::WirewayName(0)});
}

PageRun RunCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind) {
  calc::RunResult result;
  // The page's hint says that a row with an empty field is left out: so does its
  // explanation.
  calc::EvaluateCables(rows, wireway_kind, true, result,
                       {.explained_rows = calc::ExplainedRows::kCountedRows});
  return Answered(result, {.mode = calc::ModeName(calc::Mode::kCables),
                           .wireway = calc::WirewayName(wireway_kind)});
}

}  // namespace web
