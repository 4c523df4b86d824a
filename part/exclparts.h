// The excluded parts: a mesh read from another code's file with the answer
// "exclude" is an excluded part. Its nodes and elements keep their file
// numbers, which the deck's other cards use and new identifiers avoid, but
// they are not written, and its nodes never search for partners in a merge.
// Work array exclparts holds one 16-word record per excluded part: word 1
// the part number, then for nodes, beams, shells, solids and thick shells
// three words each: the count of file numbers, the word offset of their list
// in work array exclnodemap (the numbers in local order, then sorted), and
// the first local number (set by the deck's numbering). The NASTRAN reader
// appends the records of its parts read with "exclude".
#pragma once

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

inline constexpr hxint exclwords = 16;

struct Exclparts {
  hxint count = 0;  // records in work array exclparts
};
namespace part {
inline Exclparts exclparts;  // the mutable instance: part/ only
}
inline const Exclparts& exclparts = part::exclparts;
// The per-run reset (registered at start-up by part/hooks).
inline void exclpartsreset() { part::exclparts = Exclparts{}; }

// The count of records, as a reader that appended one (or took its record
// back) leaves it.
inline void setexclcount(hxint n) { part::exclparts.count = n; }

// Word w (1..16) of record r (1..count).
inline hxint exclword(hxint r, hxint w) { return waint(wa::exclparts, exclwords * (r - 1) + w); }

// Word w (from 1) of the excluded parts' number lists (work array exclnodemap).
inline hxint exclmap(hxint w) { return waint(wa::exclnodemap, w); }

// True when part p is an excluded part.
inline bool partexcluded(hxint p) {
  for (hxint r = 1; r <= exclparts.count; ++r)
    if (exclword(r, 1) == p) return true;
  return false;
}

}  // namespace hx
