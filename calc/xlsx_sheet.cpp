#include "calc/xlsx_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "application/cell_text.h"
#include "application/whole_number_text.h"
#include "application/workbook_cell_kind.h"
#include "application/workbook_refusals.h"
#include "calc/archive_part.h"
#include "calc/xlsx_cell_parts.h"
#include "calc/xlsx_package.h"
#include "calc/xml_part.h"

namespace calc {
namespace {

// Rows in a batch, and batches read ahead of the sizing: enough to keep both threads
// busy, few enough that the cells held stay small beside the expanded part.
constexpr std::size_t kBatchRows = 1024;
constexpr std::size_t kBatchesAhead = 8;

// How a cell is stored, before the shared strings and the styles are applied.
enum class Stored : std::uint8_t {
  kNumber,
  kShared,  // `value` is the shared string's number
  kText,    // a formula's text result, or an error value
  kInline,  // text written in the cell itself
  kBoolean,
  kError,
  kNoResult,  // a formula with no stored result
};

// The type a cell's `t` attribute gives it.
enum class CellType : std::uint8_t { kNumber, kShared, kFormulaText, kInline, kBoolean, kError };

CellType TypeOf(std::string_view type) {
  if (type == "s") return CellType::kShared;
  if (type == "str") return CellType::kFormulaText;
  if (type == "inlineStr") return CellType::kInline;
  if (type == "b") return CellType::kBoolean;
  if (type == "e") return CellType::kError;
  return CellType::kNumber;
}

struct SheetCell {
  std::uint32_t column = 0;
  Stored stored = Stored::kNumber;
  std::uint32_t style = 0;
  std::string_view value;  // into the sheet's text or the batch's own texts
};

struct SheetRow {
  std::size_t number = 0;
  std::size_t first = 0;  // of its cells in the batch
  std::size_t count = 0;
};

struct RowBatch {
  std::vector<SheetRow> rows;
  std::vector<SheetCell> cells;
  // Texts that are not as the sheet's text writes them (entities decoded, runs joined);
  // a deque, so that they stay in place as more are added.
  std::deque<std::string> own_texts;
  // The columns the sheet's dimension names, when it was read before the batch.
  std::size_t dimension_width = 0;
};

struct Cancelled {};

// The batches between the thread that reads the sheet and the one that sizes it.
class BatchQueue {
 public:
  // False when the reader was dropped: the reading thread then stops.
  bool Push(std::unique_ptr<RowBatch> batch) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return cancelled_ || ready_.size() < kBatchesAhead; });
    if (cancelled_) return false;
    ready_.push_back(std::move(batch));
    changed_.notify_all();
    return true;
  }
  // The next batch; null after the last.
  std::unique_ptr<RowBatch> Pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ || !ready_.empty(); });
    if (ready_.empty()) return nullptr;
    std::unique_ptr<RowBatch> batch = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return batch;
  }
  // The reading thread has ended, the sheet read to its end or `problem` found (`whole`
  // when no batch was given before it); `row` is the row it was found in.
  void Finish(std::string problem, bool whole, std::size_t row) {
    const std::lock_guard lock(mutex_);
    finished_ = true;
    problem_ = std::move(problem);
    whole_ = whole;
    row_ = row;
    changed_.notify_all();
  }
  void Cancel() {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }
  // Waits for the first batch or the end, and gives the problem that refuses the whole
  // sheet, if any.
  std::string WholeProblem() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ || !ready_.empty(); });
    return finished_ && whole_ ? problem_ : std::string();
  }
  // After Pop gave null: the problem that ended the reading, and its row.
  std::pair<std::string, std::size_t> EndProblem() {
    const std::lock_guard lock(mutex_);
    return {problem_, row_};
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<RowBatch>> ready_;
  bool finished_ = false;
  bool cancelled_ = false;
  bool whole_ = false;
  std::string problem_;
  std::size_t row_ = 0;
};

// The rows (`row`) of the sheet's data and their cells (`c`): each cell's type (`t`),
// style (`s`), stored value (`v`), formula (`f`) and text written inline (`is`, its
// `t` elements without phonetic guides), handed over in batches.
class SheetPartHandler : public XmlPartHandler {
 public:
  explicit SheetPartHandler(BatchQueue& queue) : queue_(queue) {}

