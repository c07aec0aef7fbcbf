// The words the web app shows about the user's list of cables: counts with their
// plurals, the page of the list shown, with and without a search, and what became of
// an entry.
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

}  // namespace
}  // namespace calc
