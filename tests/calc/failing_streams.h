// Stream buffers that fail the way devices do, for the tests of reading and writing:
// an input that delivers a text in small blocks and then fails with a system error,
// and an output that takes a number of bytes and then refuses the rest, with or
// without a reason.
#pragma once

#include <algorithm>
#include <cerrno>
#include <streambuf>
#include <string>
#include <system_error>

// Delivers the text in blocks of `block` bytes, then throws std::system_error with the
// error where the text ends (as FileDescriptorInput does when read fails).
class FailingInput final : public std::streambuf {
 public:
  FailingInput(std::string text, int error, std::size_t block = 3)
      : text_(std::move(text)), error_(error), block_(block) {}

 protected:
  int_type underflow() override {
    if (delivered_ == text_.size()) throw std::system_error(error_, std::generic_category());
    const std::size_t length = std::min(block_, text_.size() - delivered_);
    char* const begin = text_.data() + delivered_;
    setg(begin, begin, begin + length);
    delivered_ += length;
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string text_;
  int error_;
  std::size_t block_;
  std::size_t delivered_ = 0;
};

// Takes `room` bytes, then throws std::system_error with the error, or with an error of
// 0 takes no more without saying why (a short write).
class FailingOutput final : public std::streambuf {
 public:
  FailingOutput(std::size_t room, int error) : room_(room), error_(error) {}
  const std::string& Taken() const { return taken_; }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    const std::size_t fits = std::min(static_cast<std::size_t>(size), room_ - taken_.size());
    taken_.append(text, fits);
    if (fits < static_cast<std::size_t>(size) && error_ != 0) {
      throw std::system_error(error_, std::generic_category());
    }
    return static_cast<std::streamsize>(fits);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t room_;
  int error_;
  std::string taken_;
};
