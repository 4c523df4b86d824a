// The load curves, concentrated nodal loads, displacement boundary
// conditions and pressure loads of the NIKE-family decks: see
// nksections.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/features/arrivals.h"
#include "analysis/options/dynaopts.h"
#include "core/codetable.h"
#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/loadcards.h"
#include "output/motiondir.h"
#include "output/numbergaps.h"
#include "output/pressdir.h"
#include "output/nike/nkcards.h"
#include "output/nike/nkframe.h"
#include "output/nike/nksections.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The kinds of the nodal conditions these sections read.
inline constexpr hxint displacement = 1;

double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

}  // namespace

Deckcurves nkdeckcurves(const Nkdeck& d) {
  // The temperature profile's curve is the control card's (nkprofilecurve)
  // in the NIKE3D deck, which writes the profile (the LS-NIKE3D deck's card
  // holds a flag).
  const bool profile = d.m().tempprofiles && d.kind == Nkkind::nike3d;
  return deckcurves(d.m(), {.motions = nkmotionkinds, .more = profile ? nkprofilecurve(d.m()) : 0});
}

Nkcurves nkcurves(const Nkdeck& d, const Deckcurves& dc) {
  Nkcurves c;
  Cardgroup& g = c.cards;
  g.card = "load curve";
  const Mergedcurves& lc = d.m().curves;
  if (dc.upto <= 0 && dc.constant <= 0) return c;
  if (d.comment) {
    nkbanner(g, "*-------------------------- LOAD CURVE DECK -------------------------*");
    nkcomment(g, 14, 0);
  }
  rampgaps(lc, dc.upto);
  for (hxint n = 1; n <= dc.upto; ++n) {
    ++g.cards;
    // A number never given points is the ramp from (0, 0) to (1, 1).
    const hxint p = n <= lc.count ? lc.word(n, Lcw::points) : 0;
    if (p <= 0) {
      nkadd(g, "(i5,'    2')", {n});
      nkline(g, "       0.0       0.0");
      nkline(g, "       1.0       1.0");
      c.most = std::max<hxint>(c.most, 2);
      continue;
    }
    if (d.comment) nkcomment(g, 14, n);
    nkadd(g, "(2i5)", {n, p});
    const hxint at = lc.word(n, Lcw::start);
    for (hxint k = 0; k < p; ++k) {
      const double t = lc.point(at + 2 * k), v = lc.point(at + 2 * k + 1);
      if (d.nike())
        nkadd(g, "(2a10)", {r10(t, "load curve"), r10(v, "load curve")});
      else
        nkadd(g, "(1p,2e10.3)", {t, v});
    }
    c.most = std::max(c.most, p);
  }
  if (dc.constant > 0) {
    ++g.cards;
    nkadd(g, "(2i5)", {dc.constant, hxint{2}});
    for (const auto& [t, v] : constantcurve) {
      if (d.nike())
        nkadd(g, "(2a10)", {r10(t, "load curve"), r10(v, "load curve")});
      else
        nkadd(g, "(1p,2e10.3)", {t, v});
    }
    c.most = std::max<hxint>(c.most, 2);
  }
  return c;
}

Cardgroup nkloads(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  bool banner = false;
  Warnlimit warned;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind != nckind::force && kind != nckind::moment) continue;
    const hxint node = d.deck(rec[Ncw::node]);
    // A load on a node outside the deck (a centre node a 20-node brick
    // leaves out) is no card of it.
    if (node < 1) continue;
    const double s = real(rec, 5);
    const double v[3] = {real(rec, 2) * s, real(rec, 3) * s, real(rec, 4) * s};
    if (!banner && (v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0)) {
      banner = true;
      if (d.comment) {
        nkbanner(g, "*-------------------- CONCENTRATED NODAL LOADS DECK -------------------*");
        nkcomment(g, 15, -1);
      }
    }
    for (int a = 0; a < 3; ++a) {
      if (v[a] == 0.0) continue;
      ++g.cards;
      const hxint dir = a + 1 + (kind == nckind::moment ? 3 : 0);
      if (d.ls())
        nkadd(g, d.wide ? "(1p,i8,2i5,e10.3)" : "(1p,3i5,e10.3)", {node, dir, rec[1], v[a]});
      else
        nkadd(g, "(i8,2i5,a10,i5)", {node, dir, rec[1], r10(v[a]), hxint{0}});
    }
    if (!d.ls()) lcdcheck("Nodal Load", rec[1], warned);
  }
  lcdclose(warned);
  return g;
}

