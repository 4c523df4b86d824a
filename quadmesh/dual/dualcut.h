// The corner cutting of a factor's boundary: where two corners follow each
// other on a factor of more than six segments, the short side between them
// is closed off with one cell (a narrow mouth) or four, and the boundary
// that remains for the templates is rebuilt from the cut cells' free sides.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// What stands at a position of the working boundary: a base record (base
// set) or a cut cell whose free side (its link 3) forms the boundary there;
// taken by a cut of the current pass.
struct Dualpos {
  Qmfnode* base = nullptr;
  Qmcell* cut = nullptr;
  bool taken = false;
};

// The working boundary: one record per position (a copy of its base
// record, or the cut cell's point and disk parameters) and what stands
// there; ncut counts the cut cells.
struct Dualworking {
  std::vector<Qmfnode> rec;
  std::vector<Dualpos> pos;
  hxint ncut = 0;
  hxint size() const { return static_cast<hxint>(rec.size()); }
};

// The cutting loop on the base records (their cells set where they were
// cut), the cut cells made into cells at the fill parity; dp and corners
// end as the analysis of the working boundary it returns. A rebuild walk
// that overruns its bound leaves the factor uncut.
Dualworking qmcornercut(const Qmpsurf& s, std::vector<Qmfnode>& base, Dualcells& cells, hxint parity,
                        std::vector<Dualpt>& dp, Dualcorners& corners);

}  // namespace hx
