// The structures over the node numbers of the uniform relaxation: the node
// or group of nodes of each number, and, for the face form, the quads around
// each number and the numbers whose quads close around them.
//
// D, one word per number u (D[u - 1]): the position L + 1 (L the linear
// index from 0, i fastest) of the one free node that carries u (so that
// the node at L = 0 is told from none); for a group, minus its
// size and, once grouplists has run, minus its group number q (1..g); 0
// for a number that no free node carries. The members of group q are the
// linear indices G[q - 1] .. G[q] - 1 (from 1) of the member list, in the
// order of the node scan (k, j, i at the node step from 1).
//
// The quads of number u are the entries P[u - 1] .. P[u] - 1 (from 1) of
// the quad list; an entry is 3 L + f for the quad whose base (its corner of
// least indices) is at L, of family f: 0 constant i (corners base, +j,
// +j+k, +k), 1 constant j (base, +i, +i+k, +k), 2 constant k (base, +i,
// +i+j, +j), each step the node step. Sets hold one bit per number (bit
// u - 1, 64 a word, the first bit the highest).
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "meshgen/relax/unifmarea.h"

namespace hx {

// Fills D (n words) for single nodes and group sizes; answers the member
// count M, and in gplus2 the number of groups + 2.
hxint nodegroups(const std::int64_t* codes, const Unumbers& nums, hxint s, hxint n,
                 std::span<std::int64_t> D, hxint& gplus2);
// Fills G (g + 2 words) and the members (M words) and recodes D.
void grouplists(const std::int64_t* codes, const Unumbers& nums, hxint s, hxint n,
                std::span<std::int64_t> D, std::span<std::int64_t> members,
                std::span<std::int64_t> G);

// The corner (i, j, k) of corner c (1-4) of the quad of family f (0, 1, 2)
// at base (i, j, k), the node step s.
void quadcorner(hxint f, hxint s, hxint c, hxint& i, hxint& j, hxint& k);
// True when the quad of family f (0 i, 1 j, 2 k) at base (i, j, k) lies in
// one face region of the same family: the same constant index, the two
// other ranges (base to base + s) within the region's.
bool quadinregion(hxint f, hxint i, hxint j, hxint k, hxint s, std::span<const Regbox> regions);
// The start table P (n + 2 words) of the quads whose four corners carry
// numbers and which lie in a region; answers the length of the quad list.
hxint quadcount(const Unumbers& nums, std::span<const Regbox> regions, hxint s, hxint n,
                std::span<std::int64_t> P);
// The quad list (as long as quadcount answered), P made the layout above.
void quadfill(const Unumbers& nums, std::span<const Regbox> regions, hxint s, hxint n,
              std::span<std::int64_t> P, std::span<std::int64_t> quads);
// The bits of the numbers on the regions' bounds, not held (-5), whose more
// than two quads close around them in a full fan; quads at most maxfan.
void fanclosed(const std::int64_t* codes, const Unumbers& nums, std::span<const Regbox> regions,
               hxint s, std::span<const std::int64_t> P, std::span<const std::int64_t> quads,
               std::span<std::int64_t> bits);
// Marks in work array 197 the reduced points of the members of the groups
// whose bit is set.
void smoothbits(const Unumbers& nums, hxint n, std::span<const std::int64_t> D,
                std::span<const std::int64_t> bits, std::span<const std::int64_t> G,
                std::span<const std::int64_t> members);

// The largest fan of quads and the largest group a node update gathers: a
// number with more is passed over.
inline constexpr hxint unifmmaxquads = 25;
inline constexpr hxint unifmmaxmembers = 28;

}  // namespace hx
