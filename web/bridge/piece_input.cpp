/*
 * Refills the get area from the callback only when it is used up, copying each piece into its own
 * buffer for the stream to read.
 */
#include "web/bridge/piece_input.h"

namespace web {

PieceInput::int_type PieceInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::span<const char> piece = read_piece_();
  if (piece.empty()) return traits_type::eof();
  piece_.assign(piece.begin(), piece.end());
  setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace web