Cardgroup nkdisps(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  // The NIKE3D decks write a node's first displacement record only.
  std::vector<std::uint64_t> done(static_cast<std::size_t>(d.nodes / 64 + 1), 0);
  bool banner = false;
  Warnlimit warned;
  hxint oblique = 0;
  Motionsleft left;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != displacement) continue;
    const hxint node = d.deck(rec[Ncw::node]);
    if (node < 1) continue;
    // The amplitude along the unit vector of the direction given, by its
    // components on the axes: the deck prescribes freedoms of the axes
    // alone, so that an oblique one holds its node across it as well; each
    // freedom of the direction at 0 where the amplitude is 0. A motion of
    // no direction holds no freedom: left out and named.
    const double s = real(rec, 5);
    const double w[3] = {real(rec, 2), real(rec, 3), real(rec, 4)};
    double u[3];
    if (!motionunit(w, u)) {
      left.add(displacement);
      continue;
    }
    const double v[3] = {u[0] * s, u[1] * s, u[2] * s};
    if (!banner) {
      banner = true;
      if (d.comment) nkbanner(g, "*---------------- DISPLACEMENT BOUNDARY CONDITION DECK ----------------*");
    }
    const auto bit = static_cast<std::uint64_t>(node);
    const bool marked = d.nike() && node >= 1 && node <= d.nodes && ((done[bit / 64] >> (bit % 64)) & 1) != 0;
    if (marked) continue;
    oblique += (u[0] != 0.0) + (u[1] != 0.0) + (u[2] != 0.0) >= 2 ? 1 : 0;
    for (int a = 0; a < 3; ++a) {
      if (u[a] == 0.0) continue;
      ++g.cards;
      if (d.nike())
        nkadd(g, "(i8,2i5,a10,i5)", {node, hxint{a + 1}, rec[1], r10(v[a]), hxint{0}});
      else
        nkadd(g, d.ls() && d.wide ? "(1p,i8,2i5,e10.3,i5)" : "(1p,3i5,e10.3,i5)",
              {node, hxint{a + 1}, rec[1], v[a], hxint{0}});
    }
    if (d.nike()) lcdcheck(" Displaced", rec[1], warned);
    if (node >= 1 && node <= d.nodes) done[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  lcdclose(warned);
  left.warn();
  if (oblique > 0) {
    const Codedesc* code = codedesc(parmget(parm::outcode));
    const bool one = oblique == 1;
    putmsgtext(" warning - the " + std::string(code != nullptr ? code->title : "NIKE3D") + " deck writes the " +
               (one ? "displacement" : "displacements") + " of an oblique direction of " + std::to_string(oblique) +
               (one ? " node by its components on the axes: that node is" : " nodes by their components on the axes: "
                                                                              "those nodes are") +
               " held across the direction as well");
  }
  return g;
}

namespace {

// The turn that puts a face's coinciding neighbours in corners 3 and 4
// (the warning writers' rule): new corner k takes old corner (k + start)
// mod 4; a face collapsed otherwise is warned of and keeps its order.
int pressureturn(const hxint c[4], Warnlimit& warned) {
  int distinct = 1;
  for (int k = 1; k < 4; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || c[j] == c[k];
    distinct += seen ? 0 : 1;
  }
  if (distinct == 4) return 0;
  if (distinct == 3) {
    if (c[0] == c[1]) return 2;
    if (c[1] == c[2]) return 3;
    if (c[3] == c[0]) return 1;
    if (c[2] == c[3]) return 0;
  }
  hxint copy[4] = {c[0], c[1], c[2], c[3]};
  degenfacewarn(copy, warned, "pressure load on degenerate face with nodes");
  // The section's own rule for a face the warning leaves as it is.
  if (c[0] == c[1]) return 2;
  if (c[1] == c[2]) return 3;
  if (c[0] == c[3]) return 1;
  return 0;
}

template <class T>
void turn(T* v, int start) {
  T t[4];
  for (int k = 0; k < 4; ++k) t[k] = v[(k + start) % 4];
  std::copy(t, t + 4, v);
}

}  // namespace

