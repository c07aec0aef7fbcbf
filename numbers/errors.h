// The failures of the sizing rules: conversion failures for unreadable texts and
// the arithmetic faults, each with the message the error box shows. The whole
// family is declared on purpose, also the classes no rule raises today (the rules
// raise EConvertError and EOverflow, and the size forms of cable_size.h and
// wireway_fit.h their own two): callers catch by this tree, so it stays
// complete, and the tests raise each class to check its message and its place.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "numbers/field_at_fault.h"

namespace sizing {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

  // The row and field the failure came from, when a sum raised it while reading or
  // adding a row; the message is the same wherever the failure came from.
  const FieldAtFault& AtFault() const noexcept { return at_fault_; }
  void SetAtFault(FieldAtFault at_fault) noexcept { at_fault_ = at_fault; }

 private:
  std::string message_;
  FieldAtFault at_fault_;
};

// Runs one step of a sum over rows; a failure it raises leaves with its place.
template <typename Step>
auto AtField(FieldAtFault place, Step step) {
  try {
    return step();
  } catch (Exception& failure) {
    failure.SetAtFault(place);
    throw;
  }
}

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
