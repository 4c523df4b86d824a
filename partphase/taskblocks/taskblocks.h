// The task blocks of the structured multi-block output codes: a block or
// cylinder part is cut into boxes of its reduced index space (task blocks)
// that together cover every present cell, face and edge once; each is
// numbered and written as a structured grid of its own (its nodes, bricks
// or shells, wire-frame chains, count triple and comment line), and the
// blocks are joined by interface records. Blocks are numbered through the
// run: block t of a part is global block t + B, B the run's total before it.
//
// A box is six reduced indices i1, j1, k1, i2, j2, k2; a negative i1 marks
// an inverted block (its true lower bound the magnitude), whose local j runs
// from its upper full bound down; i1 = 0 marks a dropped block.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The task-block list of one part with what each block carries.
struct Tblist {
  std::vector<std::int16_t> i1, j1, k1, i2, j2, k2;
  hxint n = 0;
  // Per block: the 4-node shell, 8-node brick and 4-node face-record
  // counters once it was written; entries of blocks not written stay 0.
  std::vector<std::array<hxint, 3>> triples;
  // Interfaces of block pairs: fields 1-6 the local ranges in the first
  // block, 7 its global number, 8-13 and 14 the same for the second.
  std::vector<std::array<hxint, 14>> interfaces;
  // The transition blocks of AUTODYN come after the boxed ones (blocks
  // boxed() + 1 .. n): the full region each handed to the transition driver.
  std::vector<std::array<hxint, 6>> trregions;
  // Appends a box (low corner first) as block n + 1.
  void append(const hxint box[6]);
  // The blocks with a box of the index space (the grids written).
  hxint boxed() const { return static_cast<hxint>(i1.size()); }
};

// The reduced box of block t (1-based), its i1 as a magnitude.
void tbbox(const Tblist& tb, hxint t, hxint box[6]);
// The local index ranges (i first, last, j first, last, k first, last) in
// block t of full box f of the full piece lo..hi: from the block's low
// bounds, j from its upper one in an inverted block, first never above
// last.
void tblocal(const Tblist& tb, hxint t, const hxint f[6], const hxint lo[3], const hxint hi[3],
             hxint out[6]);
// The full box (Ia, Ja, Ka, Ib, Jb, Kb) of block t (1-based).
void tbfull(const Tblist& tb, hxint t, hxint full[6]);
// The dimension of a box (low corner first): the directions it extends in.
hxint boxdim(const hxint box[6]);
// True when block t is inverted.
inline bool tbinverted(const Tblist& tb, hxint t) { return tb.i1[t - 1] < 0; }

// The used test: the box holds an absent entity of the part's deletion
// flags, or overlaps a listed block (touching along a face does not count
// in a direction the box extends in).
bool tbused(const hxint box[6], const Tblist& tb);
// Appends the box as a new block unless it is used; true when appended.
bool tbaddfree(const hxint box[6], Tblist& tb);
// Grows a free box (i1, j1, k1, i2, j2, k2) in place by one-cell slabs,
// i below, i above, j below, j above, k below, k above, sweep after sweep
// until a sweep adds nothing.
void tbgrow(hxint box[6], const Tblist& tb);
// The list of the part: the "supblk" seeds (a refused one warned of), then
// the index blocks grown greedily.
void tbbuild(Tblist& tb);
// The orientation test of the solid blocks: a block whose cells turn the
// wrong way for the part's handedness is marked inverted.
void tbinvert(const Nodegrid& g, Tblist& tb);
// Removes the dropped blocks: the boxes, their triples and the interfaces
// that name them go, the others are numbered anew (B the run's total
// before the part).
void tbcompact(Tblist& tb, hxint B);

// The task-block pass of a part build: the list, its orientation, the
// interfaces, cell values, output, compaction, the interface and named-
// region records; the run's total of task blocks grows by the part's
// blocks. Returns the list (its triples give the counters of each block).
Tblist taskblk(const Nodegrid& g);

