/*
 * The ODS reader of liborcus drives a Factory that lends it one text store, a style importer, a
 * reference resolver and one CollectedSheet for each sheet; only the wanted sheet (the named one,
 * or the first when no name is given) stores its cells and cell formats. The constructor then
 * sorts those cells by row and column and keeps the last value given for each place. It turns
 * numbers whose cell format shows a date or a time into date-or-time cells and takes the widest
 * column as the row width. Next then hands out one row at a time, padded to that width, with texts
 * looked up by index. When reading fails or no sheet matches, Problem is set instead and there are
 * no rows.
 */
#include "calc/ods_sheet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <orcus/orcus_ods.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>
#include <stdexcept>
#include <utility>

#include "application/workbook_cell_kind.h"
#include "application/workbook_refusals.h"

namespace calc {
namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

// The largest size_t, an index no store reaches; it marks a cell without text, which Next gives an
// empty view.
constexpr std::size_t kNoText = static_cast<std::size_t>(-1);

// One value for one place, in the order liborcus gave it; `number` holds a number, a day serial or
// a formula's numeric result.
struct StoredCell {
  row_t row = 0;
  col_t column = 0;
  CellKind kind = CellKind::kEmpty;
  double number = 0.0;
  bool boolean = false;
  std::size_t text = kNoText;  // into the texts
};

// The cell format index given for one place, matched to the cells only after both are sorted.
struct StoredFormat {
  row_t row = 0;
  col_t column = 0;
  std::size_t xf = 0;
};

// The texts of shared strings and of cells, in the order they were given.
class Texts : public iface::import_shared_strings {
 public:
  // Appends a copy and returns its position, so indices count up in the order given: the first
  // text is 0, the next 1, even when both are the same text.
  std::size_t Keep(std::string_view text) {
    texts_.emplace_back(text);
    return texts_.size() - 1;
  }
  // An index out of range gives an empty view rather than failing; a view stays valid only until
  // the next Keep.
  std::string_view At(std::size_t index) const {
    return index < texts_.size() ? std::string_view(texts_[index]) : std::string_view();
  }

  // Both calls store a new entry without looking for an equal one, so the index that set_string
  // later passes is this position.
  std::size_t append(std::string_view s) override { return Keep(s); }
  std::size_t add(std::string_view s) override { return Keep(s); }
  // The formatting of rich-text segments is dropped; only their text is joined and kept.
  void set_segment_font(std::size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t) override {}
  void append_segment(std::string_view s) override { segments_ += s; }
  // The joined segments become one entry, and the buffer is cleared for the next rich text.
  std::size_t commit_segments() override {
    const std::size_t index = Keep(segments_);
    segments_.clear();
    return index;
  }

 private:
  std::vector<std::string> texts_;
  std::string segments_;
};

// One sheet's cells as the workbook gives them; a sheet not asked for keeps none.
class CollectedSheet : public iface::import_sheet, public iface::import_formula {
 public:
  // All sheets share one text store, because a shared string index counts across the whole
  // workbook.
  CollectedSheet(bool keep, Texts& texts) : keep_(keep), texts_(texts) {}

  bool Kept() const { return keep_; }
  std::vector<StoredCell>& Cells() { return cells_; }
  std::vector<StoredFormat>& Formats() { return formats_; }

  // The sheet is its own formula importer, so formula_ carries one formula from set_position to
  // commit.
  iface::import_formula* get_formula() override { return this; }
  void set_auto(row_t row, col_t col, std::string_view s) override {
    Store({.row = row, .column = col, .kind = CellKind::kText, .text = texts_.Keep(s)});
  }
  // The index is used as it stands, which holds because Texts numbers entries in the order they
  // were added.
  void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t sindex) override {
    Store({.row = row, .column = col, .kind = CellKind::kText, .text = sindex});
  }
  void set_value(row_t row, col_t col, double value) override {
    Store({.row = row, .column = col, .kind = CellKind::kNumber, .number = value});
  }
  void set_bool(row_t row, col_t col, bool value) override {
    Store({.row = row, .column = col, .kind = CellKind::kBoolean, .boolean = value});
  }
  void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
                     double second) override {
    Store({.row = row,
           .column = col,
           .kind = CellKind::kDateOrTime,
           .number = DaySerial(year, month, day, hour, minute, second)});
  }
  // Only single-cell formats are recorded; range formats and filled-down cells are ignored.
  void set_format(row_t row, col_t col, std::size_t xf_index) override {
    if (keep_) formats_.push_back({row, col, xf_index});
  }
  void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
  void fill_down_cells(row_t, col_t, row_t) override {}
  // The sheet size reported to liborcus is always kSheetRows by kSheetColumns.
  orcus::spreadsheet::range_size_t get_sheet_size() const override {
    return {static_cast<row_t>(kSheetRows), static_cast<col_t>(kSheetColumns)};
  }

  // A formula: its stored result, when it has one.
  void set_position(row_t row, col_t col) override {
    // Starts a fresh cell, so no number or text from the previous formula carries over; it stays
    // without a result unless a result setter changes it.
    formula_ = {.row = row, .column = col, .kind = CellKind::kFormulaWithoutResult};
  }
  // The formula text and its shared index are not needed: only the stored result becomes the
  // cell's value.
  void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
  void set_shared_formula_index(std::size_t) override {}
  // A string result is an error when IsErrorValue says so and text otherwise; its text is kept
  // either way.
  void set_result_string(std::string_view value) override {
    formula_.kind = IsErrorValue(value) ? CellKind::kError : CellKind::kText;
    formula_.text = texts_.Keep(value);
  }
  void set_result_value(double value) override {
    // liborcus gives NaN for a formula whose result was never stored.
    if (std::isnan(value)) return;
    formula_.kind = CellKind::kNumber;
    formula_.number = value;
  }
  void set_result_bool(bool value) override {
    formula_.kind = CellKind::kBoolean;
    formula_.boolean = value;
  }
  void set_result_empty() override { formula_.kind = CellKind::kEmpty; }
  // Stores the formula as built; on a sheet that is not kept, Store drops it.
  void commit() override { Store(formula_); }

 private:
  void Store(const StoredCell& cell) {
    if (keep_) cells_.push_back(cell);
  }

  bool keep_;
  Texts& texts_;
  std::vector<StoredCell> cells_;
  std::vector<StoredFormat> formats_;
  StoredCell formula_;
};

