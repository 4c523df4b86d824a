// The IGES finite-element reader of "readmesh" "iges": the finite-element
// entities of a file that "igesfile" loaded into the IGES tables (nodes 134,
// elements 136) as one part. Its entry points are rdigesopen, rdiges and
// rdigesend (readers/frame/meshreaders.h); this header holds what its OPEN
// and READ share: the part options and the label materials.
#pragma once

#include <bitset>
#include <string>

#include "core/types.h"

namespace hx {

// The load cases "ndcons" may select.
inline constexpr hxint igeslcmax = 5000;

// The options of an IGES part, set at its OPEN and read by every READ of
// its copies: the materials of each element kind (0 skips the kind; a
// spring or damper material below 1 skips them), the rigid beams and nodal
// conditions taken, the load cases selected and the mass of every point
// mass (0 or less: none).
struct Igesopts {
  std::string name;  // the file name as given
  hxint beammat = 0, lshellmat = 0, qshellmat = 0, lbrickmat = 0, qbrickmat = 0, springmat = 0, dampermat = 0;
  bool rigid = true, cond = true;
  hxint lccount = 0, lcmax = 0;
  std::bitset<igeslcmax + 56> lcset;  // bit n - 1 for load case n
  double ptmass = 1.0;
};
namespace readers {
inline Igesopts igesopts;  // the mutable instance: readers/ only
}
inline const Igesopts& igesopts = readers::igesopts;

// The label material whose label (the first 32 characters packed in 8
// words) is label; 0 for none.
hxint labelmatfind(const hxint label[8]);

// The per-run reset of the options (registered at start-up by
// readers/hooks).
void igesfereset();

}  // namespace hx
