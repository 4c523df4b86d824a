// The compiled expression of an expression-assignment record (list 18,
// "x=" ... "pramp="): its item codes and constants, kept in work array 43
// at the position the record names.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The expression of the list-18 record in the part-record buffer: false,
// and nothing taken, when the record names no items or a place that the
// array does not hold.
bool exprrecord(std::vector<hxint>& ops, std::vector<double>& consts);

}  // namespace hx
