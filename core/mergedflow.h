// What the flow and surface-mesh writers read of the merged mesh besides
// its nodes and element files: the element display lists of the merge
// phase's pictures (the outer faces of the solids, the shells, the beams)
// with the switches and flags that say what the pictures show. A part of
// the view of the merged mesh (core/mergedmesh.h), filled with it.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"

namespace hx {

// The display lists: first order 6 words a record (four node indices, the
// part x 2^28 + the material with flags above, the element), second order
// 11 words (corner and mid-side nodes alternately, the centre node, the
// part x 4096 + the material, the element). Each list holds the faces of
// the solids, then the shells, then the beams: faces the end of the first
// group, shells the end of the second, beams of the third (a beam record
// of the first order its two nodes in words 1 and 2).
struct Mergedpolys {
  std::span<const std::int64_t> rec6, rec11;
  hxint faces = 0, shells = 0;    // first order
  hxint qfaces = 0, qshells = 0;  // second order
  hxint beams = 0, qbeams = 0;    // the ends of the third groups
  // The element classes shown ("1dl", "2dl", "3dl", "1dq", "2dq", "3dq").
  bool classes[6] = {true, true, true, true, true, true};
  // The display flag of each part, by part number from 1 (false out of range).
  std::span<const std::uint8_t> partshown;
  bool shown(hxint part) const {
    return part >= 1 && part <= static_cast<hxint>(partshown.size()) && partshown[static_cast<std::size_t>(part - 1)] != 0;
  }
  // Word w (1..6) of first-order record r, word w (1..11) of second-order record r.
  std::int64_t word6(hxint r, hxint w) const { return rec6[static_cast<std::size_t>(6 * (r - 1) + w - 1)]; }
  std::int64_t word11(hxint r, hxint w) const { return rec11[static_cast<std::size_t>(11 * (r - 1) + w - 1)]; }
};

// The block-boundary interface records of the parts (12 words each: the
// part, its node counts, the side's index bounds i1, i2, j1, j2, k1, k2,
// the interface number, the side), for the block-structured writers.
struct Mergedbbifs {
  static constexpr hxint words = 12;
  std::span<const std::int64_t> recs;
  hxint count() const { return static_cast<hxint>(recs.size()) / words; }
  // Word w (1..12) of record r (1..count).
  std::int64_t word(hxint r, hxint w) const { return recs[static_cast<std::size_t>(words * (r - 1) + w - 1)]; }
};

// The records of the element blocks of the parts (8 words each: the part,
// the lowest i, j, k node indices of the block, the highest, the kind of
// its elements, 1 solids and 2 shells), in the order in which the parts
// stored the blocks' elements (each block's cells i fastest, then j, then k).
struct Mergedblocks {
  static constexpr hxint words = 8;
  std::span<const std::int64_t> recs;
  hxint count() const { return static_cast<hxint>(recs.size()) / words; }
  // Word w (1..8) of record r (1..count).
  std::int64_t word(hxint r, hxint w) const { return recs[static_cast<std::size_t>(words * (r - 1) + w - 1)]; }
};

struct Mergedflow {
  Mergedpolys polys;
  Mergedbbifs bbifs;
  Mergedblocks blocks;
  // The box of each part's nodes by part number from 1: the least x, y, z,
  // then the greatest, six reals a part.
  std::span<const double> partboxes;
  // Word w (1..6) of part p's box.
  double partbox(hxint p, int w) const { return partboxes[static_cast<std::size_t>(6 * (p - 1) + w - 1)]; }
  hxint nboxes() const { return static_cast<hxint>(partboxes.size()) / 6; }
};

}  // namespace hx
