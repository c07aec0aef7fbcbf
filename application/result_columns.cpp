/*
 * Defines the twelve columns in output order. Each column has a group that decides when it is
 * shown, a content kind for the workbook cell, and a plain function pointer that reads its text
 * out of a ResultRecord. The lambdas that read a std::string member declare std::string_view as
 * their return type, so they convert to that pointer and return a view instead of a copy.
 * JoinedExplanation builds the one text that the explanation column views.
 */
#include "application/result_columns.h"

#include "application/result_format.h"

namespace calc {
namespace {

using Record = ResultRecord;
constexpr ColumnGroup kAlways = ColumnGroup::kAlways;
constexpr ColumnGroup kFit = ColumnGroup::kFit;
constexpr ColumnContent kNumber = ColumnContent::kNumber;
constexpr ColumnContent kText = ColumnContent::kText;

}  // namespace

// clang-format off
const std::array<ResultColumn, 12> kResultColumns = {{
    {"id", kAlways, ColumnContent::kIdentifier, [](const Record& r) { return r.id; }},
    {"status", kAlways, kText,
     [](const Record& r) { return StatusName(r.result.outcome); }},
    {"total", kAlways, kNumber, [](const Record& r) -> std::string_view { return r.result.total; }},
    {"diameter", kAlways, kNumber,
     [](const Record& r) -> std::string_view { return r.result.diameter; }},
    {"area", kAlways, kNumber, [](const Record& r) -> std::string_view { return r.result.area; }},
    {"message", kAlways, kText,
     [](const Record& r) -> std::string_view { return r.result.message; }},
    {"inside", kFit, kNumber, [](const Record& r) -> std::string_view { return r.result.fit.inside; }},
    {"fill", kFit, kNumber, [](const Record& r) -> std::string_view { return r.result.fit.fill; }},
    {"fits", kFit, kText, [](const Record& r) -> std::string_view { return r.result.fit.fits; }},
    {"room", kFit, kNumber, [](const Record& r) -> std::string_view { return r.result.fit.room; }},
    {"note", kFit, kText, [](const Record& r) -> std::string_view { return r.result.fit.note; }},
    {"explanation", ColumnGroup::kExplanation, kText,
     [](const Record& r) { return r.explanation; }},
}};
// clang-format on

std::string JoinedExplanation(const RunResult& result) {
  std::string joined;
  for (const std::string& line : result.explanation) {
    // A joint is added only once some text has been joined, so none leads the result: ["a", "b"]
    // gives "a; b", and no lines give an empty text.
    if (!joined.empty()) joined += kExplanationJoint;
    joined += line;
  }
  return joined;
}

}  // namespace calc
