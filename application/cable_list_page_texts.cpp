/*
 * Builds the sentences of the list page from counts, entry names and file names, with numbers
 * written by CountText and WholeNumberText. Every text about a list file that was not imported
 * ends in the same sentence saying the cables are unchanged. The change an entry went through is
 * looked up by its keyword in a fixed table, so the page passes a keyword and receives the words
 * that follow the entry's name.
 */
#include "application/cable_list_page_texts.h"

#include <array>

#include "application/schedule.h"
#include "application/whole_number_text.h"

namespace calc {
namespace {

// The leading space lets this sentence follow the one before it directly.
constexpr std::string_view kListUnchanged = " Your cables are as they were.";

struct EntryChange {
  std::string_view change;
  std::string_view words;
};

constexpr std::array<EntryChange, 4> kEntryChanges = {{
    {"added", " added to your cables."},
    {"added-again", " added to your cables again: another tab had removed it."},
    {"changed", " changed in your cables."},
    {"removed", " removed from your cables."},
}};

}  // namespace

// The trailing space lets a name follow; ChangeEntryName builds on this, so the form's heading and
// the entry's button start with the same words.
std::string ChangingEntryWords() { return std::string(kChangeEntryText) + ' '; }

std::string ChangeEntryName(std::string_view name) {
  return ChangingEntryWords() + std::string(name);
}

std::string RemoveEntryName(std::string_view name) {
  return std::string(kRemoveEntryText) + ' ' + std::string(name);
}

std::string ListedDiameterText(std::string_view diameter) { return std::string(diameter) + " mm"; }

// The first entry whose keyword matches wins; any other keyword gives an empty view, so nothing
// follows the name.
std::string_view EntryChangeWords(std::string_view change) {
  for (const EntryChange& entry : kEntryChanges) {
    if (entry.change == change) return entry.words;
  }
  return {};
}

std::string_view ListNotKeptText() {
  return "This browser has no room left to keep your cables: nothing was changed.";
}

std::string CableCountText(std::size_t cables) { return CountText(cables, "cable"); }

// An en dash joins the two ends: first 51, last 100 and listed 312 give "51–100 of 312"; with
// searching and found 7, first 1 and last 7 give "1–7 of 7 found of 312". When not searching,
// found is ignored.
std::string ListPageText(std::size_t first, std::size_t last, std::size_t found, std::size_t listed,
                         bool searching) {
  std::string text = WholeNumberText(first) + "\u2013" + WholeNumberText(last) + " of ";
  if (searching) text += WholeNumberText(found) + " found of ";
  return text + WholeNumberText(listed);
}

std::string ListImportedText(std::size_t cables, std::string_view file_name) {
  return CableCountText(cables) + " read from " + std::string(file_name) + '.';
}

std::string ReplaceListQuestion(std::size_t kept_cables, std::size_t read_cables,
                                std::string_view file_name) {
  return "Replace your " + CableCountText(kept_cables) + " with the " +
         CableCountText(read_cables) + " of " + std::string(file_name) + '?';
}

std::string ListFileUnreadText(std::string_view file_name, std::string_view reason) {
  return std::string(file_name) + " could not be read: " + std::string(reason) +
         std::string(kListUnchanged);
}

std::string ListFileProblemText(std::string_view file_name, std::string_view problem) {
  return std::string(file_name) + ": " + std::string(problem) + std::string(kListUnchanged);
}

std::string ListFileTooLargeText(std::string_view file_name, std::size_t read_cables) {
  return std::string(file_name) + ": the " + CableCountText(read_cables) +
         " do not fit in this browser's storage." + std::string(kListUnchanged);
}

}  // namespace calc
