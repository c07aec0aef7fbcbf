// The failures of the sizing rules: conversion failures for unreadable texts and
// the arithmetic faults, each with the message the error box shows. The whole
// family is declared on purpose, also the classes no rule raises today (the rules
// raise only EConvertError and EOverflow): callers catch by this tree, so it stays
// complete, and the tests raise each class to check its message and its place.
#pragma once

#include <exception>
#include <string>

namespace sizing {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text that is not a number by the reading rules; the message quotes the whole text.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// The arithmetic faults of the Real operations.
class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

class EUnderflow : public EMathError {
 public:
  EUnderflow() : EMathError("Floating point underflow") {}
};

}  // namespace sizing
