/*
 * Writes one run's result as text answer lines, a one-line text record, a CSV header and record,
 * and a JSON object. AppendAnswerLines picks the lines by outcome and mode, and AppendFitLines
 * adds the fit check's lines. The text record folds those same lines into one line with the
 * explanation joint. The CSV functions take their columns from kResultColumns, and the JSON object
 * gets members only for fields the run filled.
 */
#include "application/result_format.h"

#include "application/csv.h"
#include "application/json_text.h"
#include "application/result_columns.h"
#include "application/visible_text.h"
#include "application/whole_number_text.h"
#include "wiring_rules/conductor_table.h"

namespace calc {
namespace {

std::string_view AreaCaption(const RunResult& result) {
  // Conductor runs use the conduit caption; other runs use the caption of their wireway kind, and
  // at() throws std::out_of_range for a kind beyond that table.
  if (result.mode == Mode::kConductors) return sizing::kConduitAreaCaption;
  return sizing::kWirewayKinds.at(static_cast<std::size_t>(result.wireway_kind)).caption;
}

void AppendCaptioned(std::string& out, std::string_view caption, std::string_view text) {
  out += caption;
  out += ": ";
  out += text;
  out += '\n';
}

void AppendJsonMember(std::string& out, std::string_view name, std::string_view text) {
  out += ',';
  AppendJsonString(out, name);
  out += ':';
  AppendJsonString(out, text);
}

}  // namespace

void AppendFitLines(std::string& out, const FitTexts& fit) {
  // An empty fits text means the run had no fit check, so no fit lines are written.
  if (fit.fits.empty()) return;
  AppendCaptioned(out, "Inside area in mm square", fit.inside);
  AppendCaptioned(out, "Fill in % of the inside area",
                  fit.fill + " (limit " + WholeNumberText(fit.fill_limit) + ")");
  out += FitVerdictText(fit);
  out += '\n';
  // A refused cable's note is already in the verdict line, so it is not repeated here.
  if (!fit.cable_refused && !fit.note.empty()) AppendCaptioned(out, "note", fit.note);
}

std::string FitVerdictText(const FitTexts& fit) {
  std::string verdict;
  if (fit.fits == "yes") {
    AppendCaptioned(verdict, "Fits",
                    "yes, room for " + fit.room + " mm square more cable cross-section");
  } else if (fit.cable_refused) {
    AppendCaptioned(verdict, "Fits", "no, " + fit.note);
  } else {
    AppendCaptioned(verdict, "Fits", "no, short by " + fit.short_by + " mm square of inside area");
  }
  // Drops the newline that AppendCaptioned ended with, so the verdict is one line that callers end
  // themselves.
  verdict.pop_back();
  return verdict;
}

std::string_view ModeName(Mode mode) { return mode == Mode::kConductors ? "conductors" : "cables"; }

std::string_view StatusName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kSized:
      return "sized";
    case Outcome::kNothingToSize:
      return "nothing-to-size";
    case Outcome::kCableMethod:
      return "cable-method";
    case Outcome::kFailed:
      // kFailed and any value outside the enum leave the switch and give "failed".
      break;
  }
  return "failed";
}

void AppendAnswerLines(std::string& out, const RunResult& result) {
  switch (result.outcome) {
    // The message goes in as it is; AppendTextRecord handles failed runs itself so that it can
    // pass the message through AppendVisible.
    case Outcome::kFailed:
      out += result.message;
      out += '\n';
      return;
    case Outcome::kCableMethod:
      out += "Conductor total " + result.total + ": no conduit of the table takes more than " +
             WholeNumberText(sizing::kLargestConduitTotal) + ", the cable method applies.\n";
      return;
    case Outcome::kNothingToSize:
      if (result.mode == Mode::kConductors) {
        out += "Conductor total 0: no conductor counted, nothing to size.\n";
      } else {
        out += "Nothing to size: " + std::string(AreaCaption(result)) + " comes out as " +
               result.area + ".\n";
        AppendFitLines(out, result.fit);
      }
      return;
    case Outcome::kSized:
      if (result.mode == Mode::kConductors) {
        AppendCaptioned(out, sizing::kDiameterCaption, result.diameter);
      }
      AppendCaptioned(out, AreaCaption(result), result.area);
      AppendFitLines(out, result.fit);
      return;
  }
}

