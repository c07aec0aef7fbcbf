// The core's rules for the page's workbook reader (web/workbook.js), through embind:
// which files are workbooks and which are refused before a cell is read, how a stored
// cell is told apart (dates, error values, the cell kinds' values), and the refusal's
// message as tubora-calc gives it. The page only unpacks the archive and reads its XML.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "application/cell_text.h"
#include "application/schedule.h"
#include "application/workbook_cell_kind.h"
#include "application/workbook_refusals.h"

namespace {

using emscripten::val;

// The kind of workbook the first bytes make a file (the whole file for a compound
// file): { kind: "none", "xlsx" or "ods", refusal }.
val CheckWorkbookBytes(const std::string& bytes) {
  const calc::WorkbookCheck check = calc::CheckWorkbookBytes(bytes);
  val answer = val::object();
  const char* kind = check.kind == calc::WorkbookKind::kNone           ? "none"
                     : check.kind == calc::WorkbookKind::kOpenDocument ? "ods"
                                                                       : "xlsx";
  answer.set("kind", std::string(kind));
  answer.set("refusal", check.refusal);
  return answer;
}

// The archive's parts [{ name, size (declared, expanded), encrypted }] for a file of
// file_size bytes: the refusal they make, empty when none.
std::string PartsRefusal(const val& parts, double file_size) {
  calc::PartsCheck check(static_cast<std::uint64_t>(file_size));
  const auto count = parts["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) {
    const val part = parts[i];
    if (!check.Add(part["name"].as<std::string>(),
                   static_cast<std::uint64_t>(part["size"].as<double>()),
                   part["encrypted"].as<bool>())) {
      break;
    }
  }
  return check.Refusal();
}

// The values the page writes for each kind of cell (web/cell_batch_rows.h).
val CellKinds() {
  val kinds = val::object();
  kinds.set("empty", static_cast<int>(calc::CellKind::kEmpty));
  kinds.set("text", static_cast<int>(calc::CellKind::kText));
  kinds.set("number", static_cast<int>(calc::CellKind::kNumber));
  kinds.set("boolean", static_cast<int>(calc::CellKind::kBoolean));
  kinds.set("error", static_cast<int>(calc::CellKind::kError));
  kinds.set("formulaWithoutResult", static_cast<int>(calc::CellKind::kFormulaWithoutResult));
  kinds.set("dateOrTime", static_cast<int>(calc::CellKind::kDateOrTime));
  return kinds;
}

// The refusals of a damaged archive for the damages that the page's archive library
// tells apart, by name, as tubora-calc words them.
val ArchiveDamages() {
  val damages = val::object();
  damages.set("notAnArchive", calc::DamagedArchiveText(calc::ArchiveDamage::kNotAnArchive));
  damages.set("inconsistent", calc::DamagedArchiveText(calc::ArchiveDamage::kInconsistent));
  damages.set("unknownCompression",
              calc::DamagedArchiveText(calc::ArchiveDamage::kUnknownCompression));
  damages.set("compressedDataInvalid",
              calc::DamagedArchiveText(calc::ArchiveDamage::kCompressedDataInvalid));
  return damages;
}

// The limits the page keeps to while it unpacks: the largest a manifest is read.
val WorkbookLimits() {
  val limits = val::object();
  limits.set("largestManifest", static_cast<double>(calc::kLargestManifest));
  limits.set("manifestPart", std::string(calc::kManifestPart));
  return limits;
}

}  // namespace

EMSCRIPTEN_BINDINGS(workbook_web) {
  emscripten::function(
      "mayBeWorkbook", +[](int first_byte) { return calc::MayBeWorkbook(first_byte); });
  emscripten::function("checkWorkbookBytes", &CheckWorkbookBytes);
  emscripten::function("partsRefusal", &PartsRefusal);
  emscripten::function("workbookLimits", &WorkbookLimits);
  emscripten::function(
      "manifestSaysEncrypted",
      +[](const std::string& manifest) { return calc::ManifestSaysEncrypted(manifest); });
  emscripten::function(
      "protectedWorkbook", +[] { return std::string(calc::kProtectedWorkbook); });
  emscripten::function("archiveDamages", &ArchiveDamages);
  emscripten::function(
      "documentTypeText", +[](const std::string& part) { return calc::DocumentTypeText(part); });
  emscripten::function(
      "workbookUnreadText",
      +[](const std::string& reason) { return calc::WorkbookUnreadText(reason); });
  emscripten::function(
      "malformedPartText", +[](const std::string& part, const std::string& reason) {
        return calc::MalformedPartText(part, reason);
      });
  emscripten::function(
      "noSheetText", +[] { return std::string(calc::kNoSheet); });
  // The whole message of a schedule refused before any run was read, as the error box
  // shows it.
  emscripten::function(
      "scheduleRefusedText",
      +[](const std::string& reason) { return calc::UnreadableSchedule(reason).problem; });
  emscripten::function("cellKinds", &CellKinds);
  emscripten::function(
      "numberFormatShowsDateOrTime", +[](double format_id, const std::string& code) {
        return calc::NumberFormatShowsDateOrTime(static_cast<std::size_t>(format_id), code);
      });
  emscripten::function(
      "isErrorValue", +[](const std::string& text) { return calc::IsErrorValue(text); });
  emscripten::function("daySerial", &calc::DaySerial);
}
