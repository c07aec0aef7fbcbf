// The web app's results workbook, a WebAssembly module of its own (it alone needs
// libxlsxwriter and a file system in memory, so the page's core stays as small as it
// was): the results CSV that the page keeps and saves, read piece by piece, written as
// the .xlsx that tubora-calc writes for the same runs, by the same writer.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <istream>
#include <span>
#include <string>
#include <vector>

#include "application/result_cells.h"
#include "application/results_workbook.h"
#include "web/bridge/cell_batches_web.h"
#include "web/bridge/page_number_format.h"
#include "web/bridge/piece_input.h"

namespace {

using emscripten::val;

// read_piece() gives the next piece of the CSV (a Uint8Array; empty at its end); the
// numbers are read with the decimal symbol `symbol`, the one the runs were sized with.
// Answers { bytes: Uint8Array } or { failure: why }.
val ResultsWorkbook(val read_piece, const std::string& symbol) {
  val answer = val::object();
  try {
    std::vector<std::uint8_t> piece;
    const web::ReadPiece read = [&]() -> std::span<const char> {
      web::CopyArray(read_piece(), piece);
      return {reinterpret_cast<const char*>(piece.data()), piece.size()};
    };
    web::PieceInput buffer(read);
    std::istream csv(&buffer);
    calc::ResultsWorkbook book;
    calc::CsvResultRows(csv, book, web::UsePageDecimalSymbol(symbol));
    std::string bytes;
    book.Finish([&](std::string_view block) { bytes += block; });
    answer.set(
        "bytes",
        val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data())));
  } catch (const std::exception& failure) {
    answer.set("failure", std::string(failure.what()));
  }
  return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(results_workbook_web) {
  emscripten::function("resultsWorkbook", &ResultsWorkbook);
}
