// Edge distributions on curve-attached edges: see edgedist.h.
#include "meshgen/attach/edgedist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/realarr.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "geometry/curves/curves3d.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/interp/spacingrec.h"
#include "meshgen/attach/zoneedge.h"
#include "part/partidx.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Places nodes on 3D curves by the spacing and distribution records. For every line of a record's
// region, edgedist walks the curve records and curveatt decides which of them apply; each match is
// zoned by zoneedge, and the inner nodes are moved, with their moves dragged into the cross edges.
// The parameters in t0 are formed once per record and copied for each zoning, while the state of
// the line's ends is saved once per line. The record buffer is shared by the nested walks, so the
// values of the outer record are held in r and z.
hxint mag(hxint v) { return v < 0 ? -v : v; }

std::string sixwords(const hxint* w) {
  std::string s;
  for (int k = 0; k < 6; ++k) s += fmti(w[k], 4);
  return s;
}

void edgeline(const hxint* line) {
  putmsgtext("           for reduced index edge " + sixwords(line));
}

// Region words of command seq (reduced), from the region store; the
// record's own words when the store has none.
void regionof(hxint seq, hxint box[6]) {
  if (precregionget(seq, box)) return;
  pbregion(box);
}

}  // namespace

hxint curveatt(const hxint line[6], const Precitem& rec, hxint& cursor, hxint& kind) {
  const hxint seq = rec.number;
  const hxint curve = pb(Curvew::curve), k = pb(Curvew::kind);
  // The cursor holds the number of the last command that applied, so further records with the same
  // number are refused and a command zones a line once.
  if (seq <= cursor || k > attkind::cure) return -1;
  hxint box[6];
  regionof(seq, box);
  // A region that is a single point attaches no edge.
  if (box[0] == box[3] && box[1] == box[4] && box[2] == box[5]) return -1;
  bool applies = true;
  if (k == attkind::curs) {
    // One record per reduced edge: it applies inside the line.
    int d = line[0] != line[3] ? 0 : (line[1] != line[4] ? 1 : 2);
    // The across indices must agree exactly, while along the line the record may be a part of it:
    // an edge from 2 to 3 applies to a line from 1 to 4.
    for (int c = 0; c < 3; ++c) {
      if (c == d) continue;
      applies = applies && box[c] == line[c] && box[c + 3] == line[c + 3];
    }
    applies = applies && box[d] >= line[d] && box[d + 3] <= line[d + 3];
    // Direction 2 is also the choice when neither i nor j varies, so a line that is a point has to
    // be excluded here.
    if (d == 2) applies = applies && line[2] < line[5];
  } else {
    for (int w = 0; w < 6; ++w) applies = applies && box[w] == line[w];
  }
  if (!applies) return -1;
  cursor = seq;
  kind = k;
  return curve;
}