Cardgroup nkpressures(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  hxint f[17];
  hxint faces4 = 0, faces8 = 0;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    faces4 += f[Fc4w::mat] == fc4pressure ? 1 : 0;
  }
  hxint e[26];
  // (A pressure on an 8-node shell, which the deck leaves out, goes with
  // it: the dispatcher counts it.)
  if (d.nike())
    for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
      mesh.face8(r, e);
      faces8 += e[Fc8w::kind] == fc4pressure && e[Fc8w::brick] >= 0 ? 1 : 0;
    }
  if (faces4 + faces8 == 0) return g;
  if (d.comment) {
    nkbanner(g, "*------------------ PRESSURE BOUNDARY CONDITION DECK ------------------*");
    nkcomment(g, 16, -1);
  }
  Warnlimit warned, curvewarned;
  hxint number = 0, meaned = 0;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4pressure) continue;
    const hxint curve = f[Fc4w::kind];
    double p[4];
    // The ENIKE3D deck writes the face's pressure at its four corners.
    if (d.enike() && facevaluesvary(f + Fcpressw::value4, f + Fc4w::nodes)) ++meaned;
    const bool corners = real(f, 7) != unsetreal && !d.enike();
    for (int k = 0; k < 4; ++k) p[k] = corners ? real(f, 7 + k) : real(f, 6);
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = d.deck(f[Fc4w::nodes + k]);
    const int start = pressureturn(c, warned);
    turn(c, start);
    turn(p, start);
    // The load arrival at the face's corners (the mesh nodes that carry
    // its deck nodes).
    double x[5] = {}, y[5] = {}, z[5] = {};
    for (int k = 0; k < 4; ++k) {
      const hxint i = d.first(c[k]);
      x[k + 1] = i > 0 ? mesh.nodes.x(i) : 0.0;
      y[k + 1] = i > 0 ? mesh.nodes.y(i) : 0.0;
      z[k + 1] = i > 0 ? mesh.nodes.z(i) : 0.0;
    }
    double time = 0.0;
    facearrival(x, y, z, 1, 2, 3, c[2] == c[3] ? 3 : 4, curve, time, p[0], p[1], p[2], p[3], 0);
    ++g.cards;
    ++number;
    if (d.nike()) {
      nkadd(g, "(i5,4i8,4a10)", {curve, c[0], c[1], c[2], c[3], r10(p[0]), r10(p[1]), r10(p[2]), r10(p[3])});
      lcdcheck(" Pressure ", curve, curvewarned);
      continue;
    }
    char t6[6];
    realfmt6(t6, time);
    keepreal(t6 + 1, 5, time, "pressure");
    if (d.ls() && d.wide)
      nkadd(g, "(1p,'-',i4,4i8,4e10.3,/,25x,e10.3)", {curve, c[0], c[1], c[2], c[3], p[0], p[1], p[2], p[3], time});
    else
      nkadd(g, "(1p,2i5,4i5,4e10.3,a5)",
            {number, curve, c[0], c[1], c[2], c[3], p[0], p[1], p[2], p[3], std::string_view(t6 + 1, 5)});
  }
  for (hxint r = 1; r <= mesh.counts.face8recs && faces8 > 0; ++r) {
    mesh.face8(r, e);
    if (e[Fc8w::kind] != fc4pressure || e[Fc8w::brick] < 0) continue;
    const hxint curve = e[Fc8w::mat];
    const bool given = real(e, 12) != unsetreal;
    double pc[4], pm[4];
    for (int k = 0; k < 4; ++k) {
      pc[k] = given ? real(e, 12 + k) : real(e, 11);
      pm[k] = given ? real(e, 16 + k) : real(e, 11);
    }
    hxint c[4], m[4];
    for (int k = 0; k < 4; ++k) {
      c[k] = d.deck(e[Fc8w::nodes + k]);
      m[k] = d.deck(e[Fc8w::nodes + 4 + k]);
    }
    const int start = c[0] == c[1] ? 2 : c[1] == c[2] ? 3 : c[0] == c[3] ? 1 : 0;
    turn(c, start);
    turn(m, start);
    turn(pc, start);
    turn(pm, start);
    hxint copy[4] = {c[0], c[1], c[2], c[3]};
    if (!faceturnlast(copy)) degenfacewarn(copy, warned, "pressure load on degenerate face with nodes");
    ++g.cards;
    nkadd(g, "(i5,8i8,8a10)", {curve, c[0], c[1], c[2], c[3], m[0], m[1], m[2], m[3], r10(pc[0]), r10(pc[1]),
                               r10(pc[2]), r10(pc[3]), r10(pm[0]), r10(pm[1]), r10(pm[2]), r10(pm[3])});
    lcdcheck(" Pressure ", curve, curvewarned);
  }
  // The closing lines after both kinds of faces, whose warnings they count.
  warned.close(" There were " + msgi(warned.count(), 9) + " pressure warning conditions");
  lcdclose(curvewarned);
  cornermeanwarn(meaned, "the ENIKE3D deck gives a face one pressure");
  return g;
}

}  // namespace hx
