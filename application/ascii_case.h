// Letter case of keywords (modes, wireways, header names): the sizing rules' own ASCII
// comparison, so that names and keywords follow one rule.
#pragma once

#include "wiring_rules/ascii_case.h"

namespace calc {

using sizing::EqualIgnoringAsciiCase;
using sizing::LowerAscii;

}  // namespace calc
