// The parameter records of IGES entities by type: the record of one entity
// read from the token stream and stored in the parameter store in its
// type's layout, its counts checked before it takes room, its derived words
// computed; the records of unused types passed over.
#pragma once

#include <map>
#include <vector>

#include "core/types.h"
#include "geometry/iges/igestokens.h"

namespace hx {

// The composite curves of the file (type 102), by the D-section pointer of
// their directory entry: their member pointers, as the first pass found them.
using Igescomposites = std::map<hxint, std::vector<hxint>>;

inline constexpr hxint igesmaxmembers = 1055;  // a composite curve's members, nested ones expanded
inline constexpr hxint igesvaluesline = 32;   // the most values a parameter line can hold

enum class Igesrecstat : unsigned char {
  ok,       // stored, or passed over (skipped)
  badtype,  // the type is not a number
  failed,   // a read failed (its message said, the tables' readfail set)
};

// Reads the record of entity e (index: its number within its file; dpointer:
// its directory sequence number) whose first token is due: its type, then
// its parameters. skipped is set when nothing was kept (an unused type, a
// null entity, or one refused for its counts, after the warning); the
// directory type and form may change. The record is read to its end.
Igesrecstat igesparrec(Igeslex& lex, hxint e, hxint index, const Igescomposites& composites, bool& skipped);

// The members of a composite curve with its nested composites expanded in
// their place, at any depth; false (nothing out) for a composite that
// contains itself or more than igesmaxmembers members.
[[nodiscard]] bool igesflatten(const Igescomposites& composites, hxint self, const std::vector<hxint>& members,
                               std::vector<hxint>& flat);

// A pointer read as 0 stored as -1.
constexpr hxint igesnegpointer(hxint p) { return p == 0 ? -1 : p; }

}  // namespace hx
