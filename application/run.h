// One sizing run: the request that every front builds from its input (tubora-calc's
// runs, a schedule's lines, the sheet, the web page's fields), and its evaluation by
// the sizing rules into one outcome, in the same texts the window shows.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/number_format.h"
#include "wiring_rules/cable_placement.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/conductor_table.h"
#include "wiring_rules/conduit.h"
#include "wiring_rules/rows.h"
#include "wiring_rules/wireway_fit.h"

namespace calc {

enum class Mode { kConductors, kCables };

enum class Outcome {
  kSized,          // the window would show the result
  kNothingToSize,  // conductor total 0, or a wireway area of 0: the window shows nothing
  kCableMethod,    // a conductor total beyond the largest conduit of the table
  kFailed,         // a text could not be read, or the arithmetic overflowed
};

// The fit check of a cable run against a wireway's inside size, as texts; all empty
// when the run has none.
struct FitTexts {
  std::string inside;    // the inside area as shown, mm²
  std::string fill;      // percent of the inside area the cables take
  std::string fits;      // "yes" or "no"
  std::string room;      // as the area rule gives it: mm² of cable still to add, the
                         // shortfall as a negative number
  std::string short_by;  // cables need more inside area than the wireway has: how much
  int fill_limit = 0;    // the fill percentage of the wireway kind
  // The first row with a cable that cannot pass the inside ("row 2: a cable 12 mm
  // across does not pass an inside 10 mm high"); without one, pulling advice that is
  // no part of the verdict (JamAdvisory), or nothing.
  std::string note;
  bool cable_refused = false;  // the note names a cable that cannot pass

  // A run checked that does not fit: too little inside area, or a cable that cannot pass.
  bool DoesNotFit() const { return fits == "no"; }
};

// The input a run cannot be calculated for because of how it is written: its rows (a
// conductor size the table does not have, a size given twice), or the inside size to
// check (no size, a number not above 0, an area beyond the range).
enum class EntryAtFault { kNone, kRows, kInsideSize };

// What a drawing of a run's cross-section needs, kept by a sized cable run checked
// against an inside size; empty for every other run.
struct CablesInside {
  sizing::InsideSize inside;
  // One per cable, in row order: a row of number n gives n cables (a number with a
  // fraction one more than its whole part), of the diameter its size gives, its row
  // counted from 1. A row whose size or number is not above 0 gives none.
  std::vector<sizing::CableToPlace> cables;
  // More cables than a drawing takes (kMostCablesDrawn): none are kept.
  bool too_many = false;
};

// Placing cables takes time growing steeply with their number; runs beyond this are
// not drawn.
inline constexpr std::size_t kMostCablesDrawn = 1000;

struct RunResult {
  Mode mode = Mode::kConductors;
  int wireway_kind = 0;
  Outcome outcome = Outcome::kSized;
  std::string total;     // the conductor or cable total as text; empty when failed
  std::string diameter;  // conductor runs that are sized
  std::string area;      // conductor runs that are sized, every cable run that has an area
  std::string message;   // failed runs: the text of the window's error box
  // Failed runs: the row and field the failure came from, row -1 when it came from
  // none (a run written wrongly). The rows are those the run was evaluated with: for
  // conductors the rows of the conductor table. An overflow of a cable run is placed
  // at the first row after which the run was out of range: the row whose product or
  // running total overflowed, or an earlier row whose running total alone already
  // gave a wireway area beyond the double range.
  sizing::FieldAtFault fault;
  std::vector<std::string> explanation;  // with explaining only: how the answer came about
  FitTexts fit;                          // cable runs given an inside size to check
  CablesInside cables_inside;            // see CablesInside
  // Failed runs that Evaluate could not calculate because of how the request is written
  // (see EntryError): the input at fault, and for an inside size the number of it at
  // fault. The front tells them in its own terms (an option, a line, a field).
  EntryAtFault entry_at_fault = EntryAtFault::kNone;
  sizing::InsideDimension inside_at_fault = sizing::InsideDimension::kWhole;
};

// A wireway's inside size ready for checks: its area worked out and shown once for
// all the runs checked against it.
struct InsideCheck {
  sizing::InsideSize size;
  sizing::PreparedInside prepared;
  std::string inside_text;  // the inside area as shown
};

// The area shown in the format. Throws EOverflow when the area leaves the Real range.
InsideCheck InsideCheckOf(const sizing::InsideSize& size, sizing::NumberFormat format);

// A wireway's inside size as a front has it: none, one text as tubora-calc's --fit and a
// schedule's wireway column write it ("17" round, "50x50" rectangular), or the numbers
// of a form's fields for a shape chosen beforehand. The texts are those of the caller.
struct InsideSizeGiven {
  enum class Form { kNone, kText, kRoundField, kRectangularFields };
  Form form = Form::kNone;
  std::string_view text = {};    // kText: the whole size; kRoundField: the inside diameter
  std::string_view width = {};   // kRectangularFields
  std::string_view height = {};  // kRectangularFields

