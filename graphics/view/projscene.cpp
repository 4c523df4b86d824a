// The scene projection of the merge picture: see projscene.h.
#include "graphics/view/projscene.h"

#include <algorithm>
#include <cmath>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/ticks.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Projects the nodes of the merge picture with its axis box, and marks in a bit map the nodes that
// picture shows. projscene builds the box in the shared view state, passes nodes and box points
// through projarrays with the same factors, lets depthnorm derive the depth range and slice depth,
// and takes the pan off last. activenodemap needs no projection beforehand; it filters element
// records through the material and part display flags and collects the other node lists into the
// same map.
constexpr double tiny = 3.16e-18;
constexpr hxint particlekind = 70;

// Numbers outside 1 to nnode are dropped, so an unused or foreign entry cannot write past the map.
// Node 65 becomes bit 64, the first of the second word.
void setbit(std::int64_t* map, hxint node, hxint nnode) {
  if (node >= 1 && node <= nnode) bfput1(map, node - 1, 1);
}

}  // namespace

// The position of the display word is compared with the stored length before it is read, so a
// number past the table yields 0.
hxint matflag(hxint m) {
  return m >= 1 && matintpos(m, Matint::display) <= walen(wa::matheader) ? matint(m, Matint::display)
                                                                         : 0;
}

hxint partflag(hxint p) {
  return p >= 1 && p <= parmget(parm::nparts) ? partint(p, Partint::display) : 0;
}

bool matshown(hxint m) { return matflag(m) != 0; }
bool partshown(hxint p) { return partflag(p) != 0; }

// The corners of the widened box and the 16 points of every tick.
void axisbox(Axisgeom& a, const double smin[3], const double smax[3], const double scale[3],
             double zoom, double s0) {
  a.ticks = tickvalues3(smin, smax);
  double ext = 0.0;
  for (int k = 0; k < 3; ++k) ext = std::max(ext, smax[k] - smin[k]);
  const double p = std::min(0.004 * ext, 0.02);
  double lo[3], hi[3];
  for (int k = 0; k < 3; ++k) {
    const bool flat = (std::fabs(smin[k]) + std::fabs(smax[k])) * 1e-6 >= std::fabs(smax[k] - smin[k]);
    // Divided by the axis factor so that the margin is equally wide on every axis once scaled:
    // 0.02 with a factor of 2 becomes 0.01.
    const double m = flat ? 0.0 : p / scale[k];
    lo[k] = smin[k] - m;
    hi[k] = smax[k] + m;
  }
  auto put = [&](int i, double x, double y, double z) {
    a.x[i] = x;
    a.y[i] = y;
    a.z[i] = z;
  };
  // Corners 1 to 4 go round the high-x side, and 5 to 8 are their counterparts at low x in the
  // same order.
  put(1, hi[0], lo[1], lo[2]);
  put(2, hi[0], hi[1], lo[2]);
  put(3, hi[0], hi[1], hi[2]);
  put(4, hi[0], lo[1], hi[2]);
  put(5, lo[0], lo[1], lo[2]);
  put(6, lo[0], hi[1], lo[2]);
  put(7, lo[0], hi[1], hi[2]);
  put(8, lo[0], lo[1], hi[2]);
  a.x[0] = a.ticks.exponent;
  double h[3];
  for (int k = 0; k < 3; ++k) h[k] = 0.01 / (scale[k] * zoom * s0);
  const double u = std::pow(10.0, a.ticks.exponent);
  int at = 9;
  a.total = 0;
  for (int ax = 0; ax < 3; ++ax) {
    // b and d are the two axes across the ticked one.
    const int b = ax == 0 ? 1 : 0, d = ax == 2 ? 1 : 2;
    for (hxint t = 0; t < a.ticks.count[ax]; ++t) {
      const double v = static_cast<double>(a.ticks.ticks[ax][t]) * u;
      for (int e = 0; e < 4; ++e) {
        double c[3];
        c[ax] = v;
        // The two bits of e choose among the four box edges parallel to the axis: e = 2 is low b,
        // high d.
        c[b] = (e & 1) != 0 ? hi[b] : lo[b];
        c[d] = (e & 2) != 0 ? hi[d] : lo[d];
        // Four edges, two directions and two ends make the 16 points, so the second tick starts at
        // slot 25.
        for (int along : {b, d}) {
          for (double sgn : {-1.0, 1.0}) {
            double q[3] = {c[0], c[1], c[2]};
            q[along] += sgn * h[along];
            put(at++, q[0], q[1], q[2]);
          }
        }
      }
      ++a.total;
    }
  }
}

