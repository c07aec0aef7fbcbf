// Whether two names lead to one file, so that a file being read is never replaced by
// what is written from it (the sheet's --output naming its own schedule).
#pragma once

#include <string>

namespace calc {

// True when the output names an existing regular file that is the same file (device
// and inode, links followed) as the input file, or as the file open on the input
// descriptor. False when either cannot be looked up: nothing there can be replaced.
bool IsSameRegularFile(const std::string& output, const std::string& input);
bool IsSameRegularFile(const std::string& output, int input_descriptor);

}  // namespace calc
