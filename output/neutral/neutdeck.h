// The PATRAN neutral file of output code 31: the title and summary packets,
// one node packet per written node, the element packets of the solids,
// shells and beams under one running element number, the material, load,
// temperature and constraint packets (neutloads), and the end packet. Every
// card is one line of the published layout: the packet type in columns 1-2
// and eight integers of eight columns on the header card, E16.9 reals.
#pragma once

#include <span>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/outslots.h"

namespace hx {

// What the packet writers of one file share: the view, the written nodes
// and their coordinates.
struct Neutdeck {
  explicit Neutdeck(const Mergedmesh& m);
  const Mergedmesh& mesh;
  std::vector<hxint> slottable;
  std::span<const hxint> slots;
  Outslotxyz xyz;
  // The element IDs of the elements after the 8-node bricks, which their
  // pressures name: by 20-node brick record, by 4-node and by 8-node shell
  // (from 1; 0 for one the file leaves out), set as their packets are
  // written.
  std::vector<hxint> solid20, shell4, shell8;
};

// The header card of a packet at p: the two-digit type, then ID, IV, KC and
// N1 to N5 in eight columns each (a number wider refuses the deck,
// deckint), and the line end; the end is returned.
char* neuheader(char* p, const char* type, hxint id, hxint iv, hxint kc, hxint n1 = 0, hxint n2 = 0,
                hxint n3 = 0);
// A real of the file, E16.9 (one digit before the point), at p.
char* neureal(char* p, double v);

// The writer of code 31.
void neutralwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
