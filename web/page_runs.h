// The page's calculation command: the texts of its fields turned into one run of
// tubora-calc's run code, and the field an error message belongs beside. Plain C++
// without the browser, so that the page and tubora-calc share every rule and text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/result_format.h"
#include "calc/run.h"
#include "sizing/rows.h"

namespace web {

// The field a failed run is reported beside: a row of the page's table and the name
// of its field, "count" for conductors, "size" or "number" for cables. Row -1 when the
// run did not fail or failed in no row.
struct FieldOnPage {
  int row = -1;
  std::string_view field;
};

// The run's answer as tubora-calc gives it: the JSON record of `--format json
// --explain` and the plain answer lines of its text output.
struct PageRun {
  calc::Outcome outcome = calc::Outcome::kSized;
  std::string json_record;
  std::string answer_lines;
  FieldOnPage fault;
};

// One count text per size of the conductor table, in table order; an empty field is
// not counted, as an unticked size of the window. Texts beyond the table are ignored.
PageRun RunConductorFields(std::span<const std::string> counts);

// The cable rows as typed, any number of them, for wireway kind 0, 1 or 2.
PageRun RunCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind);

}  // namespace web
