// The load-curve group of the fixed-column decks: every curve number from 1
// to the highest defined or named by a card, so that the numbers the other
// groups use keep their meaning and each is a curve of the deck, and the
// deck's own constant curve; the nodal loads and the pressures.
#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/numbergaps.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/loadcards.h"
#include "output/writersvc.h"

namespace hx {

Deckcurves deckcurves(const Mergedmesh& mesh, const Curvenames& names) {
  Deckcurves dc;
  hxint named = std::max<hxint>(names.more, 0);
  // Past the five columns of a curve number the card that names it refuses
  // the deck: no curve is made for it.
  constexpr hxint widest = 99999;
  std::vector<bool> seen(names.named != nullptr ? widest + 1 : 0);
  auto name = [&](hxint c) {
    named = std::max(named, c);
    if (names.named == nullptr || c < 1 || c > widest || seen[static_cast<std::size_t>(c)]) return;
    seen[static_cast<std::size_t>(c)] = true;
    names.named->push_back(c);
  };
  if (names.more > 0) name(names.more);
  bool none = false;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint k = rec[Ncw::kind];
    const bool follower = (names.followers && k == nckind::followforce) || (names.followmoments && k == nckind::followmoment);
    const bool load = (names.loads && (k == nckind::force || k == nckind::moment)) || (follower && !isperiodicrec(rec));
    const bool motion = std::find(names.motions.begin(), names.motions.end(), k) != names.motions.end();
    if (load || motion) name(rec[1]);
    // A boundary temperature and a heat generation of no curve name none.
    if (names.thermal && (k == nckind::bndtemp || k == nckind::heatgen) && rec[1] >= 1) name(rec[1]);
    // A profile of no curve holds for all time: the deck's constant curve.
    if (names.profiles && k == nckind::tempprofile) {
      if (rec[1] >= 1) name(rec[1]);
      else none = none || std::bit_cast<double>(rec[2]) != 0.0 || std::bit_cast<double>(rec[3]) != 0.0;
    }
    // A local motion's companion record is no motion of its own.
    if (k >= 60 && k <= 65) ++r;
  }
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    const hxint kind = f[Fc4w::mat];
    if (names.loads && kind == fc4pressure) name(f[5]);
    if (!names.thermal) continue;
    // A flux's curve; a convection's and a radiation's two curves (of the
    // coefficient and of the temperature far off), 0 where none is given.
    if (kind == fc4flux || kind == fc4fluxcounted || kind == fc4fluxnodal || kind == fc4convect || kind == fc4radiate)
      if (f[5] >= 1) name(f[5]);
    if ((kind == fc4convect || kind == fc4radiate) && f[7] >= 1) name(f[7]);
  }
  for (const Bodydir& d : bodydirs(mesh)) {
    if (!names.loads || d.sf == 0.0) continue;
    name(d.curve);
    none = none || d.curve < 1;
  }
  if (names.named != nullptr) {
    std::sort(names.named->begin(), names.named->end());
  }
  dc.upto = std::max(mesh.curves.count, std::min(named, widest));
  if (none) dc.constant = dc.upto + 1;
  return dc;
}

Deckcurves d3deckcurves(const Mergedmesh& mesh, hxint teo, bool thermal) {
  return deckcurves(mesh, {.motions = d3motionkinds, .followers = true, .profiles = teo == -9999, .thermal = thermal});
}

Cardgroup d3loadcurves(const Mergedmesh& mesh, Deckkind kind, const Deckcurves& dc) {
  Cardgroup g;
  const Mergedcurves& lc = mesh.curves;
  if (dc.upto <= 0 && dc.constant <= 0) return g;
  g.card = "load curve";
  const bool d3 = kind == Deckkind::dyna3d;
  g.add(headingfor(kind,
                   "('*',/,'*-----------------------------',' LOAD CURVES ','----------------------------*',/,'*')"),
        {});
  commentlines(g, 14, 0, kind);
  rampgaps(lc, dc.upto);
  auto text = [](double v) {
    std::array<char, 11> f{};
    realfmt10(f.data(), v);
    keepreal(f.data(), 10, v, "load curve");
    return std::string(f.data(), 10);
  };
  // A curve's cards: its points, and (DYNA3D) the relaxation flag.
  auto curve = [&](hxint n, hxint points, hxint sidr, auto point) {
    ++g.cards;
    if (d3) {
      g.add("(3i5)", {n, points, sidr});
      for (hxint q = 0; q < points; ++q) g.add("(1p,2e10.3)", {point(q, 0), point(q, 1)});
    } else {
      const std::string one = text(1.0), zero = text(0.0);
      g.add("(3i5,a10,4a10)", {n, points, hxint{0}, "2E10.0    ", one, one, zero, zero});
      for (hxint q = 0; q < points; ++q) {
        const std::string x = text(point(q, 0)), y = text(point(q, 1));
        g.add("(2a10)", {x, y});
      }
    }
  };
  for (hxint n = 1; n <= dc.upto; ++n) {
    // A number never given points is the ramp from (0, 0) to (1, 1), in
    // the columns of a defined curve so that a reader takes it the same.
    const hxint p = n <= lc.count ? lc.word(n, Lcw::points) : 0;
    const bool given = p > 0;
    const hxint start = given ? lc.word(n, Lcw::start) : 0;
    if (d3 && given) commentlines(g, 14, n, kind);
    curve(n, given ? p : 2, given ? lc.word(n, Lcw::sidr) : hxint{0},
          [&](hxint q, int a) { return given ? lc.point(start + 2 * q + a) : static_cast<double>(q); });
  }
  if (dc.constant > 0)
    curve(dc.constant, 2, hxint{0}, [](hxint q, int a) { return constantcurve[q][a]; });
  return g;
}

