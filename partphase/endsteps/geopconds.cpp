// The edge geometry of quadratic parts: see geopconds.h.
#include "partphase/endsteps/geopconds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

constexpr hxint edgegeom = 71;
constexpr int maxwarnings = 10;

// The full index of reduced line r in direction d, or 0 when r is outside the table, which callers
// take as no such line. The table may hold negative entries, so the sign is dropped.
hxint full(int d, hxint r) {
  return r >= 1 && r <= idxtab.nred[d] ? std::abs(idxtab.red[d][r - 1]) : 0;
}

struct Step {
  const Nodegrid& g;
  hxint red[6];  // the record's region, reduced
  int d, prop;
  // One Step serves every command of the part, so this limit holds for the part as a whole and not
  // per command.
  int warned = 0;

  void edge(const hxint a[3], bool interiorcell);
};

// Writes the record of one quadratic edge: it starts at full index a, has its mid-side node m one
// index on along d and its far end b two on. Nothing is written if b lies outside the grid.
void Step::edge(const hxint a[3], bool interiorcell) {
  hxint b[3] = {a[0], a[1], a[2]}, m[3] = {a[0], a[1], a[2]};
  b[d] += 2;
  m[d] += 1;
  for (int q = 0; q < 3; ++q)
    if (b[q] < 1 || b[q] > (q == 0 ? g.ni : q == 1 ? g.nj : g.nk)) return;
  const hxint na = g.code(g.at(a[0], a[1], a[2])), nb = g.code(g.at(b[0], b[1], b[2]));
  // Both properties name the two end nodes: ends that are not nodes give
  // no record.
  if (!isnode(na) || !isnode(nb)) return;
  // An arc needs no geometry: the two end nodes and the mark 1 are enough, so this case is done
  // before any coordinates are read.
  if (prop == 1) {
    const hxint rec[10] = {na, nb, 1, 0, 0, 0, edgegeom, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    return;
  }
  // Edges inside a cell get an arc record above but no sphere.
  if (prop != 2 || interiorcell) return;
  // The fourth point: a neighbour of the mid-side node inside the region.
  hxint n[3] = {m[0], m[1], m[2]};
  const int e = d == 0 ? 1 : 0, f = d == 2 ? 1 : 2;
  const hxint hi[3] = {full(0, red[3]), full(1, red[4]), full(2, red[5])};
  const hxint lo[3] = {full(0, red[0]), full(1, red[1]), full(2, red[2])};
  // The upward neighbour is tried first, along e and then f, and the downward ones only at the
  // region's upper limits. In a region that is a single line both ways n stays equal to m; two of
  // the four points then coincide, spherefit fails and the edge ends in the warning.
  if (a[e] < hi[e]) ++n[e];
  else if (a[f] < hi[f]) ++n[f];
  else if (a[e] > lo[e]) --n[e];
  else if (a[f] > lo[f]) --n[f];
  const hxint* pts[4] = {a, m, b, n};
  double p[4][3];
  for (int q = 0; q < 4; ++q) {
    const hxint at = g.at(pts[q][0], pts[q][1], pts[q][2]);
    double x = g.get(0, at), y = g.get(1, at), z = g.get(2, at);
    // The points are transformed before the fit, so the centre and radius come out in the same
    // system as the transformed points.
    xfstackapply(Realout(&x), Realout(&y), Realout(&z), 1);
    p[q][0] = x, p[q][1] = y, p[q][2] = z;
  }
  double c[3], radius = 0.0;
  if (!spherefit(p, c, radius)) {
    // The first ten failures are reported and later ones pass silently; in both cases the edge
    // gets no record.
    if (warned++ >= maxwarnings) return;
    std::string l1 = " warning - edge in part " + fmti(parmget(parm::nparts), 7) + " from node at ";
    std::string l2(11, ' ');
    l2 += " to node at ";
    for (int q = 0; q < 3; ++q) {
      l1 += " " + fmti(a[q], 7);
      l2 += " " + fmti(b[q], 7);
    }
    putmsgtext(l1);
    putmsgtext(l2 + " not spherical");
    return;
  }
  for (double& v : c)
    if (std::fabs(v) <= coordtol.zerotol) v = 0.0;
  // The centre and radius are reals stored by bit pattern in integer words, so a reader has to
  // cast them back in the same way. The 2 in the third word tells this record from an arc, which
  // has 1 there.
  const hxint rec[10] = {na, nb, 2, std::bit_cast<hxint>(c[0]), std::bit_cast<hxint>(c[1]),
                         std::bit_cast<hxint>(c[2]), edgegeom, std::bit_cast<hxint>(radius), 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

}  // namespace

bool spherefit(const double p[4][3], double centre[3], double& radius) {
  // Rows (x, y, z, 1 | -(x^2 + y^2 + z^2)), eliminated with partial pivots.
  double a[4][5];
  // The largest entry of the left-hand side, which scales the pivot test. The column of ones keeps
  // it at 1 or more, so for small coordinates the limit is 1e-12 itself.
  double big = 0.0;
  for (int m = 0; m < 4; ++m) {
    for (int q = 0; q < 3; ++q) a[m][q] = p[m][q];
    a[m][3] = 1.0;
    a[m][4] = -(p[m][0] * p[m][0] + p[m][1] * p[m][1] + p[m][2] * p[m][2]);
    for (int q = 0; q < 4; ++q) big = std::max(big, std::fabs(a[m][q]));
  }
  if (!(big > 0.0)) return false;
  for (int c = 0; c < 4; ++c) {
    int piv = c;
    for (int m = c + 1; m < 4; ++m)
      if (std::fabs(a[m][c]) > std::fabs(a[piv][c])) piv = m;
    // Written as a negated comparison so that a pivot that is not a number fails too. Coplanar or
    // coincident points end here.
    if (!(std::fabs(a[piv][c]) > 1e-12 * big)) return false;
    std::swap(a[c], a[piv]);
    for (int m = c + 1; m < 4; ++m) {
      const double t = a[m][c] / a[c][c];
      for (int q = c; q < 5; ++q) a[m][q] -= t * a[c][q];
    }
  }
  double s[4];
  for (int c = 3; c >= 0; --c) {
    double v = a[c][4];
    for (int q = c + 1; q < 4; ++q) v -= a[c][q] * s[q];
    s[c] = v / a[c][c];
  }
  for (int q = 0; q < 3; ++q) centre[q] = -0.5 * s[q];
  // With s = D, E, F, G the centre is -s/2 and the squared radius is |centre|^2 - G. For (1,0,0),
  // (-1,0,0), (0,1,0) and (0,0,1) the solution is D = E = F = 0 and G = -1, so the centre is the
  // origin and the radius 1.
  const double r2 = centre[0] * centre[0] + centre[1] * centre[1] + centre[2] * centre[2] - s[3];
  if (!(r2 > 0.0) || !std::isfinite(r2)) return false;
  radius = std::sqrt(r2);
  return true;
}

void geopconds() {
  if (idxtab.nodestep != 2 || !precany(Plist::geop)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  Step st{g, {}, 0, 0};
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::geop)) {
    pbregion(st.red);
    for (int q = 0; q < 3; ++q)
      if (st.red[q] > st.red[q + 3]) std::swap(st.red[q], st.red[q + 3]);
    st.d = static_cast<int>(pb(Geopw::dir)) - 1;
    st.prop = static_cast<int>(pb(Geopw::prop));
    if (st.d < 0 || st.d > 2) continue;
    const int d = st.d, e = d == 0 ? 1 : 0, f = d == 2 ? 1 : 2;
    const hxint* r = st.red;
    // A region without extent along d holds no edge in that direction.
    if (r[d + 3] - r[d] < 1) continue;
    // Groups: 1 edges along d, 2 faces normal to e, 3 faces normal to f,
    // 4 cells; each a range of reduced entities and the full lines inside.
    for (int group = 1; group <= 4; ++group) {
      hxint hi[3];
      for (int q = 0; q < 3; ++q) hi[q] = r[q + 3];
      // A reduced entity is named by its low corner, so in a direction it spans the last one
      // starts one line before the region's end.
      hi[d] = r[d + 3] - 1;
      if (group == 2 || group == 4) hi[f] = r[f + 3] - 1;
      if (group == 3 || group == 4) hi[e] = r[e + 3] - 1;
      for (hxint rk = r[2]; rk <= hi[2]; ++rk)
        for (hxint rj = r[1]; rj <= hi[1]; ++rj)
          for (hxint ri = r[0]; ri <= hi[0]; ++ri) {
            const hxint rr[3] = {ri, rj, rk};
            hxint v = 0;
            bool present = false;
            if (group == 1) present = bfgetedge(d + 1, ri, rj, rk, v);
            else if (group == 2) present = bfgetface(e + 1, ri, rj, rk, v);
            else if (group == 3) present = bfgetface(f + 1, ri, rj, rk, v);
            else present = bfgetcell(ri, rj, rk);
            // Edges are written only for entities that the deletion flags still show as present.
            if (!present) continue;
            // The full lines of the entity: the grid line in a direction
            // the entity does not span, the interior lines where it does.
            hxint lo3[3], hi3[3], step[3] = {2, 2, 2};
            for (int q = 0; q < 3; ++q) {
              const hxint a = full(q, rr[q]), b = full(q, rr[q] + 1);
              const bool spans = q == d || (q == f && (group == 2 || group == 4)) ||
                                 (q == e && (group == 3 || group == 4));
              // Along d the edges start at every second full index. Reduced lines at 1 and 7 give
              // starts 1, 3 and 5, the last one ending at 7.
              if (q == d) {
                lo3[q] = a;
                hi3[q] = b - 2;
              } else if (spans) {
                // The bounding lines are left out because the groups of lower dimension cover
                // them, which keeps a command from recording an edge twice. Lines at 1 and 7 leave
                // 3 and 5; lines at 1 and 3 leave an empty range.
                lo3[q] = a + 2;
                hi3[q] = b - 2;
              } else {
                lo3[q] = hi3[q] = a;
                step[q] = 1;
              }
            }
            // A start of 0 comes from full and means that the reduced index has no line in the
            // table.
            if (lo3[0] < 1 || lo3[1] < 1 || lo3[2] < 1) continue;
            for (hxint k = lo3[2]; k <= hi3[2]; k += step[2])
              for (hxint j = lo3[1]; j <= hi3[1]; j += step[1])
                for (hxint i = lo3[0]; i <= hi3[0]; i += step[0]) {
                  const hxint at[3] = {i, j, k};
                  st.edge(at, group == 4);
                }
          }
    }
  }
}

}  // namespace hx