// The cell references liborcus meets in a sheet ("D14", "A1:B2", "$A$1"), for placing the
// cells of shared formulas and merged ranges; a reference that is none throws.
class ReferenceResolver : public iface::import_reference_resolver {
 public:
  orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override {
    CellPlace place;
    if (!ReadCellReference(address, place)) {
      throw std::invalid_argument("no cell reference: " + std::string(address));
    }
    // Sheet 0 is always given, and the row becomes zero-based: row 14 of "D14" is 13.
    return {0, static_cast<row_t>(place.row - 1), static_cast<col_t>(place.column)};
  }
  orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override {
    // Without a colon the reference is one cell, giving a range whose start and end are the same;
    // a half that is no reference throws.
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos) {
      const auto place = resolve_address(range);
      return {place, place};
    }
    return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
  }
};

// Hands liborcus the parts it writes into and collects the sheets; names_ and sheets_ stay
// parallel, one entry for each appended sheet.
class Factory : public iface::import_factory {
 public:
  explicit Factory(const std::string& wanted)
      : wanted_(wanted), style_import_(styles_, string_pool_) {}

  iface::import_shared_strings* get_shared_strings() override { return &texts_; }
  iface::import_styles* get_styles() override { return &style_import_; }
  iface::import_reference_resolver* get_reference_resolver(
      orcus::spreadsheet::formula_ref_context_t) override {
    return &resolver_;
  }
  iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override {
    // With no wanted name only the first sheet is kept, because sheets_ is still empty when it
    // arrives; otherwise every sheet with that name is kept.
    const bool keep = wanted_.empty() ? sheets_.empty() : name == wanted_;
    names_.emplace_back(name);
    sheets_.push_back(std::make_unique<CollectedSheet>(keep, texts_));
    return sheets_.back().get();
  }
  iface::import_sheet* get_sheet(std::string_view name) override {
    // Finds the first sheet with the name, or gives null when there is none.
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? nullptr : sheets_[found - names_.begin()].get();
  }
  iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override {
    return index >= 0 && static_cast<std::size_t>(index) < sheets_.size() ? sheets_[index].get()
                                                                          : nullptr;
  }
  void finalize() override {}

  const std::vector<std::string>& Names() const { return names_; }
  // The first kept sheet, or null when no sheet matched or the workbook had none.
  CollectedSheet* Kept() {
    for (auto& sheet : sheets_) {
      if (sheet->Kept()) return sheet.get();
    }
    return nullptr;
  }
  const Texts& TextStore() const { return texts_; }
  const orcus::spreadsheet::styles& Styles() const { return styles_; }

 private:
  std::string wanted_;
  Texts texts_;
  orcus::spreadsheet::styles styles_;
  orcus::string_pool string_pool_;
  orcus::spreadsheet::import_styles style_import_;
  ReferenceResolver resolver_;
  std::vector<std::string> names_;
  std::vector<std::unique_ptr<CollectedSheet>> sheets_;
};

// The cell format's number format shows a date or a time.
bool ShowsDateOrTime(const orcus::spreadsheet::styles& styles, std::size_t xf) {
  // An unknown cell format never shows a date.
  const orcus::spreadsheet::cell_format_t* format = styles.get_cell_format(xf);
  if (format == nullptr) return false;
  const std::size_t id = format->number_format;
  // Searches the number formats for the one with the cell format's identifier and decides by its
  // format string.
  for (std::size_t i = 0; i < styles.get_number_format_count(); ++i) {
    const orcus::spreadsheet::number_format_t* number = styles.get_number_format(i);
    if (number != nullptr && number->identifier == id) {
      return NumberFormatShowsDateOrTime(id, number->format_string);
    }
  }
  // When no format has that identifier, the decision rests on the identifier alone, with an empty
  // format string.
  return NumberFormatShowsDateOrTime(id, {});
}

