// A schedule's results as the cells of a workbook: which cell each column's text
// becomes (blank, text or number), a number's value and the number format that shows
// the text's own digits, and a text as the workbook's XML carries it. The workbook
// library of a front only places these cells; what they hold is decided here, from the
// same columns the CSV is written in (result_columns.h).
#pragma once

#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "application/result_columns.h"
#include "application/schedule.h"
#include "numbers/number_format.h"

namespace calc {

enum class WorkbookCellKind { kBlank, kText, kNumber };

struct WorkbookCell {
  WorkbookCellKind kind = WorkbookCellKind::kBlank;
  // A text cell's text as the workbook's XML carries it (WorkbookText).
  std::string text;
  // A number cell's value, the double nearest the text as the sizing rules read it,
  // and the format code that shows it with the text's digits ("0.00" for 314.15,
  // "0.00000000000000E-00" for 1.23456789012346E15), whatever decimal symbol the
  // spreadsheet program shows it with.
  double value = 0.0;
  std::string number_format;
};

// The cell for a column's text written in `format`. A number text becomes a number cell
// when a spreadsheet can show it as written: at most 15 significant digits, within the
// double range, no negative zero; any other text, and every identifier (even one that
// starts with =, +, - or @), is a text cell. An empty text is a blank cell.
WorkbookCell ResultCell(ColumnContent content, std::string_view text, sizing::NumberFormat format);

// A text as a workbook's string carries it so that every spreadsheet program shows it
// as it was: a literal "_xHHHH_" has its underscore written "_x005F_" (else it would be
// read as an escaped character), U+FFFE and U+FFFF, which XML cannot hold, are escaped
// as "_xFFFE_" and "_xFFFF_", and so is a NUL byte ("_x0000_"); a byte that is not part
// of valid UTF-8 becomes U+FFFD. The other control characters are the writing library's
// to escape.
std::string WorkbookText(std::string_view text);

// Where the rows of a results workbook go, one after the other, the header row first.
class WorkbookRows {
 public:
  virtual ~WorkbookRows() = default;
  virtual void Add(std::span<const WorkbookCell> cells) = 0;
};

// Reads the schedule's header and answers every run as a row of cells after the header
// row of the columns that the options' fit check and explaining show; the numbers in
// the options' number format. A schedule without its header line gives no row; one
// that could not be read to its end ends after the rows of the runs read (the summary
// tells both).
ScheduleSummary RunSchedule(ScheduleReader& schedule, WorkbookRows& rows,
                            const ScheduleOptions& options);

// Results already written as tubora-calc's CSV (as the web app keeps them) turned into
// the rows RunSchedule gives for the same runs: the header line names the columns, and
// each field becomes its column's cell by ResultCell in `format`, the format the runs
// were written in. Throws std::invalid_argument when the header names something that is
// no result column, or a line is not one whole record of those columns.
void CsvResultRows(std::istream& csv, WorkbookRows& rows, sizing::NumberFormat format);

}  // namespace calc
