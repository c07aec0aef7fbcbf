// The one table of the columns a schedule's results are written in: their names, which
// runs' answers they show, and what kind of content each holds. The CSV writer and the
// workbook's cells both take their columns from here, so the two never disagree.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "application/run.h"

namespace calc {

// What a column holds, which decides the kind of a workbook's cell: an identifier the
// user typed (always text, never a formula), words of the program (text), or a number
// text written by the number rules.
enum class ColumnContent { kIdentifier, kText, kNumber };

// When a column is written: always, with the fit check, or with explaining.
enum class ColumnGroup { kAlways, kFit, kExplanation };

// One run as the columns see it: its identifier, its result, and its explanation lines
// joined into one text (empty without explaining).
struct ResultRecord {
  std::string_view id;
  const RunResult& result;
  std::string_view explanation;
};

struct ResultColumn {
  std::string_view name;
  ColumnGroup group;
  ColumnContent content;
  std::string_view (*text)(const ResultRecord& record);

  bool Shown(bool with_explanation, bool with_fit) const {
    return group == ColumnGroup::kAlways || (group == ColumnGroup::kFit && with_fit) ||
           (group == ColumnGroup::kExplanation && with_explanation);
  }
};

// id,status,total,diameter,area,message; with the fit check inside,fill,fits,room,note
// (empty for runs without an inside size); when explaining, the explanation last.
extern const std::array<ResultColumn, 12> kResultColumns;

// What joins a run's explanation lines in the explanation column, and a text record's
// parts on its one line.
inline constexpr std::string_view kExplanationJoint = "; ";

// The explanation lines of a run as the explanation column holds them.
std::string JoinedExplanation(const RunResult& result);

}  // namespace calc
