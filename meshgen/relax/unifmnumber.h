// The node numbering of the uniform relaxation: one number for every node of
// the boundary layer of a record's regions, the same number for the nodes
// that stand for one point (a node reached from two regions, two nodes glued
// by a same-part interface item), so that the passes can treat a block part
// as an unstructured mesh.
//
// unifmnumber numbers the two outer node layers of volume regions,
// bndnumber the two border rows of face regions; bbpartner maps a node of
// one half of an item onto the other half, renumnode merges two numbers.
// Numbers count from 1 and are never given back: a number that a merge
// replaced is carried by no node, so 1..count may have gaps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/types.h"
#include "meshgen/relax/unifmarea.h"
#include "meshgen/relax/unifmitems.h"

namespace hx {

// An item with its halves in full indices.
struct Bbfull {
  Regbox a{};
  Regbox b{};
  hxint code = 0;
};
// The items with codes above 0, in full indices (the ones a numbering tries).
std::vector<Bbfull> bbfullitems(const Bbitems& items);

// The in-plane axes (P, Q) of a region (full indices): its constant
// direction is the first of i, j, k with equal bounds, and the axes follow
// it cyclically (constant i: j, k; constant j: k, i; constant k: i, j);
// 0 i, 1 j, 2 k.
void bbaxes(const Regbox& r, int& p, int& q);
// The partner (i, j, k) of a node at offsets (a, b) along the source half's
// axes (for a line, a along it and b unused) on the target half (full
// bounds) by code 1-8 or 9-10.
void bbpartner(hxint code, const Regbox& target, hxint a, hxint b, hxint& i, hxint& j, hxint& k);
// The partner of node (i, j, k) through item t: the node lies in half A
// (code as it is) or else in half B (a face code inverted); false when it
// lies in neither or the partner falls outside the other half.
bool itempartner(const Bbfull& t, hxint i, hxint j, hxint k, hxint& pi, hxint& pj, hxint& pk);
// Every entry old, at the node step from index 1, becomes new.
void renumnode(const Unumbers& nums, hxint s, hxint newn, hxint old);

// Numbers the free nodes of the two outer layers of the volume regions
// (codes the part's node words, s the node step); answers the highest
// number given. The numbering is cleared first.
hxint unifmnumber(const std::int64_t* codes, std::span<const Bbfull> items,
                  std::span<const Regbox> regions, hxint s, const Unumbers& nums);
// Numbers the free nodes of the two border rows of the face regions, the
// border nodes through the items with codes 1 to 10; answers the highest
// number given. The numbering is cleared first.
hxint bndnumber(const std::int64_t* codes, std::span<const Bbfull> items,
                std::span<const Regbox> regions, hxint s, const Unumbers& nums);

}  // namespace hx