void edgedist(const Nodegrid& g) {
  const hxint s = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  const std::size_t room = static_cast<std::size_t>(std::max({g.ni, g.nj, g.nk}) + 2);
  std::vector<double> xs(2 * room), ys(2 * room), zs(2 * room), angle(room), t(room), t0(room);
  for (const Plist list : {Plist::spacing, Plist::dists}) {
    for ([[maybe_unused]] const Precitem item : precwalk(list)) {
      const Spacingrec r = spacingrec(list);
      if (r.d < 0 || r.d > 2) continue;
      const int d = r.d;
      const hxint lo = r.region[d], hi = r.region[d + 3];
      if (lo < 1 || hi > idxtab.nred[d] || lo >= hi) continue;
      const hxint n = mag(idxtab.red[d][hi - 1]) - mag(idxtab.red[d][lo - 1]) + 1;
      // n counts all nodes and m the vertex nodes: n = 9 with s = 2 gives m = 5. The parameters
      // are formed for the m vertices.
      const hxint m = (n - 1) / s + 1;
      if (n < 2 || static_cast<std::size_t>(n) > room) continue;
      // The distribution of the record and the mode of the zoning.
      Zonespec z;
      if (list == Plist::spacing) {
        // Mode 1 or 2 hands the record's values to the zoning through z; with mode 0 the
        // distribution is the one in t0.
        z.mode = r.as() ? 1 : (r.das() ? 2 : 0);
        z.t1 = r.first;
        z.t2 = r.das() ? r.last : 0.0;
        if (r.res() && ratiodist(t0.data(), 1, m, r.first) == -1) revparam(t0.data(), m);
      } else {
        z.t1 = r.first;
        z.t2 = r.second;
        if (r.drs()) {
          // A record whose distribution cannot be formed is dropped as a whole, before a line of
          // it is touched.
          if (dratiodist(t0.data(), m, r.first, r.second) != 0) continue;
        } else if (r.nds()) {
          if (densitydist(r.ndf, t0.data(), m) != 0) {
            putmsgtext(" warning - cannot form nodal distribution from NDD " + fmti(r.ndf, 4));
            edgeline(r.region);
            continue;
          }
        } else {
          continue;
        }
      }
      // The lines of the region in direction d: k fastest across i and j
      // lines, j fastest across k lines.
      const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;  // the two across directions, b fastest
      for (hxint ra = r.region[a]; ra <= r.region[a + 3]; ++ra)
        for (hxint rb = r.region[b]; rb <= r.region[b + 3]; ++rb) {
          hxint line[6];
          line[a] = line[a + 3] = ra;
          line[b] = line[b + 3] = rb;
          line[d] = lo;
          line[d + 3] = hi;
          setregin(line);
          hxint st = 0;
          inregfull(st);
          if (st != 0) continue;
          // Copied at once out of the shared index table, which setregin fills anew for the next
          // line.
          const hxint from[3] = {idxtab.regin[0], idxtab.regin[1], idxtab.regin[2]};
          bool present = true;
          for (hxint q = lo; q < hi && present; ++q) {
            hxint at[3] = {line[0], line[1], line[2]}, field = 0;
            at[d] = q;
            present = bfgetedge(d + 1, at[0], at[1], at[2], field);
          }
          if (!present) continue;
          hxint step[3] = {0, 0, 0};
          step[d] = 1;
          auto pos = [&](hxint p) {  // node p of the line, from 1
            return g.at(from[0] + (p - 1) * step[0], from[1] + (p - 1) * step[1],
                        from[2] + (p - 1) * step[2]);
          };
          const hxint pfirst = pos(1), plast = pos(n);
          // The end states before the first attachment of the line.
          hxint keepword[2] = {}, attached = 0;
          double keepxyz[2][3] = {};
          hxint cursor = 0, kind = 0;
          for (const Precitem att : precwalk(Plist::curves)) {
            const hxint curve = curveatt(line, att, cursor, kind);
            if (curve == -1) continue;
            hxint marker = nodeword::curvenode;
            if (kind == attkind::curf) {
              marker = nodeword::frozen;
            } else {
              bool frozen = false;
              // Vertex nodes alone are tested. An earlier curf leaves them frozen, so a later
              // attachment of another kind is reported here and ends the walk for this line.
              for (hxint p = 1 + s; p < n; p += s) frozen = frozen || g.code(pos(p)) == nodeword::frozen;
              if (frozen) {
                putmsgtext(" warning - cannot attach frozen edge to curve " + fmti(curve, 7));
                edgeline(line);
                break;
              }
            }
            // Saved at the first attachment only, as the ends carry endmark afterwards and their
            // original words could no longer be read.
            if (++attached == 1) {
              for (int e = 0; e < 2; ++e) {
                const hxint p = e == 0 ? pfirst : plast;
                keepword[e] = g.code(p);
                for (int c = 0; c < 3; ++c) keepxyz[e][c] = g.get(c, p);
                g.setcode(p, nodeword::endmark);
              }
            }
            // Steps of s convert the m vertex nodes and leave the mid-side nodes cylindrical; the
            // angles are kept for the way back.
            if (cyl)
              cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(angle.data()), g.ni, g.nj, from[0],
                           from[1], from[2], s * step[0], s * step[1], s * step[2], m);
            std::vector<double> pts = crv3dpoints(curve);
            std::copy(t0.begin(), t0.begin() + m, t.begin());  // the zoning may reverse it
            Zoneline zl;
            for (int c = 0; c < 3; ++c) {
              zl.a[c] = from[c];
              zl.b[c] = from[c] + (n - 1) * step[c];
            }
            hxint direction = 0;
            const bool ok = zoneedge(g, pts.data(), static_cast<hxint>(pts.size() / 3), zl,
                                     xs.data(), ys.data(), zs.data(), t.data(), kind, z, direction);
            if (ok) {
              std::vector<double> scratch(room);
              for (hxint p = 2; p < n; ++p) {
                const hxint q = pos(p);
                if (g.code(q) == nodeword::frozen) continue;  // a held node stays
                // With n = 5, node p = 2 takes entry 1, or entry 3 when the zoning ran backwards.
                const std::size_t src = static_cast<std::size_t>(direction == -1 ? n - p : p - 1);
                // The move must be taken before the new position is stored, since edgedrag needs
                // the difference.
                const double mv[3] = {xs[src] - g.get(0, q), ys[src] - g.get(1, q),
                                      zs[src] - g.get(2, q)};
                g.set(0, q, xs[src]);
                g.set(1, q, ys[src]);
                g.set(2, q, zs[src]);
                const hxint at[3] = {from[0] + (p - 1) * step[0], from[1] + (p - 1) * step[1],
                                     from[2] + (p - 1) * step[2]};
                edgedrag(g, at[0], at[1], at[2], step, mv, scratch.data());
                g.setcode(q, marker);
              }
              if (marker == nodeword::frozen) {
                g.setcode(pfirst, nodeword::frozen);
                g.setcode(plast, nodeword::frozen);
              }
            } else {
              putmsgtext(" warning - cannot distribute nodes with bias on curve " + fmti(curve, 7));
              edgeline(line);
            }
            if (cyl) {
              // After a successful zoning the placed mid-side nodes are Cartesian too, so the way
              // back runs over n nodes in unit steps and the last angle moves to the chain's end:
              // from entry 4 to entry 8 for n = 9, m = 5. After a failure just the m vertices were
              // converted and have to be returned.
              if (ok) {
                angle[static_cast<std::size_t>(n - 1)] = angle[static_cast<std::size_t>(m - 1)];
                cart2cylchain(g.c[0], g.c[1], g.c[2], Realarr(angle.data()), g.ni, g.nj, from[0],
                              from[1], from[2], step[0], step[1], step[2], n);
              } else {
                cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(angle.data()), g.ni, g.nj, from[0],
                             from[1], from[2], s * step[0], s * step[1], s * step[2], m);
              }
            }
            // An end that was frozen gets its exact place and word back whatever the outcome;
            // another end gets its old word back only when the zoning failed.
            for (int e = 0; e < 2; ++e) {
              const hxint p = e == 0 ? pfirst : plast;
              if (keepword[e] == nodeword::frozen) {
                for (int c = 0; c < 3; ++c) g.set(c, p, keepxyz[e][c]);
                g.setcode(p, nodeword::frozen);
              } else if (!ok) {
                g.setcode(p, keepword[e]);
              }
            }
          }
        }
    }
  }
}

}  // namespace hx
