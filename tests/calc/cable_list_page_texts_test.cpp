// The words the web app shows about the user's list of cables: counts with their
// plurals, the page of the list shown, with and without a search, what became of an
// entry, and the names its buttons and its form give it.
#include "application/cable_list_page_texts.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(CableListPageTexts, CountsTakeTheirPluralAndPagesSayWhatWasFound) {
  EXPECT_EQ(ListImportedText(1, "a.csv"), "1 cable read from a.csv.");
  EXPECT_EQ(ReplaceListQuestion(2, 1, "a.csv"), "Replace your 2 cables with the 1 cable of a.csv?");
  EXPECT_EQ(ListPageText(51, 100, 0, 312, false), "51\u2013100 of 312");
  EXPECT_EQ(ListPageText(1, 7, 7, 312, true), "1\u20137 of 7 found of 312");
  EXPECT_EQ(ListFileTooLargeText("a.csv", 0),
            "a.csv: the 0 cables do not fit in this browser's storage. Your cables are as they "
            "were.");
}

TEST(CableListPageTexts, EachChangeOfAnEntryHasItsWordsAndNoOtherHasAny) {
  EXPECT_EQ(EntryChangeWords("removed"), " removed from your cables.");
  EXPECT_EQ(EntryChangeWords("added-again"),
            " added to your cables again: another tab had removed it.");
  EXPECT_EQ(EntryChangeWords("renamed"), "");
}

TEST(CableListPageTexts, AnEntrysButtonsAndTheFormChangingItNameItAlike) {
  const std::string name = "NYM 3x1.5";
  EXPECT_EQ(ChangeEntryName(name), "change NYM 3x1.5");
  EXPECT_EQ(RemoveEntryName(name), "remove NYM 3x1.5");
  // The form's heading shows the words before the name, the name set apart.
  EXPECT_EQ(ChangingEntryWords() + name, ChangeEntryName(name));
  EXPECT_EQ(ListedDiameterText("17,02"), "17,02 mm");
}

}  // namespace
}  // namespace calc
