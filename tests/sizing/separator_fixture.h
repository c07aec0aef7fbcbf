// Test fixture that runs each test with a chosen decimal separator and puts the
// previous one back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "numbers/decimal_separator.h"

class WithSeparator {
 public:
  explicit WithSeparator(char separator) : saved_(sizing::DecimalSeparator()) {
    sizing::SetDecimalSeparator(separator);
  }
  ~WithSeparator() { sizing::SetDecimalSeparator(saved_); }

 private:
  char saved_;
};
