// Writing run results: plain text for people, CSV and JSON for programs. Every text
// that comes from the user (identifiers, texts quoted in error messages) is quoted or
// escaped in CSV and JSON so that it cannot break the format.
#pragma once

#include <string>
#include <string_view>

#include "application/run.h"

namespace calc {

enum class OutputFormat { kText, kCsv, kJson };

// How a run is named in JSON output: the mode and wireway as the command or the
// schedule line gave them, and the schedule's identifier.
struct RunLabel {
  bool has_id = false;
  std::string_view id = {};
  std::string_view mode = {};
  std::string_view wireway = {};
};

std::string_view ModeName(Mode mode);          // "conductors", "cables"
std::string_view StatusName(Outcome outcome);  // "sized", "nothing-to-size", ...

// The answer as plain lines, each ending in "\n": the captions with their texts as the
// window shows them, or what happened instead; a failed run gives its error box text.
void AppendAnswerLines(std::string& out, const RunResult& result);

// The fit check's lines among them (inside area, fill, fits with room, shortfall or
// the cable that cannot pass, then the pulling advice as a note when there is any),
// each ending in "\n"; nothing for a run without a check.
void AppendFitLines(std::string& out, const FitTexts& fit);
// The verdict among them, without its "\n": "Fits: yes, room for …".
std::string FitVerdictText(const FitTexts& fit);

// Text output shows user text through AppendVisible (visible_text.h), so that every
// line written is one line and no byte of user text reaches a terminal as a command.

// A single run: with explaining, the explanation lines first; then the answer lines.
// A failed run gives nothing here: its message goes to standard error.
void AppendTextAnswer(std::string& out, const RunResult& result, bool with_explanation);

// One run of a schedule on one line: "id: answer; answer".
void AppendTextRecord(std::string& out, std::string_view id, const RunResult& result,
                      bool with_explanation);

// The header line and one line per run, in the columns of kResultColumns
// (result_columns.h) that the fit check and explaining show.
void AppendCsvHeader(std::string& out, bool with_explanation, bool with_fit = false);
void AppendCsvRecord(std::string& out, std::string_view id, const RunResult& result,
                     bool with_explanation, bool with_fit = false);

// One JSON object on one line, ending in "\n"; a run with a fit check has the members
// inside, fill, fits, room and note after the area.
void AppendJsonRecord(std::string& out, const RunLabel& label, const RunResult& result,
                      bool with_explanation);

}  // namespace calc
