// The IGES curve segments of the 3D curve command: "igc" (typed: an IGES
// curve's sequence number and a placement) and "igcs"/"igcsa" (the IGES
// loading loops and the surface constructors: the number alone, the caller's
// placement). Each placement of the IGES curve through subfigures gives a
// segment: the first one of the current curve, every further one a curve of
// its own at the numbers reserved for them ("igcsa" converts only the
// placement of its entry). The points come from the registered cache files
// when they hold every placement, else from the curve evaluation.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/vec3.h"
#include "geometry/curves/crvkeys.h"
#include "geometry/iges/igescompchain.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/trimming/igescurvbox.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// The sequence number within 1 .. the loaded IGES curves. 0 names no entry
// of the pointer table, so it is refused too; nothing is reserved before.
bool inrange(hxint n) {
  if (n >= 1 && n <= igescurvecount()) return true;
  inputerrtext(" error - IGES curve sequence number out of range");
  return false;
}

// One placed segment: its points (x, y, z interleaved) and box.
struct Placed {
  std::vector<double> pts;
  Crvbox box;
};

// The curve's polyline in its own space, evaluated once for all placements.
std::vector<Vec3> evaluated(hxint n, hxint curveflag) {
  hxint type = 0, level = 0;
  igescurvsel(n, type, level);
  std::vector<Vec3> out;
  double box[6];
  (void)igescurvbox(n, type, Uvplace{}, out, box, curveflag);
  return out;
}

// The points moved by a placement (origin, then the matrix by rows).
Placed place(const std::vector<Vec3>& pts, const double* pl) {
  Placed s;
  const double* t = pl;
  const double* m = pl + 3;
  for (const Vec3& p : pts) {
    double q[3];
    for (int r = 0; r < 3; ++r) q[r] = t[r] + m[3 * r] * p.x + m[3 * r + 1] * p.y + m[3 * r + 2] * p.z;
    s.pts.insert(s.pts.end(), q, q + 3);
    s.box.widen(q[0], q[1], q[2]);
  }
  return s;
}

// Whether a cached block was saved at the placement it gets now: its ends
// are the curve's ends so placed. The block holds no placement of its own,
// and one saved under another transformation must not put the curve there.
bool sameends(hxint n, const std::vector<double>& b, const double* pl) {
  hxint type = 0, level = 0;
  igescurvsel(n, type, level);
  // A composite is sampled with its members oriented along its chain.
  if (type == 102) igescurvcomp(n);
  const std::size_t last = b.size() - 9;
  for (const auto& [t, at] : {std::pair{0.0, std::size_t{0}}, std::pair{1.0, last}}) {
    double x = 0, y = 0, z = 0;
    if (igescurveval(n, t, x, y, z) != Status::ok) return false;
    const Placed p = place({Vec3{x, y, z}}, pl);
    for (std::size_t q = 0; q < 3; ++q) {
      const double a = b[at + q], c = p.pts[q];
      if (!(std::fabs(a - c) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(c)))) return false;
    }
  }
  return true;
}

// The cached blocks of the placements given by their numbers: the points
// as saved (already placed) and the box of their last six words. Empty when
// a copy is not held, a block does not have the shape of a curve's or was
// saved at another placement, so that the curve is evaluated instead.
std::vector<Placed> cached(hxint n, const std::vector<double>& places, const std::vector<hxint>& copies) {
  if (igescache.entities.empty()) return {};
  Igeskey k = igesentkey(igescurve, n);
  if (k.type == 0) return {};
  // Curve keys are kept apart from the surface keys by the negated type.
  k.type = -k.type;
  const std::array<std::int64_t, 3> key = igesfilekey(k);
  std::vector<Placed> blocks;
  for (const hxint copy : copies) {
    const hxint at = igesbfind(key, copy);
    std::vector<double> raw;
    if (at < 0 || igesbload(at, raw) != Status::ok) return {};
    if (raw.size() < 9 || (raw.size() - 6) % 3 != 0) return {};
    if (!sameends(n, raw, places.data() + 12 * (copy - 1))) return {};
    Placed s;
    s.pts.assign(raw.begin(), raw.end() - 6);
    std::copy(raw.end() - 6, raw.end(), s.box.v);
    blocks.push_back(std::move(s));
  }
  return blocks;
}

// Curve n with the placements of its chain list (1-based numbers in
// "which") made into segments: the first of the current curve, the others
// of curves first, first + 1, ... (none when first is 0).
void convert(Crvcall& c, hxint n, const std::vector<double>& places, const std::vector<hxint>& which,
             hxint first) {
  std::vector<Placed> segs = cached(n, places, which);
  if (segs.empty()) {
    const std::vector<Vec3> pts = evaluated(n, c.curveflag);
    if (pts.empty()) return;
    for (const hxint i : which) segs.push_back(place(pts, places.data() + 12 * (i - 1)));
  }
  hxint type = 0, level = 0;
  igescurvsel(n, type, level);
  const hxint cur = crv3dtab.crv3dcur;
  Crvseg rec;
  rec.source = crvsrc::command;
  rec.number = n;
  for (std::size_t s = 0; s < segs.size(); ++s) {
    hxint target = cur;
    if (s > 0) {
      target = first + static_cast<hxint>(s) - 1;
      // A reservation below 1 names no curve, and one that falls on the
      // current curve would empty it.
      if (first < 1) break;
      if (target == cur) continue;
      crv3ddefine(target);
      setcrv3dcur(cur);
      crv3dsetword(target, crv3dword::igesseq, igesinstfind(n, igescurve, which[s]));
      crv3dsetword(target, crv3dword::display, crv3dgetword(cur, crv3dword::display));
    } else {
      crv3dsetword(cur, crv3dword::igesseq, crv3dgetword(cur, crv3dword::nsegs) == 0 ? n : 0);
    }
    crv3dsetword(target, crv3dword::igesdir, crv3dnpts(target) == 0 ? level : 0);
    crv3daddseg(target, segs[s].pts, rec, segs[s].box);
  }
}

// The keywords after the number and the work record are settled.
void igesseg(Crvcall& c, hxint n, bool one) {
  if (!inrange(n)) return;
  std::vector<double> places;
  const hxint count = igesxfchain(n, igescurve, c.rec.t, c.rec.m, places);
  if (count < 1) return;
  std::vector<hxint> which;
  hxint first = 0;
  if (one) {
    // The placement its entry stands for, the first when there are fewer.
    const hxint p = igesentry(igescurve, n).placement;
    which.push_back(p >= 1 && p <= count ? p : 1);
  } else {
    for (hxint i = 1; i <= count; ++i) which.push_back(i);
    if (count > 1) first = igescrvnumres(count);
  }
  convert(c, n, places, which, first);
}

}  // namespace

void crvigc(Crvcall& c) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" IGES curve sequence number:", r, n) != Status::ok) return;
  setcrvlastnum(n);
  if (n < 1) {
    inputerrtext(" error - curve definition number must be positive");
    return;
  }
  double m[9], t[3], normrec[5];
  hxint got = 1;
  readxform(m, t, got, normrec);
  if (got < 1) return;
  std::copy(m, m + 9, c.rec.m);
  std::copy(t, t + 3, c.rec.t);
  igesseg(c, n, false);
}

void crvigcs(Crvcall& c) {
  setcrvlastnum(c.number);
  igesseg(c, c.number, false);
}

void crvigcsa(Crvcall& c) {
  setcrvlastnum(c.number);
  igesseg(c, c.number, true);
}

}  // namespace hx
