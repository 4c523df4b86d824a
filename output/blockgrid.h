// The structured blocks of a merged mesh of block parts as the grid writers
// (TASCflow, CFX-4, AUTODYN) take them: block n is part n, its index box the
// line the part build saved for it, read as six integers, and its nodes the
// part's node range, i fastest, then j, then k. A box that the part's range
// does not hold is refused: the writer says " internal error - bad grid
// count" and writes no file. The blocks of a quadratic part are refused
// for every grid writer before its file is begun (gridslinear).
#pragma once

#include <string_view>

#include "core/codetable.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

struct Blockgrid {
  hxint box[6] = {};    // first and last i, j, k
  hxint ni = 0, nj = 0, nk = 0;
  hxint first = 0;      // the node index of its node (1, 1, 1)
  hxint nodes() const { return ni * nj * nk; }
  // The node index of local node (i, j, k), from 1.
  hxint at(hxint i, hxint j, hxint k) const { return first + (i - 1) + (j - 1) * ni + (k - 1) * ni * nj; }
};

// Whether block n has a saved box line at all.
bool hasgridline(hxint n);
// Block n: true when its box line holds six integers of a box whose node
// count is that of part n's node range (of the last part, at most that:
// the nodes of the merge phase's elements follow its own, in no block).
bool blockgrid(const Mergedmesh& mesh, hxint n, Blockgrid& g);
// The same of the box line line and part p, for a writer whose file holds
// the parts built as task blocks alone (a part of task blocks saves its
// line, in part order; one of another kind none).
bool blockgridof(const Mergedmesh& mesh, hxint line, hxint p, Blockgrid& g);
// The message of a block that is not one.
inline constexpr const char* badgridcount = " internal error - bad grid count";

// Whether part p is quadratic: its task blocks were written of a quadratic
// part's vertices (their lines keep the full indices of every node), or it
// holds 20- or 27-node bricks or 8-node shells.
bool quadpart(const Mergedmesh& mesh, hxint p);
// Before the writer of a code whose file is written of the part build's
// blocks: true while its parts are linear; else false after the error that
// names the first quadratic part ("... takes linear parts: part 1 is
// quadratic"), the deck marked failed. The GRIDGEN3 file takes the grid of
// a quadratic part that is no task block at the part's node step. The
// nodes that no saved block holds (parts of other kinds, the merge phase's
// elements) are said left out, or refused by TASCflow and CFX-4, whose
// writers read a block for every part.
[[nodiscard]] bool gridslinear(const Mergedmesh& mesh, const Codedesc& desc);
// For a code whose grid takes blocks of bricks alone: true while part p's
// block of ni x nj x nk nodes is one; else false after the error that names
// it ("... takes blocks of bricks: part 2 is a sheet, one node thick along
// k"), the deck marked failed.
[[nodiscard]] bool gridbricks(std::string_view title, hxint p, hxint ni, hxint nj, hxint nk);
// The refusal of a file written of the parts' blocks whose blocks do not
// hold the mesh: none at all (held 0: "... is written of the parts' blocks,
// and the mesh holds none (its parts are meshes read from a file, aquad
// regions, lattices or beam parts): no file is written"), or more of what
// ("nodes", "cells") than the mesh's has ("..., whose 54 nodes the mesh's
// 27 do not hold"); the deck marked failed.
void blockgridmisfit(std::string_view title, std::string_view what, hxint held, hxint has);

}  // namespace hx
