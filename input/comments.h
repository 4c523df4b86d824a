// Saved comment lines: text that travels from a command or a mesh-generation
// step to an output deck written later, kept under a pair of keys (the kind
// of line and the object it belongs to).
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint maxcomments = 20000;

struct Commentline {
  hxint key1 = 0;
  hxint key2 = 0;
  std::array<char, 80> text{};
};
struct Commentstore {
  std::vector<Commentline> line;  // in order of saving; never removed or changed
};
namespace input {
inline Commentstore commentstore;  // the mutable instance: input/ only
}
inline const Commentstore& commentstore = input::commentstore;

// Appends an 80-character line; beyond 20000 lines a warning and the line is dropped.
void commentput(hxint key1, hxint key2, const char* text80);
// The first line saved under (key1, key2), key2 -1 matching any object:
// min(n, 78) characters from its column 3 into field; status 0 found, 1 not
// (the first n characters of field blanked in either case).
void commentget(hxint key1, hxint key2, char* field, hxint n, hxint& status);
// Line n (80 characters), or 80 blanks when n is not between 1 and the count.
void commentline(hxint n, char* text80);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void commentsreset();

}  // namespace hx