  void attribute(const orcus::sax::parser_attribute& attribute) {
    if (!attribute.ns.empty() || attribute.name == "xmlns") {
      namespaces_.Declare(attribute);
      return;
    }
    if (attribute.name.size() == 1) {
      if (attribute.name[0] == 'r') reference_ = attribute.value;
      if (attribute.name[0] == 't') type_ = attribute.value;
      if (attribute.name[0] == 's') style_ = attribute.value;
    } else if (attribute.name == "ref") {
      range_ = attribute.value;
    }
  }
  void start_element(const orcus::sax::parser_element& element) {
    namespaces_.Open();
    if (namespaces_.Of(element.ns) == kSpreadsheetMain) Start(element.name);
    reference_ = type_ = style_ = range_ = {};
  }
  void end_element(const orcus::sax::parser_element& element) {
    if (namespaces_.Of(element.ns) == kSpreadsheetMain) End(element.name);
    namespaces_.Close();
  }
  void characters(std::string_view text, bool transient) {
    if (!capturing_) return;
    if (!buffered_ && captured_.empty() && !transient) {
      captured_ = text;
      return;
    }
    if (!buffered_) {
      buffer_.assign(captured_);
      buffered_ = true;
    }
    buffer_ += text;
  }

  // After the parse: hands over the last rows, and ends the reading with `problem`.
  void Finish(std::string problem) {
    const bool whole = !problem.empty() && !given_;
    if (!whole && !batch_->rows.empty() && !queue_.Push(std::move(batch_))) return;
    queue_.Finish(std::move(problem), whole, in_row_ ? row_number_ : row_number_ + 1);
  }

 private:
  void Start(std::string_view name) {
    if (name == "c") {
      CellPlace place;
      column_ = ReadCellReference(reference_, place) ? place.column : column_ + 1;
      cell_ = {.column = static_cast<std::uint32_t>(column_),
               .stored = Stored::kNumber,
               .style = static_cast<std::uint32_t>(WholeNumberOr(style_, 0)),
               .value = {}};
      type_of_cell_ = TypeOf(type_);
      formula_ = has_value_ = false;
      Uncapture();
      in_cell_ = in_row_ && column_ < kSheetColumns;
    } else if (!in_cell_) {
      if (name == "row") StartRow();
      if (name == "dimension") ReadDimension();
    } else if (name == "v") {
      has_value_ = capturing_ = true;
    } else if (name == "f") {
      formula_ = true;
    } else if (name == "is") {
      in_inline_ = true;
    } else if (name == "rPh") {
      ++guides_;
    } else if (name == "t") {
      capturing_ = in_inline_ && guides_ == 0;
    }
  }

  void End(std::string_view name) {
    if (name == "c") {
      if (in_cell_) StoreCell();
      in_cell_ = in_inline_ = capturing_ = false;
      guides_ = 0;
    } else if (name == "v" || name == "t") {
      capturing_ = false;
    } else if (name == "is") {
      in_inline_ = false;
    } else if (name == "rPh") {
      if (guides_ > 0) --guides_;
    } else if (name == "row" && in_row_) {
      EndRow();
    }
  }

  void StartRow() {
    const std::size_t number = WholeNumberOr(reference_, row_number_ + 1);
    row_number_ = number;
    in_row_ = number >= 1 && number <= kSheetRows;
    column_ = static_cast<std::size_t>(-1);
    row_first_ = batch_->cells.size();
  }

  void EndRow() {
    in_row_ = false;
    const std::size_t count = batch_->cells.size() - row_first_;
    if (count == 0) return;
    batch_->rows.push_back({.number = row_number_, .first = row_first_, .count = count});
    if (batch_->rows.size() < kBatchRows) return;
    if (!queue_.Push(std::move(batch_))) throw Cancelled{};
    given_ = true;
    batch_ = std::make_unique<RowBatch>();
    batch_->dimension_width = dimension_width_;
  }

  // The used range ("A1:M100001"): its last column.
  void ReadDimension() {
    const std::size_t colon = range_.find(':');
    CellPlace last;
    if (ReadCellReference(colon == std::string_view::npos ? range_ : range_.substr(colon + 1),
                          last)) {
      dimension_width_ = last.column + 1;
      batch_->dimension_width = dimension_width_;
    }
  }

  void Uncapture() {
    capturing_ = buffered_ = false;
    captured_ = {};
    buffer_.clear();
  }