// Row, then column, a strict order; after sorting, a cell that is not Before the next one shares
// its place.
bool Before(const StoredCell& a, const StoredCell& b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

struct OdsSheet::Contents {
  explicit Contents(const std::string& wanted) : factory(wanted) {}
  Factory factory;
  // Texts of the cells are indices into factory's store, so the factory is kept alive as long as
  // the cells.
  std::vector<StoredCell> cells;  // in order of rows and columns, one for each place
  // The columns of the sheet's used range: every row has as many cells, empty ones
  // after its last, as a spreadsheet saves the sheet as CSV.
  std::size_t width = 0;
};

OdsSheet::OdsSheet(std::string_view bytes, const std::string& sheet_name)
    : contents_(std::make_unique<Contents>(sheet_name)) {
  Factory& factory = contents_->factory;
  try {
    // Any exception from the reader, such as the resolver's invalid_argument, ends here and
    // becomes the problem.
    orcus::orcus_ods filter(&factory);
    filter.read_stream(bytes);
  } catch (const std::exception& failure) {
    problem_ = WorkbookUnreadText(failure.what());
    return;
  }
  CollectedSheet* sheet = factory.Kept();
  if (sheet == nullptr) {
    std::string names;
    // The sheet names joined with ", ", such as "Sheet1, Sheet2".
    for (const std::string& name : factory.Names()) names += (names.empty() ? "" : ", ") + name;
    // With an empty name, no kept sheet means the workbook had no sheet at all.
    problem_ = sheet_name.empty() ? std::string(kNoSheet) : NoSuchSheetText(sheet_name, names);
    return;
  }
  std::vector<StoredCell>& cells = sheet->Cells();
  // A stable sort keeps the given order within one place, so the last value given for a place
  // stays last.
  std::stable_sort(cells.begin(), cells.end(), Before);
  // The last value given for a place is its value.
  std::vector<StoredCell> kept;
  kept.reserve(cells.size());
  for (const StoredCell& cell : cells) {
    // Values 5 and then 7 given for the same place leave only 7.
    if (!kept.empty() && !Before(kept.back(), cell)) {
      kept.back() = cell;
    } else {
      kept.push_back(cell);
    }
  }
  std::vector<StoredFormat>& formats = sheet->Formats();
  std::stable_sort(formats.begin(), formats.end(), [](const auto& a, const auto& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  // Both lists are sorted in the same order, so one forward pass matches each cell with its
  // format.
  std::size_t format = 0;
  for (StoredCell& cell : kept) {
    while (format < formats.size() &&
           (formats[format].row < cell.row ||
            (formats[format].row == cell.row && formats[format].column < cell.column))) {
      ++format;
    }
    // Only plain numbers and numeric formula results become dates; when a place had several
    // formats, the first one given is used.
    if (cell.kind == CellKind::kNumber && format < formats.size() &&
        formats[format].row == cell.row && formats[format].column == cell.column &&
        ShowsDateOrTime(factory.Styles(), formats[format].xf)) {
      cell.kind = CellKind::kDateOrTime;
    }
  }
  for (const StoredCell& cell : kept) {
    // The width is the highest column plus one: cells in columns 0 and 4 give rows of 5.
    contents_->width = std::max(contents_->width, static_cast<std::size_t>(cell.column) + 1);
  }
  contents_->cells = std::move(kept);
  // Swapping with empty vectors frees the collected storage, now that the cells live in contents_.
  std::vector<StoredCell>().swap(cells);
  std::vector<StoredFormat>().swap(formats);
}

OdsSheet::~OdsSheet() = default;

bool OdsSheet::Next(std::size_t& row_number, std::vector<Cell>& cells) {
  const std::vector<StoredCell>& stored = contents_->cells;
  // False once every stored row has been handed out.
  if (next_ >= stored.size()) return false;
  const row_t row = stored[next_].row;
  // One-based, and rows without cells are skipped, so the numbers can jump, such as from 1 to 4.
  row_number = static_cast<std::size_t>(row) + 1;
  // Every row has the same width, and places without a value stay default cells.
  cells.assign(contents_->width, Cell{});
  const Texts& texts = contents_->factory.TextStore();
  // Takes every stored cell of this row, leaving next_ at the first cell of the next row.
  for (; next_ < stored.size() && stored[next_].row == row; ++next_) {
    const StoredCell& cell = stored[next_];
    cells[static_cast<std::size_t>(cell.column)] = {
        .kind = cell.kind,
        .text = cell.text == kNoText ? std::string_view() : texts.At(cell.text),
        .number = cell.number,
        .boolean = cell.boolean};
  }
  return true;
}

}  // namespace calc
