// The "trbb" sides of a part that cannot be placed onto their masters: two
// sides that share nodes and whose masters would put those nodes in
// different places (the halves of a face pointed at each other's master
// halves tear the face between them); two sides of one interface in one
// frame, which would both take the whole master face; and a face side
// that would flatten or turn over a block of the part that it shares nodes
// with (one given on a block's part of a split face, which its placing
// stretches over the whole master face and so over the next block's, or
// one pointed at a master beside it). The
// transition driver refuses each of them wherever it lies, so that none is
// placed or held and the part keeps its own nodes and elements there.
#pragma once

#include <functional>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The record numbers of those sides of the current part, among the sides
// that would be placed (placed(record) true), from its nodes g as the build
// has them before any "trbb" side is placed (each side placed on a copy of
// its region, saying nothing), for the transition driver's plan.
std::vector<hxint> trbbclashes(const Nodegrid& g, const std::function<bool(hxint record)>& placed);

// Two sides of a part, both placed, that put the nodes they share a little
// apart (the halves of a face tied to masters that do not quite abut), or
// at one place (masters that abut, which a move of the merge phase may put
// apart): the part, their interfaces, the largest distance between a shared
// node's two places and the shorter spacing of the sides' nodes. Only the merge joins
// their layers: the nodes of the seam between the halves (the part's nodes
// within a cell of the region the two share, the grid's and the
// transitions') and those of both masters' faces must come out of it as one
// wherever two of them lie within that distance. The last plan of each
// part's build leaves the pairs here, the end of the build their nodes.
struct Trbbgap {
  hxint part = 0;
  hxint a = 0, b = 0;
  double gap = 0.0;
  double h = 0.0;
  hxint lo[3] = {}, hi[3] = {};  // the region the two share (full indices)
  std::vector<hxint> seam;       // the part's nodes of the seam
  std::vector<hxint> masters;    // the nodes of the two master faces
  // Where the merge first met them, as the build left them (x, y, z of each
  // node of seam, then of masters), before a transformation of the merge
  // phase moved any; empty until the merge has met them.
  std::vector<double> built;
};
const std::vector<Trbbgap>& trbbgaps();
// Gives gap k (from 0, of trbbgaps) the places of its nodes as the merge
// first met them (Trbbgap::built).
void trbbgapbuilt(std::size_t k, std::vector<double> places);
// The nodes of the current part's gaps, from its grid g as the build left
// it and its ntrans transition node records.
void trbbgapnodes(const Nodegrid& g, hxint ntrans);
// The per-run reset of the gaps (registered at start-up by partphase/hooks).
void trbbclashreset();

}  // namespace hx