  std::string_view Captured() {
    if (!buffered_) return captured_;
    return batch_->own_texts.emplace_back(buffer_);
  }

  void StoreCell() {
    const std::string_view value = Captured();
    if (type_of_cell_ == CellType::kInline) {
      cell_.stored = Stored::kInline;
    } else if (!has_value_ || (value.empty() && (type_of_cell_ == CellType::kNumber ||
                                                 type_of_cell_ == CellType::kShared))) {
      if (!formula_) return;
      cell_.stored = Stored::kNoResult;
    } else if (type_of_cell_ == CellType::kShared) {
      cell_.stored = Stored::kShared;
    } else if (type_of_cell_ == CellType::kFormulaText) {
      cell_.stored = Stored::kText;
    } else if (type_of_cell_ == CellType::kBoolean) {
      cell_.stored = Stored::kBoolean;
    } else if (type_of_cell_ == CellType::kError) {
      cell_.stored = Stored::kError;
    }
    cell_.value = value;
    batch_->cells.push_back(cell_);
  }

  BatchQueue& queue_;
  XmlNamespaces namespaces_{kXlsxNamespaces};
  std::unique_ptr<RowBatch> batch_ = std::make_unique<RowBatch>();
  bool given_ = false;
  std::size_t dimension_width_ = 0;
  // The attributes of the element about to start.
  std::string_view reference_, type_, style_, range_;
  std::size_t row_number_ = 0;
  bool in_row_ = false;
  std::size_t row_first_ = 0;
  std::size_t column_ = 0;
  bool in_cell_ = false;
  SheetCell cell_;
  CellType type_of_cell_ = CellType::kNumber;
  bool formula_ = false;
  bool has_value_ = false;
  bool in_inline_ = false;
  int guides_ = 0;
  // The text of a value or of inline text: a piece of the sheet's text while it is one,
  // else put together in the buffer.
  bool capturing_ = false;
  bool buffered_ = false;
  std::string_view captured_;
  std::string buffer_;
};

}  // namespace

struct XlsxSheet::Reading {
  explicit Reading(std::string_view workbook) : bytes(workbook) {}

  // Expands the sheet's part and parses it, on the reading thread.
  void ReadSheet() {
    try {
      std::string problem;
      if (Archive archive = OpenArchive(bytes, problem)) {
        bool found = false;
        ArchivePart part = ReadArchivePart(archive.get(), part_name, found, &text);
        problem = !found ? WorkbookUnreadText("the sheet " + sheet_name + " is missing")
                         : std::move(part.problem);
        if (part.text.data) text = std::move(part.text);
      }
      SheetPartHandler handler(queue);
      if (problem.empty()) problem = ReadXmlPart(part_name, text.View(), handler);
      handler.Finish(std::move(problem));
    } catch (const Cancelled&) {
    } catch (const std::exception& failure) {
      queue.Finish(WorkbookUnreadText(failure.what()), true, 0);
    }
  }

  std::string_view bytes;
  std::string sheet_name;
  std::string part_name;
  PartBytes text;  // the sheet's part, expanded
  BatchQueue queue;
  std::thread thread;
  SharedStrings strings;
  std::vector<bool> dated;
  std::unique_ptr<RowBatch> batch;  // the rows being given
  std::size_t next_row = 0;
  std::size_t width = 0;
};