void AppendTextAnswer(std::string& out, const RunResult& result, bool with_explanation) {
  if (result.outcome == Outcome::kFailed) return;
  if (with_explanation) {
    for (const std::string& line : result.explanation) {
      AppendVisible(out, line);
      out += '\n';
    }
  }
  AppendAnswerLines(out, result);  // numbers and fixed texts only
}

void AppendTextRecord(std::string& out, std::string_view id, const RunResult& result,
                      bool with_explanation) {
  AppendVisible(out, id);
  out += ": ";
  if (with_explanation) {
    for (const std::string& line : result.explanation) {
      AppendVisible(out, line);
      out += kExplanationJoint;
    }
  }
  if (result.outcome == Outcome::kFailed) {
    AppendVisible(out, result.message);
    out += '\n';
    return;
  }
  std::string answer;
  AppendAnswerLines(answer, result);  // numbers and fixed texts only
  // Each non-failed branch of AppendAnswerLines ends with a newline, so dropping the last newline
  // leaves only the inner ones to become joints: "A: 1\nB: 2\n" becomes "A: 1; B: 2".
  answer.pop_back();
  for (std::size_t end = answer.find('\n'); end != std::string::npos; end = answer.find('\n')) {
    answer.replace(end, 1, kExplanationJoint);
  }
  out += answer;
  out += '\n';
}

void AppendCsvHeader(std::string& out, bool with_explanation, bool with_fit) {
  bool first = true;
  for (const ResultColumn& column : kResultColumns) {
    if (!column.Shown(with_explanation, with_fit)) continue;
    if (!first) out += ',';
    // Column names are fixed words and are written without CSV quoting, for the same columns that
    // AppendCsvRecord writes under the same flags.
    out += column.name;
    first = false;
  }
  out += '\n';
}

void AppendCsvRecord(std::string& out, std::string_view id, const RunResult& result,
                     bool with_explanation, bool with_fit) {
  // Kept as a named local because the record only views it, and the explanation column returns
  // that view.
  const std::string explanation = with_explanation ? JoinedExplanation(result) : std::string();
  const ResultRecord record{.id = id, .result = result, .explanation = explanation};
  bool first = true;
  for (const ResultColumn& column : kResultColumns) {
    if (!column.Shown(with_explanation, with_fit)) continue;
    if (!first) out += ',';
    AppendCsvField(out, column.text(record));
    first = false;
  }
  out += '\n';
}

void AppendJsonRecord(std::string& out, const RunLabel& label, const RunResult& result,
                      bool with_explanation) {
  out += '{';
  // AppendJsonMember writes a comma before each member, so the first member is written by hand:
  // the id with its own trailing comma when there is one, and then mode.
  if (label.has_id) {
    AppendJsonString(out, "id");
    out += ':';
    AppendJsonString(out, label.id);
    out += ',';
  }
  AppendJsonString(out, "mode");
  out += ':';
  AppendJsonString(out, label.mode);
  AppendJsonMember(out, "wireway", label.wireway);
  AppendJsonMember(out, "status", StatusName(result.outcome));
  if (!result.total.empty()) AppendJsonMember(out, "total", result.total);
  if (!result.diameter.empty()) {
    AppendJsonMember(out, "diameter_caption", sizing::kDiameterCaption);
    AppendJsonMember(out, "diameter", result.diameter);
  }
  if (!result.area.empty()) {
    AppendJsonMember(out, "area_caption", AreaCaption(result));
    AppendJsonMember(out, "area", result.area);
  }
  // The fit members come as a group, present only when the run had a fit check.
  if (!result.fit.fits.empty()) {
    AppendJsonMember(out, "inside", result.fit.inside);
    AppendJsonMember(out, "fill", result.fit.fill);
    AppendJsonMember(out, "fits", result.fit.fits);
    AppendJsonMember(out, "room", result.fit.room);
    AppendJsonMember(out, "note", result.fit.note);
  }
  if (result.outcome == Outcome::kFailed) AppendJsonMember(out, "message", result.message);
  if (with_explanation) {
    // Whenever explaining is asked for, the array is written, as [] when there are no lines.
    out += ",\"explanation\":[";
    for (std::size_t i = 0; i < result.explanation.size(); ++i) {
      if (i > 0) out += ',';
      AppendJsonString(out, result.explanation[i]);
    }
    out += ']';
  }
  out += "}\n";
}

}  // namespace calc
