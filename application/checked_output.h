// Writing results so that no failure passes unseen: every write and the final flush
// are checked, and a failure becomes a WriteError carrying the system's reason when the
// stream's buffer gives one (file_descriptor_buffer.h does). A result that did not reach
// its destination must never end as a success.
#pragma once

#include <ostream>
#include <string_view>
#include <system_error>

namespace calc {

class WriteError : public std::system_error {
 public:
  using std::system_error::system_error;
};

// Hands the whole text to the stream's buffer; throws WriteError when it takes less.
void WriteText(std::ostream& out, std::string_view text);

// Flushes the stream's buffer; throws WriteError when that fails.
void FinishOutput(std::ostream& out);

// For messages on standard error. Every one of them comes with a status that already
// says something went wrong, and a failure to write there can be told nowhere else, so
// it is left at that.
void TellUser(std::ostream& err, std::string_view text);

}  // namespace calc