Cardgroup d3nodeloads(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup cards;
  const bool d3 = kind == Deckkind::dyna3d;
  const Mergedcurves& lc = mesh.curves;
  Warnlimit badcurves;
  hxint lost = 0;
  hxint rec[10];
  auto real = [&](int w) { return std::bit_cast<double>(rec[w]); };
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint k = rec[Ncw::kind];
    const bool load = k == nckind::force || k == nckind::moment;
    // A periodic interface's node shares the follower force's kind.
    const bool follower = k == nckind::followforce && !isperiodicrec(rec);
    if (!load && !(follower && d3)) continue;
    const hxint c = rec[1];
    if (d3 && (c < 0 || c > lc.count || (c >= 1 && !lc.defined(c))) && badcurves.take(c, "load curves"))
      badcurves.say(" warning - nodal force load curve " + msgi(c, 10) + " not defined");
    const hxint node = mesh.nodes.merged(rec[Ncw::node]);
    if (load) {
      const double amp = real(5);
      for (int a = 0; a < 3; ++a) {
        const double f = real(2 + a) * amp;
        if (f == 0.0) continue;
        if (node <= 0) {
          ++lost;
          continue;
        }
        const hxint dir = (k == nckind::force ? 1 : 5) + a;
        if (d3) {
          cards.add("(1p,i8,2i5,e10.3,3i8)", {node, dir, c, f});
        } else {
          char t[11] = {};
          realfmt10(t, f);
          keepreal(t, 10, f, "nodal load");
          cards.add("(i8,2i5,a10)", {node, dir, c, std::string_view(t, 10)});
        }
        ++cards.cards;
      }
    } else if (node > 0) {
      // A follower force is a card of the group, and counts as one.
      cards.add("(1p,i8,2i5,e10.3,3i8)", {node, hxint{4}, c, real(5), mesh.nodes.merged(rec[2]),
                                          mesh.nodes.merged(rec[3]), mesh.nodes.merged(rec[4])});
      ++cards.cards;
    } else {
      ++lost;
    }
  }
  badcurves.close(" warning - there were " + msgi(badcurves.count(), 6) + " load curve warnings in nodal loads");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " nodal loads on nodes outside the mesh are left out");
  Cardgroup g;
  if (cards.cards == 0) return g;
  g.add(headingfor(kind,
                   "('*',/,'*------------',' CONCENTRATED NODAL LOADS AND FOLLOWER FORCES ','------------*',/,'*')"),
        {});
  commentlines(g, 15, 0, kind);
  g.add(std::move(cards));
  return g;
}

Cardgroup d3pressure(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const bool d3 = kind == Deckkind::dyna3d;
  Warnlimit w;
  hxint lost = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4pressure) continue;
    if (g.cards == 0 && g.lines.empty()) {
      g.add(headingfor(
                kind, "('*',/,'*---------------------------',' PRESSURE LOADS ','---------------------------*',/,'*')"),
            {});
      commentlines(g, 16, 0, kind);
    }
    double p[4];
    const bool uniform = std::bit_cast<double>(f[7]) == -3.16e18;
    for (int q = 0; q < 4; ++q) p[q] = std::bit_cast<double>(f[uniform ? 6 : 7 + q]);
    hxint c[4];
    bool inside = true;
    for (int q = 0; q < 4; ++q) {
      c[q] = mesh.nodes.merged(f[Fc4w::nodes + q]);
      inside = inside && c[q] > 0;
    }
    if (!inside) {
      ++lost;
      continue;
    }
    mesh.fail.facenodesub(c);
    degenfacewarn(c, w, "pressure load on degenerate face with nodes");
    const hxint curve = f[5];
    if (d3) {
      g.add("(1p,i5,4i8,4e10.3)", {curve, c[0], c[1], c[2], c[3], p[0], p[1], p[2], p[3]});
      lcdcheck("DYNA PRSLD", curve, w);
    } else {
      char t[4][11] = {};
      for (int q = 0; q < 4; ++q) realfmt10(t[q], p[q]), keepreal(t[q], 10, p[q], "pressure");
      g.add("(i5,4i8,4a10)", {curve, c[0], c[1], c[2], c[3], std::string_view(t[0], 10), std::string_view(t[1], 10),
                              std::string_view(t[2], 10), std::string_view(t[3], 10)});
    }
    ++g.cards;
  }
  w.close(" There were " + msgi(w.count(), 9) + " pressure warning conditions");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " pressure faces on nodes outside the mesh are left out");
  return g;
}

}  // namespace hx