// The values of the cells of the blocks while the pass runs: the material
// of every solid cell and face of a block (the k map holding the solids
// and the faces of constant k, the i and j maps the faces of constant i
// and j, each at its cell's lowest corner), and, under AUTODYN, the cells
// beside its transitional interfaces ("trbb") in marks of their own.
struct Tbmaps {
  std::vector<hxint> mat[3];            // i, j, k maps; empty until needed
  std::vector<std::uint8_t> mark[3];    // trbb marks, empty without any
  void need(int m, hxint n);
  hxint value(int m, hxint p) const { return mat[m].empty() ? 0 : mat[m][static_cast<std::size_t>(p - 1)]; }
  bool marked(int m, hxint p) const {
    return !mark[m].empty() && mark[m][static_cast<std::size_t>(p - 1)] != 0;
  }
};

// The interfaces (task-block interfaces) of the list: every pair of blocks
// of one dimension sharing a piece of one dimension less.
void tbinterfaces(Tblist& tb, hxint B);
// Writes the interface records as face records of kind -34, two a pair.
void tbintfwrite(const Tblist& tb);
// The cell values of every block; then, under AUTODYN, the trbb marks.
void tbcellvalues(const Nodegrid& g, const Tblist& tb, Tbmaps& maps);
void tbtrbbmarks(const Nodegrid& g, Tbmaps& maps);
// Numbers and writes the nodes and elements of every block, in list order;
// a solid block without material is dropped (its i1 := 0).
void tboutput(const Nodegrid& g, Tblist& tb, const Tbmaps& maps);
// The corner thicknesses of a task-block shell between the two surfaces
// of surface pair (its parameters 6 and 7), measured along the corner
// normals of the face of corner positions pos (taken the other way round
// when orienttri turned it); t[m] for record node m, so that after the
// turn (nodes 1 and 2, 3 and 4 exchanged) each node keeps its own.
void tbpairthickness(const Nodegrid& g, const hxint pos[4], bool turned, hxint pair, double t[4]);
// The side of the cell layer a trbb face of constant direction c (full
// region box) is moved onto: below at the last plane or where the cells
// below hold a material, else above. The marks and the transitions share it.
bool trbbbelow(const Nodegrid& g, const Tbmaps& maps, const hxint box[6], int c);
// The rows of shell faces that hold a trbb edge (full region box) in a part
// of n nodes: for the two other directions b < c, the faces of constant c
// on the lower then the upper side in b (map c), then those of constant b
// on either side in c (map b); f(map, side direction, upper, first cell)
// for each row inside the part.
using Trbbface = std::function<void(int, int, bool, const hxint*)>;
void trbbedgefaces(const hxint box[6], const hxint n[3], const Trbbface& f);
// Whether the cell of map m (0 i, 1 j, 2 k) at (i, j, k) holds a trbb mark.
using Trbbmarked = std::function<bool(int, hxint, hxint, hxint)>;
// The regions (full indices) the transition driver fills for a trbb region
// box in a part of n nodes: a face widened by one cell onto its marked layer
// (below when below); an edge once toward each shell face beside it whose
// first cell is marked, the lower side before the upper, the first of the
// two other directions first; a volume as it is; a point toward the side
// with more node layers (ties upward).
std::vector<std::array<hxint, 6>> trbbregions(const hxint box[6], const hxint n[3], bool below,
                                              const Trbbmarked& marked);
// The transitions of the AUTODYN trbb interfaces of the part: one task
// block each run of the transition driver, with its count triple.
void tbtransitions(const Nodegrid& g, Tblist& tb, const Tbmaps& maps);
// The block-boundary faces ("bb") attached to the blocks that hold them,
// the named regions and the outflow and inflow regions, as face records
// of kind -34 (B the run's total before the part).
void tbbbattach(const Tblist& tb, hxint B);
void tbnamregs(const Tblist& tb, hxint B);
void tbflownames(const Tblist& tb, hxint B);
// The named-region records of a reduced region (name of len characters).
void tbnamface(const Tblist& tb, hxint B, std::vector<char> name, const hxint region[6]);

// The run counters of the task-block pass.
struct Tbrun {
  hxint ifaceid = 0;  // the last interface identifier given
  hxint rec34 = 0;    // face records of kind -34 written
};
namespace partphase {
inline Tbrun tbrun;  // the mutable instance: partphase/ only
}
inline const Tbrun& tbrun = partphase::tbrun;
void tbrunreset();

}  // namespace hx
