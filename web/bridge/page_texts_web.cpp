// The page's words that hold a value, for JavaScript through embind, each written by
// the application layer's page texts: the names of a cable row's fields and of a
// conductor count field, a listed cable no longer in the list, the fill limit's mark,
// the browser's decimal symbol as a choice, the entries of the user's list, the name
// a schedule's results are saved under (as CSV or as a workbook), why they could not be
// saved as a workbook and why a sheet could not be made. The page's
// fixed words are written into the page by page_form.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

#include "application/cable_list_page_texts.h"
#include "application/calculator_page_texts.h"
#include "application/schedule_page_texts.h"
#include "application/sheet_page_texts.h"

namespace {

using emscripten::val;

// { row, givenAs, size, entry, number } for the row numbered `row` from 1.
val CableRowNames(double row) {
  const calc::CableRowNames names = calc::CableRowNamesOf(static_cast<std::size_t>(row));
  val object = val::object();
  object.set("row", names.row);
  object.set("givenAs", names.given_as);
  object.set("size", names.size);
  object.set("entry", names.entry);
  object.set("number", names.number);
  return object;
}

template <std::string (*Text)(std::string_view)>
std::string WithText(const std::string& text) {
  return Text(text);
}

}  // namespace

EMSCRIPTEN_BINDINGS(page_texts_web) {
  emscripten::function("cableRowNames", &CableRowNames);
  emscripten::function("notListedChoiceText", &WithText<calc::NotListedChoiceText>);
  emscripten::function("countFieldName", &WithText<calc::CountFieldName>);
  emscripten::function("fillLimitMark", &calc::FillLimitMark);
  emscripten::function("browserSymbolChoice", &WithText<calc::BrowserSymbolChoice>);
  emscripten::function("changeEntryName", &WithText<calc::ChangeEntryName>);
  emscripten::function("removeEntryName", &WithText<calc::RemoveEntryName>);
  emscripten::function("listedDiameterText", &WithText<calc::ListedDiameterText>);
  emscripten::function("resultsFileName", &WithText<calc::ResultsFileName>);
  emscripten::function("resultsWorkbookFileName", &WithText<calc::ResultsWorkbookFileName>);
  emscripten::function("resultsWorkbookNotMadeText", &WithText<calc::ResultsWorkbookNotMadeText>);
  emscripten::function("sheetNotMadeText", &WithText<calc::SheetNotMadeText>);
}
