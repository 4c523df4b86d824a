// Basic types shared by every subsystem.
#pragma once

#include <cstdint>

namespace hx {

// Counts, indices and integer words of the work space are 8 bytes.
using hxint = std::int64_t;

}  // namespace hx
