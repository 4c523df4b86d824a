// Named polygon sets: what the polygon-set surfaces ("sd" n "poly") read of
// them and what "pset" fills. A member is one facet of a facet surface,
// (facet f, surface s), never twice. The store lies in the work space, in
// the layout other subsystems read:
//   array 191: 3 words a set, set n at words 3(n-1)+1 .. 3n: the name (8
//              characters packed into word 1, word 2 0), the root entry of
//              the set's member tree (-1 empty); slot 1 holds in word 3 the
//              head of the free entries (-1 none). Sets are numbered from 2.
//   array 192: member entries of 4 words, an entry's index the word offset
//              of its first word (index i at words i+1 .. i+4): facet f,
//              surface s, the left and right entries (-1 none; on the free
//              list word 3 is the next free entry).
// Each set is an unbalanced binary search tree ordered by facet, then by
// surface. Freed entries are taken again before the array grows.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"

namespace hx {

// The highest set number in use (1 while there is none); only grows.
namespace geometry {
inline hxint npsets = 1;  // the mutable instance: geometry/ only
}
inline const hxint& npsets = geometry::npsets;

// The number of the set of that name (its first 8 characters), a set of
// that name made empty when there is none.
hxint psetfind(std::string_view name);
// The number of the set of that name; 0 when there is none (nothing made).
hxint psetlookup(std::string_view name);
// Adds (f, s) to set n unless it holds it.
void psetadd(hxint n, hxint s, hxint f);
// Removes (f, s) from set n when it holds it.
void psetdel(hxint n, hxint f, hxint s);
// 1 when (f, s) is not in set n, 0 when it is.
hxint psetmiss(hxint n, hxint s, hxint f);
// Empties set n, its entries to the free list.
void psetclear(hxint n);
// Set p becomes a copy of set q (nothing changes when they are one set).
void psetcopy(hxint p, hxint q);
hxint psetcount(hxint n);
// At most m members (s, f) of set n in tree order (an entry, then its left
// subtree, then its right one) that are facets of facet surfaces (types
// 24, 61): f at most the surface's facet count.
std::vector<std::pair<hxint, hxint>> psetfacets(hxint n, hxint m);
// Every member (s, f) of set n in tree order.
std::vector<std::pair<hxint, hxint>> psetmembers(hxint n);
// The facet count of a facet surface (types 24, 61); 0 for any other.
hxint psetsrffacets(hxint surface);
// The per-run reset (registered at start-up by geometry/hooks): the
// counter; start-up lays out the arrays' first slot.
void polysetsreset();

}  // namespace hx