void depthnorm(double angle) {
  Viewstate& v = graphics::viewstate;
  const double e0 = depthset.cut;
  if (angle > 0.001) {
    // u is the eye's depth. The far and near values are d / (u - d) at d = -0.5 and 0.5: with a
    // cut of 0.51 and an angle of 0.3, u is about 3.82, the range about -0.116 to 0.151 and the
    // factor about 3.75.
    const double u = e0 + 0.5 / std::tan(angle / 2.0);
    v.farside = -0.5 / (0.5 + u);
    const double enear = 0.5 / (u - 0.5);
    const double r = e0 - depthset.sliceoff;
    // The same quotient for the slice plane. A plane at or behind the eye, or too close to it,
    // would give a negative or huge value, so it gets the cap farmark - 1.
    graphics::depthset.slicedepth = u > r && std::fabs(u - r) > std::fabs(r) * tiny
                              ? std::min(r / (u - r), farmark - 1.0)
                              : farmark - 1.0;
    v.depthfactor = std::fabs(enear - v.farside) > tiny ? 1.0 / (enear - v.farside) : 1.0;
  } else {
    // Parallel depth runs from -0.5 to 0.5, a range of length 1, hence the factor 1.
    v.farside = -0.5;
    graphics::depthset.slicedepth = e0 - depthset.sliceoff;
    v.depthfactor = 1.0;
  }
}

void projscene(hxint n, Realout wy, Realout wx, Realout depth, Realarr x, Realarr y, Realarr z,
               const double smin[3], const double smax[3], const double scale[3], double angle,
               const hxint* sel, double zoom, hxint& count, hxint selmode) {
  Viewstate& v = graphics::viewstate;
  axisbox(v.axis, smin, smax, scale, zoom, v.scale);
  // The pan offsets are taken off below, once for the nodes and the axis.
  const hxint pan = v.panflag;
  v.panflag = 0;
  if (selmode == 1) {
    count = 0;
    for (hxint k = 1; k <= n; ++k) {
      // For sel = 1, 1, 2 the nodes 1 and 3 are taken: the second entry does not exceed the count
      // of 1 reached by then.
      if (sel[k - 1] <= count) continue;
      ++count;
      // Packed in place: place count is never after node k.
      const double px = x(k), py = y(k), pz = z(k);
      wx.set(count, px);
      wy.set(count, py);
      depth.set(count, pz);
    }
    projarrays(count, wy, wx, depth, wx, wy, depth, scale, zoom, angle);
  } else {
    count = n;
    projarrays(n, wy, wx, depth, x, y, z, scale, zoom, angle);
  }
  Axisgeom& a = v.axis;
  const hxint np = 8 + 16 * a.total;
  // Starts at slot 1, as slot 0 holds the exponent. Outputs are passed y first but inputs x first,
  // here and in the calls above.
  projarrays(np, a.y + 1, a.x + 1, a.z + 1, a.x + 1, a.y + 1, a.z + 1, scale, zoom, angle);
  // Put back before returning, since the flag belongs to the shared view state and was cleared
  // only for the projarrays calls.
  v.panflag = pan;

  depthnorm(angle);
  if (pan == 1) {
    for (hxint k = 1; k <= count; ++k) {
      wx.set(k, wx(k) - v.pan[0]);
      wy.set(k, wy(k) - v.pan[1]);
    }
    for (hxint k = 1; k <= np; ++k) {
      a.x[k] -= v.pan[0];
      a.y[k] -= v.pan[1];
    }
  }
}

