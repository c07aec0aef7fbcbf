// A cable row's size text in its three forms: the cross-section of the whole cable
// in mm² ("227.51"), its outside diameter in mm ("d17.02", also "Ø17.02"), or the
// name of an entry of the user's cable list ("@SWA 4 3c"). A diameter gives the area
// CircleAreaInHundredths: x = d × d, x / 4, x × π, x × 100, WholePart, / 100, every
// step rounded to a Real; that area is then used as if it had been typed. Numbers
// are read in the number format given. The examples are checked as written by
// tests/sizing/header_examples_test.cpp; they leave out the format, the point.
#pragma once

#include <string_view>

#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_types.h"
#include "wiring_rules/cable_list.h"
#include "wiring_rules/kept_by_text.h"

namespace sizing {

// A size text that reads as a number but gives no cable: a diameter of 0 or below,
// "d" with nothing after it, or a list entry that does not exist. The message names
// the row (counted from 1).
class ECableSizeError : public Exception {
 public:
  ECableSizeError(int row, std::string message) : Exception(std::move(message)), row_(row) {}
  int Row() const { return row_; }  // from 0

 private:
  int row_;
};

enum class CableSizeForm { kArea, kOutsideDiameter, kListEntry };

struct CableSize {
  CableSizeForm form = CableSizeForm::kArea;
  Real area;                              // mm², as the sum uses it
  Real diameter;                          // the diameter forms: mm
  const CableListEntry* entry = nullptr;  // list entries
};

// Whether the text is written in one of the diameter forms, "d…", "Ø…" or "@…".
bool IsDiameterForm(std::string_view size_text);

// The size of row `row` (from 0). An area text reads exactly as TextToReal reads it.
// Throws EConvertError naming the whole text when a number is unreadable, EOverflow
// when the area leaves the Real range, and ECableSizeError as above. A list entry
// with no list in use (null) is an unknown entry. The area:
//   ReadCableSize("227.51", 0, nullptr)    →  227.51
//   ReadCableSize("d17.02", 0, nullptr)    →  227.51
//   ReadCableSize("Ø17.02", 0, nullptr)    →  227.51
//   ReadCableSize("d20", 0, nullptr)       →  314.15
//   ReadCableSize("d 2.5 ", 0, nullptr)    →  4.9
//   ReadCableSize("d17,02", 0, nullptr)    →  EConvertError
//   ReadCableSize("d0", 0, nullptr)        →  ECableSizeError
//   ReadCableSize("d", 0, nullptr)         →  ECableSizeError
//   ReadCableSize("@SWA 4", 0, nullptr)    →  ECableSizeError      (no list)
CableSize ReadCableSize(std::string_view size_text, int row, const CableList* list,
                        NumberFormat format);

// The entry of the list that a size text written "@NAME" names, for showing where a
// size came from; null for the other forms, for a name the list does not have, and
// when no list is in use.
const CableListEntry* ListEntryNamed(std::string_view size_text, const CableList* list);

// The sizes of the outside diameters read last, by their text, for a caller that reads
// many runs: each diameter takes a dozen rounded steps. Only sizes read are kept, so a
// text that fails fails again, naming the row it is in now; and only for the number
// format they were read in.
class KnownDiameters {
 public:
  // ReadCableSize(size_text, row, list, format).
  CableSize SizeOf(std::string_view size_text, int row, const CableList* list, NumberFormat format);
  // Its area alone.
  Real AreaOf(std::string_view size_text, int row, const CableList* list, NumberFormat format) {
    return SizeOf(size_text, row, list, format).area;
  }

 private:
  NumberFormat format_;
  KeptByText<CableSize> sizes_;
};

}  // namespace sizing
