// The fluid boundary conditions of the NEKTON decks: one line for each face
// of each element (six a brick, four edges a shell), in element order. A
// face shared with another element of its block is an E by the block's
// layout of cells; a face on the block's boundary is an E where a face of
// another block lies on the same nodes, else a wall W; the face conditions
// "bv" and "ol" make a face that is no E a V (with its velocity) or an O.
// The faces' results are kept in memory for the deck (no scratch file):
// the layout's neighbours are found again when the lines are written, so
// that the tables kept hold a bit an element and the block faces only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// The accepted 8-node bricks of the NEKTON decks: a positive material.
inline bool nekbrick(const Brick8& b) { return b.mat > 0; }

// The elements of the deck and the element blocks they fill: bricks (three)
// or shells, each block's cells one after another, i fastest, then j, then
// k. recelem: the element of each brick record (from 1; 0 for a record that
// is no element), left empty when every record is an element.
struct Neklayout {
  bool three = true;
  hxint elements = 0;
  std::vector<std::int32_t> recelem;
  hxint records = 0;  // the element records: bricks (three) or shells
  hxint cells = 0;    // the cells of the element blocks
};
// False when the element blocks do not hold the mesh's elements cell for
// cell (then the layout cannot give the neighbours): records and cells
// tell how many of each.
[[nodiscard]] bool neklayout(const Mergedmesh& mesh, bool three, Neklayout& layout);

class Nekbcdata {
 public:
  Nekbcdata(const Mergedmesh& mesh, bool three) : mesh_(mesh), three_(three) {}
  // Element e, as the deck writes it: a brick with its corners as merged
  // numbers turned outward (turned: its layers exchanged), or the 4-node
  // face record of a shell.
  void brick(hxint e, const Brick8& b, const hxint nd[8], bool turned);
  void shell(hxint e, const hxint rec[17]);
  // The section from " ***** FLUID   BOUNDARY CONDITIONS *****" on.
  void write(Deck& deck, const Neklayout& layout);

 private:
  // A face on its block's boundary: its nodes from the smallest on, the
  // element and its face, and the face it was found to meet.
  struct Entry {
    hxint n[4];
    hxint e;
    std::int32_t f;
    std::int32_t of = 0;  // the face met; 0: none
    hxint oe = 0;         // its element
  };
  // A condition on a face: 3 a velocity, 4 an outflow.
  struct Cond {
    hxint e;
    std::int32_t f;
    std::int32_t kind;
    double v[3];
  };
  void match();
  void conditions(const Neklayout& layout);
  const Mergedmesh& mesh_;
  bool three_;
  std::vector<std::uint64_t> turned_;  // bit e - 1: element e turned
  std::vector<Entry> entries_;
  std::vector<Cond> conds_;
};

}  // namespace hx
