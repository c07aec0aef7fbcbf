// An input stream buffer over a file that JavaScript hands over piece by piece through
// a callback, one piece held at a time, so that the core's readers take a file of any
// size from the page as a stream. Plain C++ without the browser.
#pragma once

#include <functional>
#include <span>
#include <streambuf>
#include <vector>

namespace web {

// The next piece of the file; empty at its end. The span stays valid until the next
// call.
using ReadPiece = std::function<std::span<const char>()>;

class PieceInput final : public std::streambuf {
 public:
  explicit PieceInput(const ReadPiece& read_piece) : read_piece_(read_piece) {}

 protected:
  int_type underflow() override;

 private:
  const ReadPiece& read_piece_;
  std::vector<char> piece_;
};

}  // namespace web