  // None for an empty text.
  static InsideSizeGiven OfText(std::string_view text);
  // None when the fields of the shape are all empty.
  static InsideSizeGiven OfFields(sizing::InsideShape shape, std::string_view diameter,
                                  std::string_view width, std::string_view height);
  bool Given() const { return form != Form::kNone; }
  // The size as --fit writes it, as the sheet shows it: "17", "50x50"; empty for none.
  std::string Shown() const;
};

// The check for an inside size given, its numbers read and its area shown in the
// format. Throws EInsideSizeError (with the number at fault for fields) when it is no
// usable size, EOverflow when its area leaves the Real range.
InsideCheck InsideCheckOf(const InsideSizeGiven& size, sizing::NumberFormat format);

// What a cable run may take beyond its rows: the size forms that its size texts may
// use, and a wireway's inside size to check the cables against.
// Which cable rows an explanation lists: every row given, as tubora-calc shows the rows
// of its command line and schedule lines, or only the rows the sum counted (a row with
// an empty size or number is left out), keeping their numbers, as the page shows its
// table of fields that are mostly left empty.
enum class ExplainedRows { kEveryRow, kCountedRows };

struct CableRunOptions {
  const sizing::CableSizeForms* size_forms = nullptr;
  const InsideCheck* inside = nullptr;
  ExplainedRows explained_rows = ExplainedRows::kEveryRow;
};

// A run that cannot be calculated because of how it is written (a conductor size the
// table does not have, a size given twice, an unknown mode or wireway ...), as opposed
// to a failure of the sizing rules. The message is meant for the user as it stands.
class EntryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rows of the conductor table in table order; a row that an entry names holds the
// table's caption and the entry's count, the others are empty (not in use).
using ConductorRowSet = std::array<sizing::RowTexts, sizing::kConductorSizes.size()>;

// The table's rows for the entries ({size, count}), whatever order they come in; a
// size may be written with the format's decimal separator. Throws EntryError for a
// size the table does not have or one given twice.
ConductorRowSet ConductorRowsOf(std::span<const sizing::RowTexts> entries,
                                sizing::NumberFormat format);

// Wireway kind for a name such as "ducting" (any letter case); -1 when there is none.
int WirewayKindOf(std::string_view name);
// The name of a wireway kind as the command line and schedules write it ("ducting").
std::string WirewayName(int kind);
// Every kind's name, in the table's order.
std::vector<std::string> WirewayNames();

// Marks the run as failed with the error box's text for the message, in no row.
void FailRun(RunResult& result, std::string_view message);

// One run as a front asks for it: what every front builds from its input (arguments, a
// schedule line, a page's fields) and hands to Evaluate. Its texts are the caller's.
struct RunRequest {
  Mode mode = Mode::kConductors;
  // The wireway kind of a cable run (0 conduit, 1 ducting, 2 trunking); a conductor run
  // takes conduit of the conductor table.
  int wireway_kind = 0;
  // The inside size a cable run is checked against, as given; or, in its place, a check
  // made ready beforehand (a schedule keeps those of the sizes it has read).
  InsideSizeGiven inside = {};
  const InsideCheck* inside_ready = nullptr;
  // The rows as typed. Conductors: {size, count} entries in any order, a size of the
  // table written with the decimal separator of the format. Cables: {size, number} in
  // order.
  std::span<const sizing::RowTexts> rows = {};
  // The size forms that cable sizes may use (diameters, entries of the user's list).
  const sizing::CableSizeForms* size_forms = nullptr;
  // How the numbers of the request are written, and those of the result are to be.
  sizing::NumberFormat number_format = {};
  bool explain = false;
  ExplainedRows explained_rows = ExplainedRows::kEveryRow;
};

// Evaluates the request into the result, filled in anew; nothing is thrown. A request
// written wrongly (an inside size that cannot be used, read before any row; then the
// conductor entries) fails with the message for the user and the input at fault in
// `entry_at_fault`; a failure of the rules ends as Outcome::kFailed with the error
// box's text and the row and field at fault.
void Evaluate(const RunRequest& request, RunResult& result);

// The calculation command for conductor rows and for cable rows of one wireway kind,
// the steps of Evaluate for rows already read, their numbers read and the result's
// written in the format.
// A failure of the rules ends as Outcome::kFailed with the error box's text; nothing
// is thrown. The result is filled in anew (its strings keep their capacity).
void EvaluateConductors(const ConductorRowSet& rows, bool explain, sizing::NumberFormat format,
                        RunResult& result);
void EvaluateCables(std::span<const sizing::RowTexts> rows, int wireway_kind, bool explain,
                    sizing::NumberFormat format, RunResult& result,
                    const CableRunOptions& options = {});
// The same for rows that are read only when needed: the sum reads each row once, and
// explaining reads its texts once more to show them.
void EvaluateCables(const sizing::CableRows& rows, int wireway_kind, bool explain,
                    sizing::NumberFormat format, RunResult& result,
                    const CableRunOptions& options = {});

}  // namespace calc