void activenodemap(const Shownnodes& s, hxint nnode, std::int64_t* map) {
  // 64 nodes need one word, 65 need two, and none need no word.
  const hxint words = nnode > 0 ? (nnode - 1) / 64 + 1 : 0;
  std::fill(map, map + words, 0);
  // The ends are cumulative, so each group is a half-open range: end3 = 10 and end2 = 15 make
  // records 10 to 14 the 2D ones.
  const hxint lin[4] = {0, s.end3, s.end2, s.end1};
  for (int c = 0; c < 3; ++c) {
    if (!s.classes[c] || s.rec6 == nullptr) continue;
    const int nodes = c == 2 ? 2 : 4;
    for (hxint r = lin[c]; r < lin[c + 1]; ++r) {
      const std::int64_t* rec = s.rec6 + 6 * r;
      if (!matshown(rec6mat(rec[4])) || !partshown(rec6part(rec[4]))) continue;
      for (int w = 0; w < nodes; ++w) setbit(map, rec[w], nnode);
    }
  }
  const hxint quad[4] = {0, s.qend3, s.qend2, s.qend1};
  for (int c = 0; c < 3; ++c) {
    if (!s.classes[3 + c] || s.rec11 == nullptr) continue;
    for (hxint r = quad[c]; r < quad[c + 1]; ++r) {
      const std::int64_t* rec = s.rec11 + 11 * r;
      if (!matshown(rec11mat(rec[9])) || !partshown(rec11part(rec[9]))) continue;
      const int nodes = c == 2 ? 3 : 8;
      for (int w = 0; w < nodes; ++w) setbit(map, rec[w], nnode);
      // The ninth word is an optional extra node of the face records, present when positive; 1D
      // records have only three nodes.
      if (c < 2 && rec[8] > 0) setbit(map, rec[8], nnode);
    }
  }
  const hxint nparts = parmget(parm::nparts);
  for (hxint r = 0; r < s.nnoderecs; ++r) {
    const hxint node = s.noderecs[8 * r];
    for (hxint p = 1; p <= nparts; ++p) {
      if (partint(p, Partint::display) != 0 && node >= partint(p, Partint::firstnode) &&
          node <= partint(p, Partint::lastnode)) {
        setbit(map, node, nnode);
        // One shown part that contains the node is enough.
        break;
      }
    }
  }
  for (hxint j = 0; j < s.njoints; ++j) {
    const std::int64_t* rec = s.joints + 20 * j;
    const hxint type = rec[0];
    // Word 0 is the type, so the nodes start at word 1; an unlisted type marks nothing.
    const int nodes = type == 1 ? 2 : type >= 2 && type <= 5 ? 4 : type == 6 ? 6 : 0;
    for (int w = 1; w <= nodes; ++w) setbit(map, rec[w], nnode);
  }
  if (s.conditions) {
    hxint rec[10];
    scrncrew();
    for (hxint k = 0; k < scrstate.nc.count; ++k) {
      scrncget(rec);
      if (rec[Ncw::kind] == particlekind) setbit(map, rec[Ncw::node], nnode);
    }
  }
  const hxint len = walen(wa::mpcerec);
  if (len > 1) {
    // Records of their own length (word 1), the dependent node in word 4
    // (word 3 is the equation's id).
    for (hxint at = 1; at + 3 <= len;) {
      const hxint reclen = waint(wa::mpcerec, at);
      setbit(map, waint(wa::mpcerec, at + 3), nnode);
      // A length of 0 or less would never move the loop on, so the walk ends there, after that
      // record's node is marked.
      if (reclen <= 0) break;
      at += reclen;
    }
  }
}

}  // namespace hx
