// Part variants, the lattice part's build: see variants.h.
#include "partphase/build/variants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "core/nodescratch.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/build/aquadgen.h"
#include "partphase/build/latgen.h"
#include "partphase/holes/srfpolys.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/psurf/dualsmooth.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The shell property of a part that sets none.
constexpr hxint shellprop = 1;

void putshell(const std::array<hxint, 4>& nodes, hxint mat) {
  hxint rec[17] = {};
  for (std::size_t c = 0; c < 4; ++c) rec[c] = nodes[c];
  rec[Fc4w::mat] = mat;
  rec[Fc4w::kind] = shellprop;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nshell4);
}

// The points of a face round its edges from its first corner, each edge's
// row (end A, the intermediate points, end B) taken in the direction that
// goes on from the point reached, the closing point not repeated; empty
// when the rows do not close round the face.
std::vector<hxint> cellloop(const Latfacerec& f, const std::vector<hxint>& rows, hxint nint) {
  const std::size_t w = at(nint + 2);
  const hxint k = f.edges[0];
  std::vector<hxint> out;
  hxint cur = f.corners[0];
  for (hxint i = 1; i <= k; ++i) {
    const hxint e = f.edges[at(i)];
    if (e < 1 || at(e) * w > rows.size()) return {};
    std::vector<hxint> row;
    for (std::size_t j = 0; j < w && rows[at(e - 1) * w + j] != -1; ++j) row.push_back(rows[at(e - 1) * w + j]);
    if (row.size() < 2) return {};
    if (row.back() == cur) std::reverse(row.begin(), row.end());
    if (row.front() != cur) return {};
    out.insert(out.end(), row.begin(), row.end() - 1);
    cur = row.back();
  }
  if (cur != f.corners[0]) return {};
  return out;
}

// Whether a face's points are all different: a loop that passes a point
// twice goes round a slit or a tree of edges and bounds no region.
bool simpleloop(std::vector<hxint> loop) {
  std::sort(loop.begin(), loop.end());
  return std::adjacent_find(loop.begin(), loop.end()) == loop.end();
}

// The mesher's resets between two cells, so that the next starts from the
// defaults.
void cellresets() {
  qmnetdefaults();
  dualsmoothreset();
  qmfactorreset();
}

}  // namespace

Latstored latstore(hxint mat) {
  // The lattice's tables: the beams must be numbered before the faces,
  // which carry edge numbers.
  Lattice& lat = lattice();
  Latstored out;
  const Latcounts counts = latcounts(lat);
  const std::vector<Vec3> x = latcoords(lat);
  const std::vector<std::array<hxint, 2>> beams = latbeams(lat);
  const std::vector<Latfacerec> faces = latfacelists(lat);
  const std::vector<hxint> rows = lat.inter > 0 ? latedgerows(lat, lat.inter) : std::vector<hxint>{};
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
  // The inner faces come first in the face list.
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Latfacerec& f = faces[i];
    const hxint k = f.edges[0];
    if (lat.inter > 0 && static_cast<hxint>(i) < counts.faces) {
      const std::vector<hxint> loop = cellloop(f, rows, lat.inter);
      Qmfilled cell;
      // A cell of an odd count of boundary points (a triangle of an even
      // count of intermediate nodes a side) has no quad mesh: it is left at
      // once, not cut out and laid out first.
      bool ok = loop.size() >= 3 && loop.size() % 2 == 0 && simpleloop(loop);
      if (ok) {
        std::vector<Aquadcurve> curves(1);
        Vec3 centre;
        for (const hxint v : loop) {
          curves[0].pts.push_back(x[at(v)]);
          centre = centre + x[at(v)];
        }
        centre = (1.0 / static_cast<double>(loop.size())) * centre;
        std::vector<hxint> nums = loop;
        hxint reversed = 0;
        Qmpsurflist psurfs;
        ok = srftopolys(lat.surface, centre, geomset().getol, curves[0].pts, reversed, psurfs) == 0;
        if (reversed != 0) std::reverse(nums.begin(), nums.end());
        ok = ok && qmfillregion(lat.surface, curves, std::move(psurfs), false, cell) == Qmfillstatus::filled;
        cellresets();
        if (ok) {
          // The cell's outline is its face's points; the other nodes are new.
          std::vector<hxint> num(cell.nodes.size());
          for (std::size_t c = 0; c < cell.nodes.size(); ++c) {
            if (c < nums.size()) {
              num[c] = n0 + nums[c];
              continue;
            }
            scrndadd(cell.nodes[c].x, cell.nodes[c].y, cell.nodes[c].z, 0, partbox(part));
            meshadd(&Meshcounts::nnode);
            num[c] = mesh.nnode;
            ++out.nodes;
          }
          for (const auto& q : cell.quads) {
            putshell({num[at(q[0] - 1)], num[at(q[1] - 1)], num[at(q[2] - 1)], num[at(q[3] - 1)]}, mat);
            ++out.shells;
          }
        }
      }
      ++(ok ? out.filled : out.failed);
      continue;
    }
    if (k < 3 || k > 5) continue;
    // The corners turn counterclockwise about the surface's normal, as the
    // quad mesher's cells do: the inner faces' loops and the boundary
    // faces' runs turn opposite ways.
    std::array<hxint, 5> cn{};
    Vec3 centre, area;
    for (hxint j = 0; j < k; ++j) {
      cn[at(j)] = f.corners[at(j)];
      centre = centre + x[at(cn[at(j)])];
    }
    centre = (1.0 / static_cast<double>(k)) * centre;
    for (hxint j = 0; j < k; ++j) area = area + cross(x[at(cn[at(j)])] - centre, x[at(cn[at((j + 1) % k)])] - centre);
    Vec3 foot, normal;
    if (lat.surface >= 1) srfprojnorm(centre, lat.surface, foot, normal);
    if (dot(area, normal) < 0.0) std::reverse(cn.begin(), cn.begin() + k);
    const auto c = [&](hxint j) { return n0 + cn[at(j)]; };
    if (k == 5) {
      putshell({c(0), c(1), c(2), c(3)}, mat);
      putshell({c(0), c(3), c(4), c(4)}, mat);
      out.shells += 2;
    } else {
      putshell({c(0), c(1), c(2), k == 3 ? c(2) : c(3)}, mat);
      ++out.shells;
    }
  }
  if (out.beams + out.shells > 0 && mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
  if (out.failed > 0)
    putmsgtext(" warning - " + std::to_string(out.failed) +
               " lattice faces cannot be filled with quadrilaterals and are left without shells");
  return out;
}

}  // namespace hx
