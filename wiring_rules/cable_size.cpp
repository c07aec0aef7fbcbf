/*
 * Reads a cable row's size text into a CableSize by its leading mark: "d" or the UTF-8 "Ø" sign
 * gives an outside diameter, "@" gives a cable list entry, and anything else is a plain area.
 * ReadCableSize picks the form, then FromDiameter and FromList turn the rest of the text into a
 * diameter and an area cut to hundredths. Failures carry the row through ECableSizeError.
 * KnownDiameters::SizeOf sits in front of ReadCableSize for the diameter forms alone and keeps
 * each size it reads by its text until the number format changes.
 */
#include "wiring_rules/cable_size.h"

#include <string>

#include "numbers/number_text.h"
#include "wiring_rules/circle_area.h"

namespace sizing {
namespace {

constexpr std::string_view kDiameterMark = "d";
constexpr std::string_view kDiameterSign = "\xC3\x98";  // Ø, U+00D8 in UTF-8
constexpr std::string_view kListMark = "@";

// Rows are counted from 0 in code, so row 0 is shown as "Row 1: ".
std::string RowText(int row) { return "Row " + std::to_string(row + 1) + ": "; }

CableSize FromDiameter(std::string_view size_text, std::string_view diameter_text, int row,
                       NumberFormat format) {
  Real diameter;
  // An empty diameter text ("d" alone) is not read at all, so it fails below as a size error
  // rather than as a conversion error.
  if (!diameter_text.empty()) {
    try {
      diameter = TextToReal(diameter_text, format);
    } catch (const EConvertError&) {
      // The message names the text as the user wrote it, mark and all.
      throw EConvertError("'" + std::string(size_text) + "' is not a valid floating point value");
    }
  }
  // The test is written as not-above-zero, so any value that does not compare above 0 is rejected
  // along with 0 and negatives; "d0" and "d-3" end here.
  if (diameter_text.empty() || !(diameter > 0)) {
    throw ECableSizeError(row, RowText(row) + "the outside diameter in '" + std::string(size_text) +
                                   "' must be a number of mm above 0, such as d17.02");
  }
  CableSize size;
  size.form = CableSizeForm::kOutsideDiameter;
  size.diameter = diameter;
  // The area is cut, not rounded, to hundredths: 17.02 gives 227.51 and 20 gives 314.15.
  size.area = CircleAreaInHundredths(diameter);
  return size;
}

CableSize FromList(std::string_view name, int row, const CableList* list) {
  // A null list is treated like a name not found, so both throw the same error kind and differ
  // only in wording.
  const CableListEntry* entry = list == nullptr ? nullptr : list->Find(name);
  if (entry == nullptr) {
    throw ECableSizeError(row, RowText(row) +
                                   (list == nullptr ? "no cable list is in use for the size '@"
                                                    : "the cable list has no cable named '") +
                                   std::string(name) + "'");
  }
  CableSize size;
  size.form = CableSizeForm::kListEntry;
  size.entry = entry;
  size.diameter = entry->diameter;
  // An entry's own area, when it has one, is used instead of the circle area of its diameter.
  size.area = entry->area ? *entry->area : CircleAreaInHundredths(entry->diameter);
  return size;
}

bool IsOutsideDiameter(std::string_view size_text) {
  // Only the two diameter marks count here, not "@", so KnownDiameters never keeps list entries.
  return size_text.starts_with(kDiameterMark) || size_text.starts_with(kDiameterSign);
}

}  // namespace

bool IsDiameterForm(std::string_view size_text) {
  return IsOutsideDiameter(size_text) || size_text.starts_with(kListMark);
}

CableSize ReadCableSize(std::string_view size_text, int row, const CableList* list,
                        NumberFormat format) {
  if (size_text.starts_with(kDiameterMark)) {
    return FromDiameter(size_text, size_text.substr(kDiameterMark.size()), row, format);
  }
  if (size_text.starts_with(kDiameterSign)) {
    return FromDiameter(size_text, size_text.substr(kDiameterSign.size()), row, format);
  }
  if (size_text.starts_with(kListMark)) {
    return FromList(size_text.substr(kListMark.size()), row, list);
  }
  // Unmarked text is a plain area; a TextToReal failure passes up unchanged, and the form stays
  // kArea.
  CableSize size;
  size.area = TextToReal(size_text, format);
  return size;
}

const CableListEntry* ListEntryNamed(std::string_view size_text, const CableList* list) {
  if (list == nullptr || !size_text.starts_with(kListMark)) return nullptr;
  return list->Find(size_text.substr(kListMark.size()));
}

// A list entry keeps its own area, and an area text reads faster than it is found.
CableSize KnownDiameters::SizeOf(std::string_view size_text, int row, const CableList* list,
                                 NumberFormat format) {
  if (!IsOutsideDiameter(size_text)) return ReadCableSize(size_text, row, list, format);
  // A format change forgets every kept size, because the same text can read as another number in
  // another format.
  if (format_ != format) {
    sizes_.Forget();
    format_ = format;
  }
  // Failed reads are never kept, so a bad text throws again, naming its current row.
  if (const CableSize* known = sizes_.Find(size_text)) return *known;
  return sizes_.Keep(size_text, ReadCableSize(size_text, row, list, format));
}

}  // namespace sizing
