// The element face table of a deck and the lookup of a face in it: the
// exterior faces of the 8-node bricks, each with the corner order that
// runs round its outward normal, so that a face condition given without an
// orientation of its own takes the orientation of the element it lies on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// A table of faces: facewords words an entry, words 1 to 4 the corners
// (merged numbers, the smallest first, the order round the outward normal
// kept), word 5 the value of the face (the brick's material, 28 bits),
// word 6 the brick's record.
struct Facetable {
  static constexpr hxint facewords = 6;
  std::vector<hxint> entries;
  // A face by its first and third corners and the set of its second and
  // fourth: two faces that share a diagonal and not their other corners
  // are two faces.
  struct Key {
    std::uint64_t diagonal, across;
    bool operator==(const Key&) const = default;
  };
  struct Keyhash {
    std::size_t operator()(const Key& k) const { return std::hash<std::uint64_t>()(k.diagonal * 0x9e3779b97f4a7c15ull ^ k.across); }
  };
  // The entry (from 0) of each face.
  std::unordered_map<Key, hxint, Keyhash> index;
  hxint count() const { return static_cast<hxint>(entries.size()) / facewords; }
  static Key key(hxint first, hxint second, hxint third, hxint fourth) {
    auto pair = [](hxint a, hxint b) {
      return static_cast<std::uint64_t>(a) << 32 ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(b));
    };
    return {pair(first, third), pair(std::min(second, fourth), std::max(second, fourth))};
  }
};

// The faces of the 8-node bricks of the view that no second brick shares.
Facetable brickfacetable(const Mergedmesh& mesh);

// Puts the four corners of a face in canonical order (the smallest first,
// the cyclic order kept) and finds the entry whose words 1 and 3 are its
// first and third corner and whose words 2 and 4 its other two. Found: with orientation 0 corners 2 and 4
// are exchanged unless corner 2 already is the entry's word 2, and value
// takes the entry's value. Returns false (corners canonical, value left as
// it is) when no entry matches.
[[nodiscard]] bool facelookup(const Facetable& table, hxint nodes[4], hxint orientation, hxint& value);

}  // namespace hx
