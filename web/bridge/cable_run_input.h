// The page's cable run as the bridge receives it from JavaScript, checked and copied
// out once, for the calculation and for its sheet alike:
//   rows     an array of [size, number, givenAs] texts, givenAs "area" (or missing),
//            "diameter" or "list" (the size field then holds the entry's name)
//   options  { cables: [{ name, diameter, note }], the user's kept list, diameters
//            written with ".", or the same as the text web/kept_cables_json.h
//            describes; inside: { shape: "round" |
//            "rectangular", diameter, width, height }, the wireway to check, all fields empty for
//            none }
#pragma once

#include <emscripten/val.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/bridge/kept_cables_json.h"
#include "web/bridge/page_runs.h"
#include "wiring_rules/cable_list.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/rows.h"

namespace web {

struct CableRunInput {
  std::deque<std::string> texts;  // the rows point into these
  std::vector<sizing::RowTexts> rows;
  sizing::CableList list;
  InsideFields inside;
};

namespace input_detail {

inline void ThrowRangeError(const std::string& what) {
  emscripten::val::global("RangeError").new_(what).throw_();
}

inline std::string TextOr(const emscripten::val& object, const char* member) {
  if (object.isUndefined() || object.isNull()) return {};
  const emscripten::val value = object[member];
  return value.isString() ? value.as<std::string>() : std::string();
}

inline SizeGivenAs GivenAs(const std::string& name) {
  constexpr std::array<std::pair<std::string_view, SizeGivenAs>, 3> kForms = {
      {{"area", SizeGivenAs::kArea},
       {"diameter", SizeGivenAs::kOutsideDiameter},
       {"list", SizeGivenAs::kListEntry}}};
  if (name.empty()) return SizeGivenAs::kArea;
  for (const auto& [form, given_as] : kForms) {
    if (form == name) return given_as;
  }
  ThrowRangeError("no such size form: " + name);
  return SizeGivenAs::kArea;
}

}  // namespace input_detail

// Kept cables out of an array of { name, diameter, note }, or out of the page's kept
// text of them (see web/kept_cables_json.h), as a string or as its UTF-8 bytes. Throws a JavaScript
// RangeError for a text that is not such an array.
inline std::vector<KeptCable> KeptCablesOf(const emscripten::val& cables) {
  std::vector<KeptCable> kept;
  if (cables.isUndefined() || cables.isNull()) return kept;
  if (cables.isString() || cables.instanceof (emscripten::val::global("Uint8Array"))) {
    std::optional<std::vector<KeptCable>> read = KeptCablesFromJson(cables.as<std::string>());
    if (!read) input_detail::ThrowRangeError("the kept cables are not a list of entries");
    return read ? std::move(*read) : kept;
  }
  const auto length = cables["length"].as<unsigned>();
  kept.reserve(length);
  for (unsigned j = 0; j < length; ++j) {
    kept.push_back({input_detail::TextOr(cables[j], "name"),
                    input_detail::TextOr(cables[j], "diameter"),
                    input_detail::TextOr(cables[j], "note")});
  }
  return kept;
}

// The list's diameters read in `format`. Throws a JavaScript RangeError for a wireway
// kind that is not 0, 1 or 2, or a size form or inside shape the page does not have.
inline CableRunInput CableRunInputOf(const emscripten::val& rows, int wireway_kind,
                                     const emscripten::val& options, sizing::NumberFormat format) {
  if (wireway_kind < 0 || wireway_kind >= static_cast<int>(sizing::kWirewayKinds.size())) {
    input_detail::ThrowRangeError("no such wireway kind");
  }
  CableRunInput input;
  const auto length = rows["length"].as<unsigned>();
  input.rows.reserve(length);
  for (unsigned j = 0; j < length; ++j) {
    const emscripten::val row = rows[j];
    const std::string given_as = row[2].isString() ? row[2].as<std::string>() : std::string();
    const std::string& size = input.texts.emplace_back(
        SizeText(input_detail::GivenAs(given_as), row[0].as<std::string>()));
    const std::string& number = input.texts.emplace_back(row[1].as<std::string>());
    input.rows.push_back({size, number});
  }
  if (options.isUndefined() || options.isNull()) return input;
  input.list = CableListOf(KeptCablesOf(options["cables"]), format);
  const emscripten::val inside = options["inside"];
  const std::string shape = input_detail::TextOr(inside, "shape");
  if (!shape.empty() && shape != "round" && shape != "rectangular") {
    input_detail::ThrowRangeError("no such inside shape: " + shape);
  }
  input.inside = {
      .shape =
          shape == "rectangular" ? sizing::InsideShape::kRectangular : sizing::InsideShape::kRound,
      .diameter = input_detail::TextOr(inside, "diameter"),
      .width = input_detail::TextOr(inside, "width"),
      .height = input_detail::TextOr(inside, "height"),
  };
  return input;
}

}  // namespace web
