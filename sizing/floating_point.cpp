#include "sizing/floating_point.h"

namespace sizing {

void LoadDefaultFloatingPointEnvironment() { std::fesetenv(FE_DFL_ENV); }

DefaultFloatingPointScope::DefaultFloatingPointScope() {
  std::fegetenv(&saved_);
  std::fesetenv(FE_DFL_ENV);
}

DefaultFloatingPointScope::~DefaultFloatingPointScope() { std::fesetenv(&saved_); }

}  // namespace sizing
