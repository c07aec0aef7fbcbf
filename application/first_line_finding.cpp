#include "application/first_line_finding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "application/ascii_case.h"
#include "application/utf8.h"
#include "application/visible_text.h"
#include "application/whole_number_text.h"

namespace calc {
namespace {

constexpr std::string_view kSaveAsCsv = "save it from the spreadsheet as comma-separated CSV UTF-8";
constexpr std::size_t kShownBytes = 60;

// The zip files of workbooks, and the compound file of old Excel workbooks.
constexpr std::string_view kZipMagic = "PK\x03\x04";
constexpr std::string_view kCompoundFileMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// An OpenDocument file stores its media type first, uncompressed: the name "mimetype"
// after the 30 bytes of the zip entry's header, and the type right after the name.
constexpr std::size_t kZipEntryName = 30;
constexpr std::string_view kOpenDocumentEntry = "mimetypeapplication/vnd.oasis.opendocument";

// Text in UTF-16 without a byte-order mark: ASCII characters, each with a NUL byte
// before it (big-endian) or after it (little-endian), all through the first bytes.
bool LooksLikeUtf16(std::string_view bytes) {
  const std::size_t pairs = std::min<std::size_t>(bytes.size(), 32) / 2;
  if (pairs < 2) return false;
  const auto interleaved = [&](std::size_t nul_first) {
    for (std::size_t i = 0; i < pairs; ++i) {
      const char nul = bytes[2 * i + nul_first];
      const auto ascii = static_cast<unsigned char>(bytes[2 * i + 1 - nul_first]);
      if (nul != '\0' || ascii == 0 || ascii >= 0x80) return false;
    }
    return true;
  };
  return interleaved(0) || interleaved(1);
}

// The code points of Windows-1252 from 0x80 to 0x9F; 0 where it has none.
constexpr std::array<std::uint16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character a byte from 0x80 up stands for in Windows-1252, as UTF-8; empty for a
// byte without one and for the no-break space and soft hyphen, which show nothing.
std::string Windows1252Character(unsigned char byte) {
  const unsigned code_point = byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
  if (code_point == 0 || code_point == 0xA0 || code_point == 0xAD) return {};
  std::string utf8;
  AppendUtf8(utf8, code_point);
  return utf8;
}

std::string HexByte(unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

}  // namespace

bool IsZipArchive(std::string_view first_bytes) { return first_bytes.starts_with(kZipMagic); }

bool IsOpenDocumentArchive(std::string_view first_bytes) {
  return IsZipArchive(first_bytes) && first_bytes.size() > kZipEntryName &&
         first_bytes.substr(kZipEntryName).starts_with(kOpenDocumentEntry);
}

bool IsCompoundFile(std::string_view first_bytes) {
  return first_bytes.starts_with(kCompoundFileMagic);
}

std::string FileKindFinding(std::string_view first_bytes) {
  if (IsZipArchive(first_bytes)) {
    return std::string("this is a spreadsheet workbook (") +
           (IsOpenDocumentArchive(first_bytes) ? ".ods" : ".xlsx") +
           "), not CSV: " + std::string(kSaveAsCsv);
  }
  if (IsCompoundFile(first_bytes)) {
    return "this is a spreadsheet workbook of an old Excel (.xls), not CSV: " +
           std::string(kSaveAsCsv);
  }
  // UTF-16 with a byte-order mark is read; without one it cannot be told for certain.
  if (LooksLikeUtf16(first_bytes)) {
    return "this is UTF-16 text: " + std::string(kSaveAsCsv);
  }
  return {};
}

std::string FirstLineFinding(const CsvRecord& first_line, char delimiter) {
  if (first_line.holds_nul) return "the first line holds a NUL byte, which no CSV text holds";
  if (!first_line.error.empty()) {
    std::string reason = first_line.error;
    reason.front() = LowerAscii(reason.front());
    return "the first line is no well-formed CSV: " + reason;
  }
  std::string line;
  for (std::size_t i = 0; i < first_line.field_count; ++i) {
    if (i > 0) line += delimiter;
    AppendCsvField(line, first_line.Field(i));
  }
  const bool cut = line.size() > kShownBytes;
  if (cut) {
    std::size_t end = kShownBytes;
    // Not inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
  }
  std::string finding = "the first line is ";
  AppendVisible(finding, line);
  if (cut) finding += "\xE2\x80\xA6";  // …
  return finding;
}

std::string NotUtf8Finding(const CsvRecord& record) {
  for (std::size_t i = 0; i < record.field_count; ++i) {
    std::string_view field = record.Field(i);
    while (!field.empty()) {
      const std::size_t length = Utf8SequenceLength(field);
      if (length == 0) {
        const auto byte = static_cast<unsigned char>(field.front());
        const std::string character = Windows1252Character(byte);
        return "not UTF-8 text (" + (character.empty() ? "" : character + " ") + "at line " +
               WholeNumberText(record.first_line) + ", byte " + HexByte(byte) + ")";
      }
      field.remove_prefix(length);
    }
  }
  return {};
}

}  // namespace calc
