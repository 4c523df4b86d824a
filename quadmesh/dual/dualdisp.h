// The template dispatcher of a factor: qmdualdisp makes the factor's
// boundary records, finds and reduces its corners, tries a template for
// each chosen subset of them, relaxes and rates every trial on the surface,
// keeps the cheapest and returns the records with its cells hanging from
// them, numbered, partnered and placed on the surface.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The templates of the dispatcher's case table, each row its own value;
// the trace shows the table's own numbers.
enum class Dualcase {
  none,
  hexagon,
  disk,
  quad1,
  tear66,
  tear8,
  tear,
  quad2,
  disk2a,
  disk2b,
  semidisk2a,
  semidisk2b,
  semidiska,
  semidiskb,
  miter45,
  quad3,
  miter63,
  miter64,
  miter69,
  miter86,
  miter86x,
  miter109,
  miter109x,
  miter,
  skip,   // a skip row of the table
  box41,
  box41m,
  box64m,
  box63,
  box4o,
  box4m,
  box4n,
  poly4,  // four corners that no box template takes
  poly,   // five corners or more
  pair,   // two points: one chord that crosses no cell
};

// The factor's records (record i the segment from point i to i+1), its
// cells and cut cells, their count, and the case the kept trial was built by; ok false
// (nothing built) for an odd count or fewer than two points.
struct Dualfactor {
  std::vector<Qmfnode> bnd;
  Dualcells cells;     // the kept template's
  Dualcells cutcells;  // those that close off narrow corner pairs
  hxint celltotal = 0;
  Dualcase chosen = Dualcase::none;
  hxint corners = 0;  // the corners after the reduction
  hxint trials = 0;   // the trials relaxed and rated
  hxint largest = 0;  // the cells of the largest of them
  hxint trial = -1;   // the kept trial's number, trials numbered as they come
  std::vector<hxint> ranked;  // the numbers of the trials rated, cheapest first
  hxint factor = -1;
  bool ok = false;
};

// The network edges' links to f's records emptied: for the one who frees
// the records.
void qmnetrelease(Dualfactor& f);

// Whether a case names a template: a trial of a skip row (or none) is
// skipped.
bool dualcasebuilt(Dualcase c);

// The template of the case table's row for the trial corners c (positions
// on the working boundary w, in the corner analysis's order) built on w,
// or of the row forced (a forced hexagon or miter63 from start, when not
// -1): the row, or none when it is a skip row or its builder's
// preconditions fail. pts are the factor's points, dp its analysis table;
// cells, count and parity as the builders take them.
Dualcase dualtemplate(std::vector<Qmfnode>& w, const std::vector<hxint>& c, std::span<const Vec3> pts,
                      const std::vector<Dualpt>& dp, Dualcells& cells, hxint& count, hxint& parity, hxint nocellflag,
                      Dualcase forced = Dualcase::none, hxint start = -1);

// The factor of the n points pts (flag words nodeflags) on s; parity is
// the factor's fill parity, in/out; nocellflag goes to the builders.
// edges[i], when given, is the network edge that ends at point i (edges[0]
// the one from point n-1): record i is linked into edges[i+1]. only, when
// not -1, builds that trial alone (a number of the ranked list of a call
// on the same factor), as if the rest cost more.
Dualfactor qmdualdisp(hxint factor, std::span<const Vec3> pts, std::span<const hxint> nodeflags, const Qmpsurf& s,
                      hxint& parity, hxint nocellflag = 0, std::span<Qmnetedge* const> edges = {},
                      hxint only = -1);

}  // namespace hx