XlsxSheet::XlsxSheet(std::string_view bytes, const std::string& sheet_name)
    : reading_(std::make_unique<Reading>(bytes)) {
  Reading& reading = *reading_;
  const Archive archive = OpenArchive(bytes, problem_);
  if (!archive) return;
  const XlsxPackage package = ReadXlsxPackage(archive.get());
  problem_ = package.problem;
  if (!problem_.empty()) return;
  const XlsxSheetPlace* chosen = nullptr;
  std::string names;
  for (const XlsxSheetPlace& sheet : package.sheets) {
    if (chosen == nullptr && (sheet_name.empty() || sheet.name == sheet_name)) chosen = &sheet;
    names += (names.empty() ? "" : ", ") + sheet.name;
  }
  if (chosen == nullptr) {
    problem_ = sheet_name.empty() ? std::string(kNoSheet) : NoSuchSheetText(sheet_name, names);
    return;
  }
  reading.sheet_name = chosen->name;
  reading.part_name = chosen->part;
  // The sheet's memory is made ready from its middle on while the reading thread
  // expands the sheet into its start.
  const std::size_t sheet_size = DeclaredSize(archive.get(), reading.part_name);
  if (sheet_size > 0 && !reading.text.Make(sheet_size)) reading.text = {};
  char* const sheet_memory = reading.text.data.get();
  try {
    reading.thread = std::thread([&reading] { reading.ReadSheet(); });
  } catch (const std::system_error& failure) {
    // The system is out of threads or memory: said like any other reason the sheet is
    // not read, nothing run.
    problem_ = WorkbookUnreadText(failure.what());
    return;
  }
  MakeReadyBehind(sheet_memory, sheet_size);
  // Read while the sheet's part is expanded and parsed.
  reading.strings.Read(archive.get(), package.shared_strings, problem_);
  if (!problem_.empty()) return;
  reading.dated = DatedCellFormats(archive.get(), package.styles, problem_);
  if (!problem_.empty()) return;
  problem_ = reading.queue.WholeProblem();
}

XlsxSheet::~XlsxSheet() {
  reading_->queue.Cancel();
  if (reading_->thread.joinable()) reading_->thread.join();
}

bool XlsxSheet::Next(std::size_t& row_number, std::vector<Cell>& cells) {
  if (!problem_.empty() || !read_problem_.empty()) return false;
  Reading& reading = *reading_;
  while (!reading.batch || reading.next_row == reading.batch->rows.size()) {
    reading.batch = reading.queue.Pop();
    reading.next_row = 0;
    if (!reading.batch) {
      std::tie(read_problem_, unread_row_) = reading.queue.EndProblem();
      return false;
    }
  }
  return GiveRow(row_number, cells);
}

bool XlsxSheet::GiveRow(std::size_t& row_number, std::vector<Cell>& cells) {
  Reading& reading = *reading_;
  const RowBatch& batch = *reading.batch;
  const SheetRow& row = batch.rows[reading.next_row++];
  row_number = row.number;
  const auto first = batch.cells.begin() + static_cast<std::ptrdiff_t>(row.first);
  const auto last = first + static_cast<std::ptrdiff_t>(row.count);
  // Every row as wide as the sheet's used range, as a spreadsheet saves it as CSV.
  reading.width = std::max(reading.width, batch.dimension_width);
  for (auto cell = first; cell != last; ++cell) {
    reading.width = std::max(reading.width, static_cast<std::size_t>(cell->column) + 1);
  }
  cells.assign(reading.width, Cell{});
  for (auto stored = first; stored != last; ++stored) {
    Cell& cell = cells[stored->column];
    const std::string_view value = stored->value;
    const auto unread = [&](std::string_view why) {
      read_problem_ = WorkbookUnreadText("the cell " + CellReference(stored->column, row.number) +
                                         " of " + reading.part_name + " " + std::string(why));
      unread_row_ = row.number;
      return false;
    };
    switch (stored->stored) {
      case Stored::kNumber: {
        double number = 0.0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
          return unread("stores '" + std::string(value) + "' as its number");
        }
        const bool dated = stored->style < reading.dated.size() && reading.dated[stored->style];
        cell = {.kind = dated ? CellKind::kDateOrTime : CellKind::kNumber, .number = number};
        break;
      }
      case Stored::kShared: {
        const std::size_t index = WholeNumberOr(value, reading.strings.Count());
        if (index >= reading.strings.Count()) {
          return unread("names the shared text '" + std::string(value) +
                        "', which the workbook does not hold");
        }
        cell = {.kind = CellKind::kText, .text = reading.strings.At(index)};
        break;
      }
      case Stored::kText:
        cell = {.kind = IsErrorValue(value) ? CellKind::kError : CellKind::kText, .text = value};
        break;
      case Stored::kInline:
        cell = {.kind = CellKind::kText, .text = value};
        break;
      case Stored::kBoolean:
        cell = {.kind = CellKind::kBoolean, .boolean = value == "1" || value == "true"};
        break;
      case Stored::kError:
        cell = {.kind = CellKind::kError, .text = value};
        break;
      case Stored::kNoResult:
        cell = {.kind = CellKind::kFormulaWithoutResult};
        break;
    }
  }
  return true;
}

}  // namespace calc
