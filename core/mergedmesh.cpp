// The merged mesh as the writers read it: see mergedmesh.h.
#include "core/mergedmesh.h"

#include <cstdio>
#include <cstdlib>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/workspace.h"

namespace hx {

static_assert(sizeof(Brick8) == 10 * sizeof(hxint), "a Brick8 is the record of the element file");

bool Mergedmesh::turned(hxint record, const hxint nodes8[8], bool swapped, bool& known) const {
  known = false;
  if (record < 1 || record > static_cast<hxint>(brickorient.size())) return false;
  const std::uint8_t o = brickorient[static_cast<std::size_t>(record - 1)];
  if ((o & orientknown) == 0) return false;
  for (int q = 0; q < 8; ++q)
    if (!bit(standing, nodes8[q] - 1)) return false;
  known = true;
  return (o & (swapped ? orientswapturned : orientturned)) != 0;
}

void Mergedmesh::bricks8(hxint first, hxint count, Brick8* out) const {
  scrbr8copy(first, count, reinterpret_cast<hxint*>(out));
}

void Mergedmesh::faces4(hxint first, hxint count, hxint* out) const { scrfc4copy(first, count, out); }

void Mergedmesh::brick20(hxint r, hxint out[29]) const { scrbr20getn(r, out); }
void Mergedmesh::face4(hxint r, hxint out[17]) const { scrfc4getn(r, out); }
void Mergedmesh::nodecond(hxint r, hxint out[10]) const { scrncgetn(r, out); }
void Mergedmesh::beam2(hxint r, hxint out[30]) const { scrbm2getn(r, out); }

void Mergedmesh::check() const {
  if constexpr (HX_WACHECK) {
    if (arraydir.moves != waymoves) {
      std::fprintf(stderr, "the view of the merged mesh was used after the work space moved\n");
      std::abort();
    }
  }
}

}  // namespace hx
