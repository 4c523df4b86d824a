// The load sections of the ALE3D deck: see aleloads.h.
#include "output/ale3d/aleloads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analysis/features/arrivals.h"
#include "core/faces.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/fmtlist.h"
#include "output/lsdyna/bodyloads.h"
#include "output/motiondir.h"
#include "output/numbergaps.h"
#include "output/pressdir.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The components of a force or moment record that the deck writes: its
// three values scaled by the fourth, those not 0 (a NaN counts as not 0).
int components(const hxint rec[10], double out[3]) {
  const double scale = std::bit_cast<double>(rec[5]);
  int n = 0;
  for (int a = 0; a < 3; ++a) {
    out[a] = std::bit_cast<double>(rec[2 + a]) * scale;
    n += out[a] != 0.0 || std::isnan(out[a]) ? 1 : 0;
  }
  return n;
}
bool isload(hxint kind) { return kind == nckind::force || kind == nckind::moment; }

}  // namespace

namespace {

// The unit vector of a prescribed velocity's direction; false for one of
// no direction, which the deck leaves out.
bool velocityunit(const hxint* nc, double u[3]) {
  const double d[3] = {std::bit_cast<double>(nc[2]), std::bit_cast<double>(nc[3]), std::bit_cast<double>(nc[4])};
  return motionunit(d, u);
}

}  // namespace

Deckcurves alecurves(const Mergedmesh& mesh) {
  return deckcurves(mesh, {.motions = alemotionkinds, .thermal = true});
}

Aleloadcounts aleloadcounts(const Mergedmesh& mesh, const Deckcurves& dc) {
  Aleloadcounts n;
  n.dc = dc;
  n.curves = dc.upto + (dc.constant > 0 ? 1 : 0);
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    n.pressures += rec[Fc4w::mat] == fc4pressure ? 1 : 0;
  }
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint nc[10];
    mesh.nodecond(r, nc);
    double v[3];
    if (isload(nc[Ncw::kind])) n.forces += components(nc, v);
    double u[3];
    n.motions += nc[Ncw::kind] == 2 && velocityunit(nc, u) ? 1 : 0;
  }
  return n;
}

void ale3dloads(const Mergedmesh& mesh, Deck& deck, const Aleloadcounts& n) {
  const Mergednodes& nd = mesh.nodes;
  auto card = [&](std::string_view format, std::initializer_list<Fmtval> items) {
    std::vector<std::string> lines;
    fmtlinesto(lines, format, std::span<const Fmtval>(items.begin(), items.size()), keepfor("data"));
    for (const std::string& l : lines) deck.line(l);
  };
  // The load curves; one without points as the curve from (0, 0) to (1, 1),
  // in the cards of a curve of points, so that its number and count are
  // read in the columns of every other curve's.
  const hxint constant = n.dc.constant;
  rampgaps(mesh.curves, n.dc.upto);
  for (hxint i = 1; i <= n.curves; ++i) {
    if (i == constant) {
      card("(2(i10,1x))", {i, hxint{2}});
      for (const auto& [t, v] : constantcurve) card("(1p,2(e10.3,1x))", {t, v});
      continue;
    }
    const hxint points = mesh.curves.word(i, Lcw::points), start = mesh.curves.word(i, Lcw::start);
    if (points < 1) {
      card("(2(i10,1x))", {i, hxint{2}});
      for (const double p : {0.0, 1.0}) card("(1p,2(e10.3,1x))", {p, p});
      continue;
    }
    card("(2(i10,1x))", {i, points});
    for (hxint k = 0; k < points; ++k)
      card("(1p,2(e10.3,1x))", {mesh.curves.point(start + 2 * k), mesh.curves.point(start + 2 * k + 1)});
  }
  hxint nc[10];
  if (n.forces > 0)
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, nc);
      if (!isload(nc[Ncw::kind])) continue;
      double v[3];
      components(nc, v);
      const hxint first = nc[Ncw::kind] == nckind::force ? 1 : 5;
      for (int a = 0; a < 3; ++a)
        if (v[a] != 0.0 || std::isnan(v[a])) card("(1p,i10,1x,2(i10,1x),e10.3)", {nd.merged(nc[0]), first + a, nc[1], v[a]});
    }
  if (n.pressures > 0) {
    Warnlimit counter;
    hxint f4[17], meaned = 0;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f4);
      if (f4[Fc4w::mat] != fc4pressure) continue;
      // The face's pressure at its four corners.
      if (facevaluesvary(f4 + Fcpressw::value4, f4 + Fc4w::nodes)) ++meaned;
      const double p0 = std::bit_cast<double>(f4[6]);
      // The face's corners as output numbers, and the node index that
      // stands for each.
      hxint c[4];
      for (int q = 0; q < 4; ++q) c[q] = nd.merged(f4[q]);
      degenfacewarn(c, counter, "pressure load on degenerate face with nodes");
      double x[5] = {}, y[5] = {}, z[5] = {};
      for (int q = 0; q < 4; ++q) {
        const hxint i = c[q] >= 1 && c[q] <= nd.nmerged ? nd.first(c[q]) : 0;
        if (i > 0) {
          x[q + 1] = nd.x(i);
          y[q + 1] = nd.y(i);
          z[q + 1] = nd.z(i);
        }
      }
      double time = 0.0, p[4] = {p0, p0, p0, p0};
      hxint lc = f4[5];
      facearrival(x, y, z, 1, 2, 3, 4, lc, time, p[0], p[1], p[2], p[3], 0);
      card("(1p,i10,1x,4(i10,1x),4(e10.3,1x))", {lc, c[0], c[1], c[2], c[3], p[0], p[1], p[2], p[3]});
    }
    counter.close(" There were " + msgi(counter.count(), 9) + " pressure warning conditions");
    cornermeanwarn(meaned, "the ALE3D deck gives a face one pressure");
  }
  // The amplitude along the unit vector of the direction given; a velocity
  // of no direction holds no freedom: left out and named.
  Motionsleft left;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (nc[Ncw::kind] != 2) continue;
    double u[3];
    if (!velocityunit(nc, u)) {
      left.add(2);
      continue;
    }
    card("(1p,i10,1x,i10,1x,'    4',4(e10.3,1x))", {nd.merged(nc[0]), nc[1], std::bit_cast<double>(nc[5]), u[0], u[1], u[2]});
  }
  left.warn();
}

}  // namespace hx
