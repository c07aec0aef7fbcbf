// The words the web app shows about the user's list of cables: its count, where the
// page of the list shown lies, an empty list or search, its entries and their form,
// what became of a list file imported, and the names of the files it saves. Written
// here, with the list file's reading, so that the page only shows them. File names and
// entry names are given as the page shows user text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// A list with no entries, and a search that finds none.
inline constexpr std::string_view kEmptyListText = "No cables in your list yet.";
inline constexpr std::string_view kNothingFoundText = "No cable has that in its name or note.";

// The form that adds an entry: its heading and button; changing one, its button.
inline constexpr std::string_view kAddEntryHeading = "add a cable";
inline constexpr std::string_view kAddEntryText = "add";
inline constexpr std::string_view kSaveEntryText = "save";

// The buttons beside each entry.
inline constexpr std::string_view kChangeEntryText = "change";
inline constexpr std::string_view kRemoveEntryText = "remove";

// The words before an entry's name in the heading of the form that changes it.
std::string ChangingEntryWords();

// The buttons beside an entry named for it: "change NYM 3x1.5", "remove NYM 3x1.5".
std::string ChangeEntryName(std::string_view name);
std::string RemoveEntryName(std::string_view name);

// An entry's diameter, as the separator in use writes it, with its unit: "17,02 mm".
std::string ListedDiameterText(std::string_view diameter);

// The files the list is saved as: the list file, and a kept list that could not be
// used, as storage held it.
inline constexpr std::string_view kListFileName = "my-cables.csv";
inline constexpr std::string_view kSetAsideFileName = "my-cables-set-aside.txt";

// The words after an entry's name that say what became of it: `change` is "added",
// "added-again" (changed in the form, but another tab had removed it), "changed" or
// "removed"; empty for any other.
std::string_view EntryChangeWords(std::string_view change);

// A change of the list that the browser's storage had no room to keep.
std::string_view ListNotKeptText();

// "1 cable", "312 cables".
std::string CableCountText(std::size_t cables);

// "51–100 of 312", or with a search "1–7 of 7 found of 312" (`found` 0 and `searching`
// false for the whole list).
std::string ListPageText(std::size_t first, std::size_t last, std::size_t found, std::size_t listed,
                         bool searching);

// A file whose entries replaced the list: "312 cables read from catalogue.csv."
std::string ListImportedText(std::size_t cables, std::string_view file_name);

// The question before a file's entries replace a list that holds some.
std::string ReplaceListQuestion(std::size_t kept_cables, std::size_t read_cables,
                                std::string_view file_name);

// A file that could not be imported, and why (the file unread, its problem, or no room
// in the browser's storage for its entries); the list stays as it was.
std::string ListFileUnreadText(std::string_view file_name, std::string_view reason);
std::string ListFileProblemText(std::string_view file_name, std::string_view problem);
std::string ListFileTooLargeText(std::string_view file_name, std::size_t read_cables);

}  // namespace calc
