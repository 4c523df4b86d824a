// The messages of the expression scanners' error codes as the operand
// readers report them.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Codes 1..7 of the scanners; any other code "in expression syntax".
inline std::string_view exprscanmessage(hxint err) {
  switch (err) {
    case 1: return " error - illegal operation in expression";
    case 2: return " error - wrong number of arguments in function";
    case 3: return " error - illegal symbol in expression";
    case 4: return " error - illegal result operand in expression";
    case 5: return " error - unbalanced parenthesis in expression";
    case 6: return " error - missing an operator in expression";
    case 7: return " error - missing an operand in expression";
    default: return " error - in expression syntax";
  }
}

}  // namespace hx
