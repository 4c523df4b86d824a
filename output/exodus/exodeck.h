// The EXODUS II file of output code 13: the written nodes and their
// coordinates, every element of the merged mesh sorted by its true shape
// into one of eleven kinds and by its material into material blocks, one
// element block for each pair of them (block ids kind-major), with the
// blocks' properties, connectivity and attributes, then the side sets of
// the named face sets and of the pressure loads and the node sets (exosets).
// The file is written by the ExodusII library under a temporary name beside
// its own and renamed into place when complete; any failure leaves no file.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/centrenodes.h"
#include "output/matslots.h"
#include "output/outslots.h"

namespace hx {

// The element kinds: 1 HEX, 2 WEDGE, 3 TETRA, 4 SHELL, 5 TRIANGLE, 6 BEAM
// (the linear ones), 7 HEX20, 8 WEDGE15, 9 TETRA10, 10 SHELL8, 11
// TRIANGLE6, 12 HEX27 and 13 SHELL9 (the 27-node bricks and 9-node shells
// of a triquadratic mesh, centres and all).
inline constexpr int exokinds = 13;
struct Exokind {
  const char* type;  // the element type written: the quadratic ones with their node count,
                     // as the readers tell them apart (the 15-node wedge has no such name)
  const char* name;  // the type as the block property names it
  int nodes, attributes;
  int file;  // 8 8-node bricks, 4 4-node faces, 2 beams, 20 20-node bricks, 9 8-node faces
};
extern const std::array<Exokind, exokinds> exokind;

// One element as the file writes it: its kind (0: none) and material, its
// nodes as written numbers in the kind's order.
struct Exoelem {
  int kind = 0;
  hxint mat = 0;
  int count = 0;
  hxint nodes[27] = {};
};

// What the passes of one file share: the view, the written nodes, the
// material blocks and the element numbers.
struct Exodeck {
  explicit Exodeck(const Mergedmesh& m);
  const Mergedmesh& mesh;
  std::vector<hxint> slottable;
  std::span<const hxint> slots;
  Outslotxyz xyz;
  // The material blocks, the materials in order of first appearance (by
  // the materials present: a material may be numbered up to the largest
  // integer), and the count of each block's elements of each kind.
  Matslots mblocks;
  std::vector<std::array<hxint, exokinds>> counts;
  // The element block id of each (kind, material block), 0 where it has no
  // element, and the element number before each block's first.
  std::vector<std::array<hxint, exokinds>> blockid;
  std::vector<hxint> blockstart;
  hxint elements = 0;
  // The element's place in its block (from 1, 0: no element) by 8-node
  // brick record, 4-node shell ordinal, beam record, 20-node brick record
  // and 8-node shell ordinal.
  std::vector<std::int32_t> at8, at4, atbeam, at20, at8s;
};

// The element of 8-node brick record r (as the brick file gives it back),
// of the 4-node face record f (a shell), of the beam record b, of the
// 20-node brick record and of the 8-node face record: the one classifier
// of every pass.
Exoelem exobrick8(const Exodeck& d, hxint r, const Brick8& b);
Exoelem exoshell4(const Exodeck& d, const hxint* f);
Exoelem exobeam(const Exodeck& d, const hxint* b);
Exoelem exobrick20(const Exodeck& d, const hxint* rec);
Exoelem exoshell8(const Exodeck& d, const hxint* f);
// The shells the file has no element for (attachleftrule): of fewer than
// three distinct corners, and of three, two across a diagonal (a shell of
// no area, which no triangle of its corners is).
bool exoshapeleft(const Leftelem& e);
// The same of the 4 corners c (merged numbers) of an 8-node (eight) or a
// 4-node (four) shell.
bool exoshellleft(bool eight, bool four, const hxint c[4]);

// The EXODUS number of an element by its file's place (0: none written).
hxint exonumber(const Exodeck& d, const Exoelem& e, const std::vector<std::int32_t>& at, hxint index);

// The writer of code 13.
void exowrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
