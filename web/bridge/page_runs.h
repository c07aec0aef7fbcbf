// The page's calculation command: the texts of its fields turned into one run of
// tubora-calc's run code, and the field an error message belongs beside. Plain C++
// without the browser, so that the page and tubora-calc share every rule and text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "application/calculator_page_texts.h"
#include "application/drawing_words.h"
#include "application/result_format.h"
#include "application/run.h"
#include "numbers/number_format.h"
#include "wiring_rules/cable_list.h"
#include "wiring_rules/rows.h"
#include "wiring_rules/wireway_fit.h"

namespace web {

// The field a failed run is reported beside: a row of the page's table and the name
// of its field, "count" for conductors, "size" or "number" for cables; or, in no
// row, the field of the inside size of the wireway to check ("inside-diameter",
// "inside-width", "inside-height"). Row -1 and no field when
// the run did not fail or failed in no field.
struct FieldOnPage {
  int row = -1;
  std::string_view field;
};

// A cable run's cross-section as the page shows it: the core's drawing (the SVG
// document, its dimensions in the page's format), the words standing for it, those
// for the cables it could not place (empty when it placed all), and its legend.
struct PageDrawing {
  std::string svg;
  std::string words;
  std::string not_placed;
  std::vector<calc::LegendLine> legend;
};

// The run's answer as tubora-calc gives it: the JSON record of `--format json
// --explain` and the plain answer lines of its text output; for a cable run checked
// against an inside size, the check's texts and lines apart, for the page's gauge.
struct PageRun {
  calc::Outcome outcome = calc::Outcome::kSized;
  std::string json_record;
  std::string answer_lines;
  FieldOnPage fault;
  calc::FitTexts fit;
  std::string fit_lines;
  double fill_to_draw = 0;  // the fill in percent, only to draw it
  // A sized cable run checked against an inside size.
  std::optional<PageDrawing> drawing;
  // A sized conductor run: why there is no drawing; empty for the others.
  std::string not_drawn;
};

// How a cable row's size is given on the page: a choice beside each row.
enum class SizeGivenAs { kArea, kOutsideDiameter, kListEntry };

// The size text the rules read for what the row's field holds: the text itself for an
// area, "d17.02" for an outside diameter typed as 17.02, "@SWA 4 3c" for the list
// entry of that name. An empty field stays empty: the row is left out.
std::string SizeText(SizeGivenAs given_as, std::string_view field);

// An entry of the user's cable list as the browser keeps it: the diameter written
// with "." whatever separator was in force when it was typed, so that the list reads
// alike under every separator.
struct KeptCable {
  std::string name;
  std::string diameter;
  std::string note;
};

// The kept list for the rules, its diameters written and read in the format. An entry
// the list refuses is left out (every kept entry was checked when it was entered), so
// that a row naming it fails as an unknown name.
sizing::CableList CableListOf(std::span<const KeptCable> kept, sizing::NumberFormat format);

// Why the kept list cannot be used whole in the format: its first entry the list refuses
// ("entry 3: " and the list's reason), as a list kept by an earlier version may hold;
// empty when every entry can be used.
std::string KeptListProblem(std::span<const KeptCable> kept, sizing::NumberFormat format);

// Why the entry cannot join `others`, the kept list without the entry being changed
// (empty when it can), and in which field: "name" or "diameter". The diameter is as
// typed, in the format. An entry that can join is added to `others`.
struct EntryCheck {
  std::string problem;
  std::string_view field;
  KeptCable kept;  // the entry as it is to be kept
};
EntryCheck CheckEntry(sizing::CableList& others, std::string_view name, std::string_view diameter,
                      std::string_view note, sizing::NumberFormat format);

// The inside size of the wireway to check as the page's fields give it: a round one's
// inside diameter, or a rectangular one's width and height.
struct InsideFields {
  sizing::InsideShape shape = sizing::InsideShape::kRound;
  std::string diameter;
  std::string width;
  std::string height;
};

// The fields as the run takes them: no check when the shape's fields are all empty.
calc::InsideSizeGiven InsideSizeGivenOf(const InsideFields& inside);

// A cable size typed as an area below this many mm² is most likely the size of the
// conductor, not of the whole cable: a 1 mm² single-core wire is about 2.6 mm across,
// 5.3 mm². The page says so beside the field and still sizes what was typed.
inline constexpr int kSmallestWholeCableArea = 5;

// The hint, its numbers written in the format.
std::string SmallCableHint(sizing::NumberFormat format);

// Whether a size field's text, given as an area, reads in the format as an area below
// kSmallestWholeCableArea. Texts that do not read as an area never do.
bool SmallerThanAnyWholeCable(std::string_view area_text, sizing::NumberFormat format);

// The conductor entries of the page's count fields, one text per size of the table in
// table order: the table's caption with the count of each field in use. An empty field
// is no row in use, as an unticked size of the window. Texts beyond the table are
// ignored.
std::vector<sizing::RowTexts> ConductorFieldEntries(std::span<const std::string> counts);

// The page's runs as requests, for the calculation and for its sheet alike, explained,
// their numbers in the format. A conductor run of the entries above; a cable run of the
// rows (size texts as SizeText gives them) for wireway kind 0, 1 or 2, the user's list
// among the size forms, and the inside size to check the cables against. The
// explanation lists the rows counted, as the page's hint says that a row with an empty
// field is left out.
calc::RunRequest ConductorFieldsRequest(std::span<const sizing::RowTexts> entries,
                                        sizing::NumberFormat format);
calc::RunRequest CableFieldsRequest(std::span<const sizing::RowTexts> rows, int wireway_kind,
                                    const sizing::CableSizeForms& size_forms,
                                    const InsideFields& inside, sizing::NumberFormat format);

// The runs answered for the page. An inside size that cannot be used fails the run
// with its message, before any row is read, beside the field it belongs to.
PageRun RunConductorFields(std::span<const std::string> counts, sizing::NumberFormat format);
PageRun RunCableFields(std::span<const sizing::RowTexts> rows, int wireway_kind,
                       const sizing::CableList& list, const InsideFields& inside,
                       sizing::NumberFormat format);

}  // namespace web
