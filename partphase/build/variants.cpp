// Part variants, the lattice part's build: see variants.h.
#include "partphase/build/variants.h"

#include <bit>
#include <string>

#include "core/nodescratch.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/build/latgen.h"

namespace hx {

Latstored latstore(hxint mat) {
  // The lattice's tables: the beams must be numbered before the faces,
  // which carry edge numbers.
  Lattice& lat = lattice();
  Latstored out;
  const Latcounts counts = latcounts(lat);
  const std::vector<Vec3> x = latcoords(lat);
  const std::vector<std::array<hxint, 2>> beams = latbeams(lat);
  const std::vector<Latfacerec> faces = latfacelists(lat);
  const hxint part = parmget(parm::nparts);
  const hxint n0 = mesh.nnode;
  for (hxint i = 1; i <= counts.points; ++i) {
    const Vec3 p = x[static_cast<std::size_t>(i)];
    scrndadd(p.x, p.y, p.z, 0, partbox(part));
    meshadd(&Meshcounts::nnode);
    ++out.nodes;
  }
  // A lattice beam has no orientation of its own: its orientation point
  // and angle (words 18 to 21) are not given, so that no deck writes an
  // orientation node for it.
  const hxint unset = std::bit_cast<hxint>(unsetreal);
  for (const auto& b : beams) {
    hxint rec[27] = {};
    hxint grp[3] = {};
    rec[Bm2w::nodes] = n0 + b[0];
    rec[Bm2w::nodes + 1] = n0 + b[1];
    rec[Bm2w::mat] = mat;
    for (int w = 17; w <= 20; ++w) rec[w] = unset;
    scrbm2put(rec, grp);
    meshadd(&Meshcounts::nbeam2);
    meshadd(&Meshcounts::nbeam2rec);
    ++out.beams;
  }
  // The shell property of a part that sets none.
  constexpr hxint shellprop = 1;
  for (const Latfacerec& f : faces) {
    const hxint k = f.edges[0];
    if (lat.inter > 0 || f.corners[4] != 0 || k < 3 || k > 4) {
      ++out.waiting;
      continue;
    }
    hxint rec[17] = {};
    for (int c = 0; c < 4; ++c) rec[c] = n0 + (f.corners[static_cast<std::size_t>(c)] != 0 ? f.corners[static_cast<std::size_t>(c)] : f.corners[2]);
    rec[Fc4w::mat] = mat;
    rec[Fc4w::kind] = shellprop;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nshell4);
    ++out.shells;
  }
  if (out.beams + out.shells > 0 && mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
  if (out.waiting > 0)
    putmsgtext(" lattice faces with intermediate nodes or five corners are not meshed yet: " +
               std::to_string(out.waiting) + " left without shells");
  return out;
}

}  // namespace hx
