// The brick builder of a part build and the grid numberings of the
// structured-grid output codes. elemmake writes the brick of one cell
// (8-node, or 20- and 27-node for quadratic parts) through the node offsets
// that elemorient set for its region; with a material remap it also numbers
// the cell's nodes, so that only nodes of surviving elements are stored.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Face flags of a cell in the order elemmake takes them.
struct Cellfaces {
  hxint klow = 0, khigh = 0, jlow = 0, jhigh = 0, ilow = 0, ihigh = 0;
};

// The face-flag word of an element of orientation code for the cell's face
// flags, with the handedness (negative exchanges the two layers) and the
// flip option; check adds 64.
hxint brickflags(hxint code, const Cellfaces& f, bool negative, hxint flip, hxint check);

// Writes the brick of cell (i, j, k) (its low corner) of material, its
// number stored at the cell's position in elemnums (map 1 of the build's
// scratch area). check, the orientation-check flag, is cleared by a brick
// written and left otherwise. A cell with a node that has no number makes
// nothing.
void elemmake(const Nodegrid& g, std::int64_t* elemnums, hxint i, hxint j, hxint k,
              const Cellfaces& f, hxint material, hxint& check);

// A row of a block for brickrows: its indices and its j and k face flags.
struct Brickrowat {
  hxint j = 0, k = 0;
  Cellfaces f;
};
// The 8-node bricks of the cells ia..ib of the rows (j, k) in their order, of
// a linear part without material remapping, as elemmake would write them
// one by one: each row's f holds its j and k face flags, ilow and ihigh the
// i face flags of a row's first and last cells (the cells between have
// none). The rows are made a chunk at a time, a large block's on the work
// threads, and each chunk's records are stored at once, in order: the same
// records, numbers and counts on any count of threads.
void brickrows(const Nodegrid& g, std::int64_t* elemnums, std::span<const Brickrowat> rows, hxint ia,
               hxint ib, hxint ilow, hxint ihigh, hxint material, hxint& check);

// Appends the 8-word block-information record of the region to work array
// 100: part, i1, j1, k1, i2, j2, k2, kind (2 when any direction is flat).
void blockinfo(hxint part, const hxint box[6]);

// Saves the comment line of the next structured grid of the run (ten
// blanks and the six bounds in fields of 10) under the key (1, grid count).
void gridcomment(hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2);

// Numbers and stores the nodes of every block of the part, block by block
// (code 35 without a "supblk" record), or of the whole part as one grid
// (code 39), each grid announced by its comment line.
void gridpartnodes(const Nodegrid& g);
void wholepartnodes(const Nodegrid& g);

}  // namespace hx
