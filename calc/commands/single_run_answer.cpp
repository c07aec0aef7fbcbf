/*
 * Builds the run's whole answer in one string, writes it checked and flushed, then returns the
 * exit status RunStatus gives for the result.
 */
#include "calc/commands/single_run_answer.h"

#include <string>

#include "application/checked_output.h"
#include "calc/run_status.h"

namespace calc {

int Answer(const RunResult& result, const RunLabel& label, OutputFormat format, bool explain,
           std::ostream& out, std::ostream& err, bool with_fit) {
  std::string text;
  switch (format) {
    case OutputFormat::kText:
      AppendTextAnswer(text, result, explain);
      break;
    case OutputFormat::kCsv:
      // A CSV answer gets its header line before its one record, so the output stands as a whole
      // CSV file.
      AppendCsvHeader(text, explain, with_fit);
      AppendCsvRecord(text, label.id, result, explain, with_fit);
      break;
    case OutputFormat::kJson:
      AppendJsonRecord(text, label, result, explain);
      break;
  }
  WriteText(out, text);
  FinishOutput(out);
  return RunStatus(result, err);
}

}  // namespace calc
