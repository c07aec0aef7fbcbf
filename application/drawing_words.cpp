/*
 * Builds the texts that accompany a run's cross-section drawing. DrawingWords writes the drawing
 * as one sentence, choosing "a" or "an" from the first number. SizeAsGiven turns a row's size text
 * into its legend form. DrawingLegend counts each row's cables, placed or not, and pairs each row
 * with its tone and its size as given.
 */
#include "application/drawing_words.h"

#include <map>

#include "application/run.h"
#include "numbers/number_text.h"
#include "wiring_rules/cable_drawing_svg.h"
#include "wiring_rules/cable_size.h"

namespace calc {
namespace {

constexpr std::string_view kListMark = "@";
constexpr std::string_view kBlanks = " ";

// "an" before a number said with a vowel first: eight, eighty, eight hundred ...,
// eleven and eighteen, and eleven or eighteen thousand, million ...
std::string_view ArticleFor(std::string_view number) {
  // Only the leading whole digits count: "80.5" is read as "80", so it takes "an".
  const std::size_t whole = number.find_first_not_of("0123456789");
  const std::string_view digits = number.substr(0, whole);
  if (digits.starts_with('8')) return "an";
  // Two digits past a multiple of three means eleven or eighteen leads: "11" and "18000" take
  // "an", while "110" (one hundred ten) takes "a".
  if ((digits.starts_with("11") || digits.starts_with("18")) && digits.size() % 3 == 2) return "an";
  return "a";
}

// Only spaces are trimmed. Text of spaces alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string DrawingWords(std::size_t drawn, const sizing::InsideSize& inside, int wireway_kind,
                         std::string_view fill, sizing::NumberFormat format) {
  const bool round = inside.shape == sizing::InsideShape::kRound;
  // The article follows the number said first: the diameter for a round wireway, otherwise the
  // width.
  const std::string first = sizing::RealToText(round ? inside.diameter : inside.width, format);
  const std::string size =
      round ? first : first + " \xC3\x97 " + sizing::RealToText(inside.height, format);
  return std::to_string(drawn) + (drawn == 1 ? " cable" : " cables") + " drawn in " +
         std::string(ArticleFor(first)) + " " + size + " mm " + WirewayName(wireway_kind) +
         ", fill " + std::string(fill) + " %";
}

std::string SizeAsGiven(std::string_view size_text) {
  const std::string_view text = Trimmed(size_text);
  if (text.starts_with(kListMark)) return std::string(text.substr(kListMark.size()));
  if (sizing::IsDiameterForm(text)) {
    // The mark is one character: "d", or "Ø" in its two UTF-8 bytes.
    const std::size_t mark = text.starts_with('d') ? 1 : 2;
    return sizing::DiameterText(Trimmed(text.substr(mark)));
  }
  return std::string(text) + " mm\xC2\xB2";
}

std::vector<LegendLine> DrawingLegend(const sizing::CablePlacement& placement,
                                      std::span<const sizing::RowTexts> rows) {
  // The map keeps the legend in row order and counts placed and unplaced cables alike.
  std::map<int, std::size_t> cables;
  for (const sizing::PlacedCable& cable : placement.placed) ++cables[cable.row];
  for (const sizing::CableToPlace& cable : placement.not_placed) ++cables[cable.row];
  std::vector<LegendLine> legend;
  for (const auto& [row, count] : cables) {
    // A row number outside `rows` still gets a line, with an empty size.
    const bool given = row >= 1 && static_cast<std::size_t>(row) <= rows.size();
    legend.push_back({row, sizing::ToneOfRow(row),
                      given ? SizeAsGiven(rows[static_cast<std::size_t>(row) - 1].size) : "",
                      count});
  }
  return legend;
}

}  // namespace calc
