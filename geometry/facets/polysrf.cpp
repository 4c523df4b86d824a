// Polygon-set surfaces: see polysrf.h.
#include "geometry/facets/polysrf.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetorient.h"
#include "geometry/facets/polysets.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdinput.h"
#include "geometry/surfaces/srfblocks.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The corners of facet f of facet surface s appended to the vertices, and
// the facet as the numbers (from 1) of its copied corners, a triangle
// repeating its third. A facet naming a node outside its surface is left
// out.
void polycopy(hxint s, hxint f, std::vector<Vec3>& verts, std::vector<Facet4>& facets) {
  const hxint pos = srfentryword(s, srfword::offset);
  const Facetsizes fs = facetsizesof(pos);
  hxint c[4];
  for (int k = 0; k < 4; ++k) c[k] = blkint(pos, fs.facetw() + 4 * (f - 1) + k);
  const int nc = c[2] == c[3] ? 3 : 4;
  // All corners are checked before the first one is copied, so a rejected facet leaves no stray
  // points in verts.
  for (int k = 0; k < nc; ++k)
    if (c[k] < 1 || c[k] > fs.nn) return;
  Facet4 out{};
  for (int k = 0; k < nc; ++k) {
    const hxint v = c[k];
    // The number is taken before the push, which makes it count from 1: after one triangle verts
    // holds 3 points, so the next facet's first corner is number 4.
    out[static_cast<std::size_t>(k)] = static_cast<hxint>(verts.size()) + 1;
    verts.push_back({wareal(wa::surfaces, fs.nodepos + v), wareal(wa::surfaces, fs.nodepos + fs.nn + v),
                     wareal(wa::surfaces, fs.nodepos + 2 * fs.nn + v)});
  }
  if (nc == 3) out[3] = out[2];
  facets.push_back(out);
}

}  // namespace

hxint polysetsrf(hxint& offset, Srfentry& e) {
  e.type = 24;
  char w[8];
  if (readword(" name of the set:", w) != Status::ok) return sdst::ended;
  const hxint set = psetfind(std::string_view(w, 8));
  const hxint n0 = psetcount(set);
  if (n0 < 1) return sdfail(sdst::failed, " error - polygon set " + std::string(w, 8) + " is empty");
  std::vector<Vec3> verts;
  std::vector<Facet4> facets;
  for (const auto& [s, f] : psetfacets(set, n0)) polycopy(s, f, verts, facets);
  std::vector<hxint> node;
  std::vector<Vec3> nodes;
  // From here node[v - 1] is the merged number of copied corner v. The facets still hold corner
  // numbers until the loop below rewrites them, and they must not be used with nodes before that.
  facetmerge(verts, node, nodes);
  double m[9], t[3], nrec[5] = {};
  if (!sdxform(m, t, nrec)) return sdst::failed;
  double xf[12];
  sdxfwords(m, t, xf);
  facetxform(nodes, xf);
  for (Facet4& q : facets)
    for (hxint& v : q) v = node[static_cast<std::size_t>(v - 1)];
  // Both steps need the merged numbers and the placed nodes, so the distance nrec[0] is measured
  // in final coordinates and the transformation does not scale it.
  if (nrec[0] != 0.0) {
    facetorient(facets, nodes, static_cast<hxint>(std::lround(nrec[1])), Vec3{nrec[2], nrec[3], nrec[4]});
    nodes = facetoffset(nodes, facets, nrec[0]);
  }
  // The count passed is that of the copied corners, before merging, not the smaller number of
  // nodes.
  raisepicgrid(static_cast<hxint>(verts.size()));
  // The nodes have been through xf already; handing xf on here would record the placement a second
  // time.
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (facetstore(nodes, facets, id, offset) != 0) return sdst::failed;
  for (int k = 0; k < 12; ++k) e.p[k] = 0.0;
  return sdst::ok;
}

}  // namespace hx
