// The parts of an .xlsx workbook that its sheet's cells refer to: the shared strings,
// which text cells give by number, and the styles, whose cell formats tell which
// numbers are shown as dates or times.
#pragma once

#include <zip.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The workbook's shared strings, each the text of its runs without phonetic guides.
class SharedStrings {
 public:
  // Reads the part `name` (none when empty). Why it cannot be read goes to `problem`.
  void Read(zip_t* archive, const std::string& name, std::string& problem);
  std::size_t Count() const { return ends_.size(); }
  std::string_view At(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(texts_).substr(begin, ends_[index] - begin);
  }

 private:
  std::string texts_;  // one after another
  std::vector<std::size_t> ends_;
};

// For each cell format of the workbook, by its number, whether it shows a number as a
// date or a time; a number past the end shows neither. Reads the part `name` (none when
// empty); why it cannot be read goes to `problem`.
std::vector<bool> DatedCellFormats(zip_t* archive, const std::string& name, std::string& problem);

}  // namespace calc
