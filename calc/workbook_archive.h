// Whether a file's bytes are a spreadsheet workbook tubora-calc reads, and the refusals
// it makes before any workbook library sees them: an old Excel workbook, one protected
// with a password, a damaged archive, and a part that would expand too far (a zip bomb).
// The archive's central directory is read with libzip; nothing is expanded here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

enum class WorkbookKind { kNone, kOfficeOpenXml, kOpenDocument };

struct WorkbookCheck {
  WorkbookKind kind = WorkbookKind::kNone;
  // Why the workbook is refused as a whole, in words that end the schedule's message;
  // empty when it may be read.
  std::string refusal;
};

// The largest a part of a workbook may expand to: 1 GiB, and never more than 100 times
// the file's size.
std::uint64_t LargestPartSize(std::uint64_t file_size);

// What the bytes are: no workbook at all (CSV text goes on as it is), a workbook of a
// kind, or a workbook refused.
WorkbookCheck CheckWorkbook(std::string_view bytes);

// The first bytes that make a file worth reading whole to check it as a workbook: a zip
// archive's or an old Excel workbook's first byte. No schedule begins with either.
bool MayBeWorkbook(int first_byte);

}  // namespace calc
