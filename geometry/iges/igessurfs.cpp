// IGES NURBS and other IGES surfaces as grid surfaces: see igessurfs.h.
#include "geometry/iges/igessurfs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/surfaces/bspsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdinput.h"
#include "geometry/surfaces/srfblocks.h"
#include "input/message.h"

namespace hx {

namespace {

// The refinement sizes a NURBS surface needed: the next one starts from
// them.
hxint nrbfirst = 80000;
hxint nrbsecond = 1000;

constexpr std::size_t maxinner = 6000;  // inner loops of a trimmed entity

// The grid of entry k: points, grid parameters; status 0, else 1 after the
// message.
// A failure: in a definition the message with the input-error report, in
// a range a warning that lets the range go on.
hxint failed(bool range, const std::string& text) {
  if (!range) return sdfail(1, text);
  putmsgtext(text);
  return 1;
}

// The grid of a NURBS entry over the window (its whole range when null):
// 0; 1 without data (said); 6 the sampling gave up (said unless quiet).
hxint nurbspoints(hxint k, const double* win, Bspgrid& g, bool range, bool quiet) {
  const Igesnurbs* en = igesnurbsof(k);
  if (en == nullptr) return failed(range, " error - NURBS surface " + fmti(k, 6) + " has no data");
  const Nurbsdef& def = en->def;
  Bspsurf s;
  s.ou = def.ku, s.ov = def.kv, s.nu = def.cu, s.nv = def.cv;
  s.ku = def.uknot, s.kv = def.vknot;
  s.rational = def.rational;
  // The counts multiplied only once they are known to fit (the work sizes
  // reach 1200 words a control point).
  if (def.cu < 1 || def.cv < 1 || def.cv > std::numeric_limits<hxint>::max() / 2400 / def.cu)
    return failed(range, " error - NURBS surface " + fmti(k, 6) + " has no data");
  const hxint ncp = def.cu * def.cv;
  if (def.ku < 1 || def.kv < 1 || def.cu < def.ku || def.cv < def.kv ||
      static_cast<hxint>(def.uknot.size()) != def.cu + def.ku ||
      static_cast<hxint>(def.vknot.size()) != def.cv + def.kv || static_cast<hxint>(def.ctl.size()) != 3 * ncp ||
      (def.rational && static_cast<hxint>(def.weight.size()) != ncp))
    return failed(range, " error - NURBS surface " + fmti(k, 6) + " has no data");
  if (def.rational) s.w = def.weight;
  s.cp.reserve(static_cast<std::size_t>(ncp));
  for (hxint c = 0; c < ncp; ++c)
    s.cp.push_back({def.ctl[static_cast<std::size_t>(3 * c)], def.ctl[static_cast<std::size_t>(3 * c + 1)],
                    def.ctl[static_cast<std::size_t>(3 * c + 2)]});
  hxint c1 = std::max(nrbfirst, 1200 * ncp), c2 = nrbsecond;
  const double w[4] = {def.umin, def.umax, def.vmin, def.vmax};
  if (win == nullptr) win = w;
  // An offset surface is sampled through the grid evaluator's offset
  // evaluation, its entry described again for it (another surface's grid
  // may have been made since), and not left described after it.
  Nrbdesc desc;
  if (en->offset && igesnrbget(k, desc) != Status::ok)
    return failed(range, " error - NURBS surface " + fmti(k, 6) + " has no data");
  const hxint st = nurbsgrid(s, win[0], win[1], win[2], win[3], 0.0, c1, c2, g, en->offset);
  if (en->offset) nrboffclear();
  nrbfirst = std::max(nrbfirst, c1);
  nrbsecond = std::max(nrbsecond, c2);
  if (st != 0) {
    if (!quiet) putmsgtext(" warning - not enough work space for NURBS surface" + fmti(k, 6) + ".");
    return 6;
  }
  // The entity's own transformation x' = R x + t, R by columns.
  const double* r = en->rot;
  for (std::size_t q = 0; q < g.pts.x.size(); ++q) {
    const double x = g.pts.x[q], y = g.pts.y[q], z = g.pts.z[q];
    g.pts.x[q] = r[0] * x + r[3] * y + r[6] * z + en->trans[0];
    g.pts.y[q] = r[1] * x + r[4] * y + r[7] * z + en->trans[1];
    g.pts.z[q] = r[2] * x + r[5] * y + r[8] * z + en->trans[2];
  }
  return 0;
}

hxint otherpoints(hxint k, const double* win, Bspgrid& g, bool range, bool quiet) {
  const Igessurf* en = igessurfof(k);
  // An offset surface has points but no derivatives: it is sampled through
  // the IGES surface evaluation itself (an empty evaluator).
  const bool offset = en != nullptr && !en->eval && en->basetype != 0;
  if (en == nullptr || (!en->eval && !offset))
    return failed(range, " error - IGES surface " + fmti(k, 6) + " has no data");
  const double w[4] = {0.0, 1.0, 0.0, 1.0};
  if (win == nullptr) win = w;
  Igessrfpt at;
  if (!offset)
    at = [en](hxint, double, double u, double v) {
      Vec3 s, su, sv;
      en->eval(u, v, s, su, sv);
      return s;
    };
  if (igessrfretry(igesgridiges, k, at, win, 2.5e-5 * geomset().getol, 6, g) != 0) return 0;
  if (!quiet) putmsgtext(" warning - not enough work space for IGES surface" + fmti(k, 6) + ".");
  return 6;
}

}  // namespace

namespace {

// The key under which the registered cache files keep entry k of a kind:
// false for an entity without data, that belongs to another one, or that
// has no identity (or no numeric key in files older than 2.1.0).
bool cachekeyof(hxint kind, hxint k, std::array<std::int64_t, 3>& key) {
  const Igesnurbs* en = kind == igesnurbs ? igesnurbsof(k) : nullptr;
  const Igessurf* eo = kind == igesnurbs ? nullptr : igessurfof(k);
  if (en == nullptr && eo == nullptr) return false;
  if ((en != nullptr ? en->owned : eo->owned) != 0) return false;
  const Igeskey id = igesentkey(kind, k);
  if (id.type == 0 && id.number == 0 && id.base.find_first_not_of(' ') == std::string::npos) return false;
  key = igesfilekey(id);
  if (igescache.version < 4) key = {igeskey(id), 0, 0};
  return key[0] != 0 || igescache.version >= 4;
}

hxint cachedwords(hxint kind, hxint first, hxint last) {
  const Igescache& c = igescache;
  if (c.entities.empty()) return 0;
  // The data lengths of each key's copies in registration order (a record
  // frames its data with 12 words, 2 in 1.0.2 files).
  const hxint frame = c.version == 2 ? 2 : 12;
  std::map<std::array<std::int64_t, 3>, std::vector<hxint>> held;
  for (const Igescache::Entity& e : c.entities) held[e.key].push_back(std::max<hxint>(e.size - frame, 0));
  std::set<hxint> seen;
  hxint words = 0;
  for (hxint k = std::max<hxint>(first, 1); k <= last && k <= igescount(kind); ++k) {
    const Igesentry& t = igesentry(kind, k);
    if (!seen.insert(t.dirptr).second) continue;
    std::array<std::int64_t, 3> key{};
    if (!cachekeyof(kind, k, key)) continue;
    const bool trimmed = kind == igesnurbs ? igesnurbsof(k)->trimmed : igessurfof(k)->trimmed;
    const hxint copy = trimmed ? 1 : t.placement;
    const auto it = held.find(key);
    if (it != held.end() && copy >= 1 && copy <= static_cast<hxint>(it->second.size()))
      words += it->second[static_cast<std::size_t>(copy - 1)];
  }
  return words;
}

// Word w (from 1) of a loaded block, as a count (rounded; -1 when not a
// finite count) and as the integer its bits hold.
hxint cachecount(const std::vector<double>& b, hxint w) {
  if (w < 1 || w > static_cast<hxint>(b.size())) return -1;
  const double v = b[static_cast<std::size_t>(w - 1)];
  return std::isfinite(v) && v >= 0.0 && v < 1e15 ? static_cast<hxint>(std::lround(v)) : -1;
}
hxint cacheint(const std::vector<double>& b, hxint w) {
  return std::bit_cast<std::int64_t>(b[static_cast<std::size_t>(w - 1)]);
}

// Whether a loaded block is a whole grid block: its sizes give its length
// exactly, and its bucket index and entries stay within its points.
bool cachedgrid(const std::vector<double>& b) {
  const hxint L = static_cast<hxint>(b.size());
  const hxint m = cachecount(b, gridw::ni), n = cachecount(b, gridw::nj);
  const hxint nx = cachecount(b, gridw::nbx), ny = cachecount(b, gridw::nbx + 1), nz = cachecount(b, gridw::nbx + 2);
  if (m < 2 || n < 2 || m > L || n > L || nx < 1 || ny < 1 || nz < 1 || nx > L || ny > L || nz > L) return false;
  const hxint N = m * n;
  if (N > L || nx * ny > L || nx * ny * nz > L) return false;
  const hxint nb = nx * ny * nz, index = gridw::grid + 3 * N;
  if (index + nb + 1 > L) return false;
  const hxint E = cacheint(b, index + nb + 1);
  if (E < 1 || E > L || L != 3 * N + nb + E + m + n + 43 || cacheint(b, index) != 1) return false;
  for (hxint c = 1; c <= nb + 1; ++c) {
    const hxint s = cacheint(b, index + c);
    if (s < cacheint(b, index + c - 1) || s > E) return false;
  }
  for (hxint q = 1; q < E; ++q) {
    const hxint v = cacheint(b, index + nb + 1 + q);
    if (v == 0 || v < -N || v > N) return false;
  }
  return true;
}

// Whether a loaded block is a whole masked patch block: its sections fit
// it in order and its grid parameters end it.
bool cachedmask(const std::vector<double>& b) {
  const hxint L = static_cast<hxint>(b.size());
  hxint c[14];
  for (int w = 0; w < 14; ++w) c[w] = cachecount(b, w + 1);
  const hxint m = c[0], n = c[1], ent1 = cachecount(b, maskw::ent1), q = cachecount(b, maskw::params);
  const hxint f = cachecount(b, maskw::nvert), d = cachecount(b, maskw::ntri);
  if (m < 2 || n < 2 || m > L || n > L || ent1 < 0 || q < 0 || f < 0 || d < 0 || f > L || d > L) return false;
  for (int w = 8; w < 14; ++w)
    if (c[w] < 1 || c[w] > L) return false;
  if (m * n > L || c[8] * c[9] > L || c[8] * c[9] * c[10] > L || c[11] * c[12] > L || c[11] * c[12] * c[13] > L)
    return false;
  const hxint G = m * n, P = G + f, W = (G - 1) / 64 + 1;
  const hxint triw = gridw::grid + 3 * P + W, firstw = triw + maskw::triwords * d;
  const hxint runsw = firstw + f + ent1 + (c[8] * c[9] * c[10] + 2) + f + (c[11] * c[12] * c[13] + 2);
  return runsw <= q && q + m + n == L;
}

// Old cache files keep 14 (grid) or 6 (masked patch) header words fewer:
// the words from 27 (35) on move up, the words between keep theirs.
std::vector<double> cacheshift(const std::vector<double>& b, std::size_t from, std::size_t by) {
  if (igescache.version >= 5 || b.size() < from) return b;
  std::vector<double> s = b;
  s.resize(b.size() + by, 0.0);
  std::copy_backward(b.begin() + static_cast<std::ptrdiff_t>(from - 1), b.end(), s.end());
  return s;
}

// Whether the placement a block was saved with (12 words from word w) is
// the one given.
bool sameplace(const std::vector<double>& b, std::size_t w, const double* P) {
  for (std::size_t q = 0; q < 12; ++q) {
    const double a = b[w - 1 + q], c = P[q];
    if (!(std::fabs(a - c) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(c)))) return false;
  }
  return true;
}

// Entry k's surfaces from the blocks of the registered cache files, one
// block for each placement (copy i for placement i) with its placement in
// its header: the first left in d and e, the further ones stored at the
// numbers after the table. A trimmed entity's block is a masked patch (type
// 27 or 28) or, when it is a whole grid block, its untrimmed grid. 0
// loaded; -1 when a placement's copy is not held or was saved at another
// placement than the one it gets now, so that the surface is computed and
// no stale block puts it elsewhere; 1 when a block cannot be read or its
// sizes do not fit it (said, with the input-error report; the further
// placements loaded before it stay).
hxint cachedmake(hxint kind, hxint k, const std::vector<double>& places, bool trimmed, hxint copy, Srfdef& d,
                 Srfentry& e) {
  std::array<std::int64_t, 3> key{};
  if (igescache.entities.empty() || !cachekeyof(kind, k, key)) return -1;
  const bool nurbs = kind == igesnurbs;
  const hxint count = static_cast<hxint>(places.size() / 12);
  std::vector<std::vector<double>> blocks;
  std::vector<bool> masked;
  bool bad = false;
  for (hxint i = 1; i <= count; ++i) {
    const hxint at = igesbfind(key, copy > 0 ? copy : i);
    if (at < 0) return -1;
    std::vector<double> raw;
    if (igesbload(at, raw) != Status::ok) {
      bad = true;
      break;
    }
    std::vector<double> b = cacheshift(raw, gridw::own27, 14);
    bool mask = false;
    if (!cachedgrid(b)) {
      b = cacheshift(raw, maskw::place + 11, 6);
      mask = true;
      if (!trimmed || !cachedmask(b)) {
        bad = true;
        break;
      }
    }
    if (!sameplace(b, mask ? maskw::place : gridw::xform, places.data() + 12 * (i - 1))) return -1;
    blocks.push_back(std::move(b));
    masked.push_back(mask);
  }
  const hxint first = igesplacefirst(static_cast<hxint>(blocks.size()), copy);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (bad && i == 0) continue;  // the first is the caller's, which gets none
    const std::vector<double>& b = blocks[i];
    const hxint pos = walen(wa::surfaces), L = static_cast<hxint>(b.size());
    waensure(wa::surfaces, pos + L);
    for (hxint w = 0; w < L; ++w) wasetreal(wa::surfaces, pos + 1 + w, b[static_cast<std::size_t>(w)]);
    const hxint m = blkcount(pos, gridw::ni), n = blkcount(pos, gridw::nj);
    hxint type = 0;
    if (masked[i]) {
      // The position of the boundary runs depends on where the block lies.
      blksetint(pos, maskw::runs, pos + masksizesof(pos).runsw() - 1);
      raisepicgrid(m * n + blkcount(pos, maskw::nvert));
      type = nurbs ? 27 : 28;
    } else {
      raisepicgrid(m * n);
      const Gridsizes g = gridsizesof(pos);
      const hxint cls = gridpoles(&b[static_cast<std::size_t>(g.xw() - 1)], &b[static_cast<std::size_t>(g.yw() - 1)],
                                  &b[static_cast<std::size_t>(g.zw() - 1)], m, n);
      const hxint base = nurbs ? 16 : 18;
      type = cls == 0 ? base : base + 13 + (nurbs ? 0 : 13) + cls;
    }
    if (nurbs) {
      const Nurbsdef& def = igesnurbsof(k)->def;
      nrbsizeadd(def.cu, def.cv, def.ku, def.kv, def.rational);
    }
    if (i == 0) {
      e.type = type;
      for (double& p : e.p) p = 0.0;
      d.offset = pos;
      d.iges = true;
      d.igesentry = k;
      d.igesbase = k;
      continue;
    }
    igesplacedefine(k, kind, static_cast<hxint>(i + 1), type, pos, first);
  }
  if (!bad) return 0;
  inputerrtext(" error - internal problem with IGES binary file");
  return 1;
}

}  // namespace

hxint igesnrbwords(hxint first, hxint last) { return cachedwords(igesnurbs, first, last); }
hxint igessrfwords(hxint first, hxint last) { return cachedwords(igessurf, first, last); }

hxint igesgridof(hxint kind, hxint k, const double* window, Bspgrid& g, bool quiet) {
  return kind == igesnurbs ? nurbspoints(k, window, g, true, quiet) : otherpoints(k, window, g, true, quiet);
}

void igessurfsreset() {
  nrbfirst = 80000;
  nrbsecond = 1000;
  nrbsizereset();
}

hxint igessrfsample(hxint mode, hxint surface, const Igessrfpt& eval, double d, const double win[4], double tol,
                    hxint nu, hxint nv, Bspgrid& g) {
  std::vector<double> w(static_cast<std::size_t>(igesgridwords));
  const hxint st = igessrfproj(mode, surface, eval, w, d, win[0], win[1], win[2], win[3], tol, nv, nu);
  if (st != igesgridok) return st;
  g.pts = Gridpts(nu, nv);
  g.pu.assign(w.begin(), w.begin() + nu);
  g.pv.assign(w.begin() + nu, w.begin() + nu + nv);
  const std::size_t x = static_cast<std::size_t>(nu + nv), n = static_cast<std::size_t>(nu * nv);
  for (hxint i = 1; i <= nu; ++i)
    for (hxint j = 1; j <= nv; ++j) {
      const std::size_t q = x + static_cast<std::size_t>(nv * (i - 1) + j - 1);
      g.pts.put(i, j, w[q], w[q + n], w[q + 2 * n]);
    }
  return igesgridok;
}

hxint igessrfretry(hxint mode, hxint surface, const Igessrfpt& eval, const double win[4], double tol, hxint tries,
                   Bspgrid& g) {
  for (hxint t = 1; t <= tries; ++t, tol *= 10.0)
    if (igessrfsample(mode, surface, eval, 0.0, win, tol, 3, 3, g) == igesgridok) return t;
  return 0;
}

namespace {

// Entry k placed by xf (t1, t2, t3, a11 .. a33 by rows) and the entity's
// placements: the first left in d and e, the further ones stored after the
// table.
hxint untrimmedmake(hxint kind, hxint k, const double xf[12], bool range, hxint copy, Srfdef& d, Srfentry& e) {
  const bool nurbs = kind == igesnurbs;
  // The placements, each 12 words t1, t2, t3, a11 .. a33 by rows.
  std::vector<double> places;
  if (!igesplaces(k, kind, xf, xf + 3, copy, places)) return failed(range, " error - IGES surface has no placement");
  const hxint cached = cachedmake(kind, k, places, false, copy, d, e);
  if (cached >= 0) return cached;
  Bspgrid g;
  if ((nurbs ? nurbspoints(k, nullptr, g, range, false) : otherpoints(k, nullptr, g, range, false)) != 0) return 1;
  const hxint base = nurbs ? 16 : 18, ni = g.pts.ni, nj = g.pts.nj;
  const hxint first = igesplacefirst(static_cast<hxint>(places.size() / 12), copy);
  for (std::size_t i = 0; 12 * i < places.size(); ++i) {
    const double* P = places.data() + 12 * i;
    if (nurbs) {
      const Nurbsdef& def = igesnurbsof(k)->def;
      nrbsizeadd(def.cu, def.cv, def.ku, def.kv, def.rational);
    }
    Gridpts pts = g.pts;
    double box[6];
    hxint cls = 0;
    xformnet(P, pts.x.data(), pts.y.data(), pts.z.data(), ni, nj, box, cls);
    Gridrec r;
    if (gridstore(pts, P, false, ni + nj + 4, false, r) != 0)
      return failed(range, " error - the bucket grid of the IGES surface overflowed its room");
    const hxint type = cls == 0 ? base : base + 13 + (nurbs ? 0 : 13) + cls;
    const hxint w = gridparamw(r.off, type);
    waensuremin(wa::surfaces, r.off + w + ni + nj + 1);
    for (hxint q = 0; q < ni; ++q) blksetreal(r.off, w + q, g.pu[static_cast<std::size_t>(q)]);
    for (hxint q = 0; q < nj; ++q) blksetreal(r.off, w + ni + q, g.pv[static_cast<std::size_t>(q)]);
    if (i == 0) {
      e.type = type;
      for (double& p : e.p) p = 0.0;
      d.offset = r.off;
      d.iges = true;
      d.igesentry = k;
      d.igesbase = k;
      continue;
    }
    // A further placement: at the number after the table.
    igesplacedefine(k, kind, static_cast<hxint>(i + 1), type, r.off, first);
  }
  return 0;
}

// The warning of a trimming that failed with status st, then the line of
// the substitution: the sd command's words, or those of a range.
void trimfailed(hxint kind, hxint k, hxint st, bool range) {
  const bool nurbs = kind == igesnurbs;
  switch (st) {
    case trimunresolved: putmsgtext(" warning - cannot resolve trimmed surface"); break;
    case trimbadcurve:
      putmsgtext(range && !nurbs ? " warning - IGES trimming curve outside domain"
                                 : " warning - incorrect IGES trimming curve");
      break;
    case trimnospace:
      putmsgtext(" warning - not enough work space to trim surface.");
      putmsgtext(" warning   try increasing the work space from " + fmti(parmget(parm::igesltrim), 8));
      putmsgtext(" warning   by using the ltrim command.");
      break;
    case trimtoosmall:
      putmsgtext(!range ? " warning - trimming domain is too small"
                 : nurbs ? " warning - trimmed region is too small"
                         : " warning - trimming region too small");
      break;
    default: break;
  }
  if (!range) putmsgtext("   substituting the untrimmed surface");
  else if (nurbs) putmsgtext("   substituting the untrimmed surface for NURBS surface " + fmti(k, 8));
  else putmsgtext("   substituting the untrimmed surface for non-NURBS surface " + fmti(k, 8));
}

// Entry k, trimmed or not. A trimmed entity is tried with its
// parameter-space curves when every loop has one (and "trimdc" is not 1
// while the outer loop has a model-space curve too), then with the
// model-space curves of the loops that have them; each way at the relative
// geometry tolerance, raised by 5 for each further attempt (three in all)
// while the trimmed surface cannot be resolved, the tolerance put back
// afterwards. A trimming that fails gives the untrimmed surface after the
// warning of its status, and the status of that build.
hxint igessrfmake(hxint kind, hxint k, const double xf[12], bool range, hxint copy, Srfdef& d, Srfentry& e) {
  const bool nurbs = kind == igesnurbs;
  const Igesnurbs* en = nurbs ? igesnurbsof(k) : nullptr;
  const Igessurf* eo = nurbs ? nullptr : igessurfof(k);
  const bool trimmed = nurbs ? en != nullptr && en->trimmed : eo != nullptr && eo->trimmed;
  if (!trimmed) return untrimmedmake(kind, k, xf, range, copy, d, e);
  const Igestrim& tr = nurbs ? en->trim : eo->trim;
  if (tr.po == 0 && tr.mo == 0)
    return failed(range, (range ? " warning - trimmed surface " : " error - trimmed surface ") + fmti(k, 8) +
                             " has no outer boundary");
  // At most 6000 inner loops are trimmed: an entity with more gets its
  // untrimmed surface.
  if (tr.pi.size() > maxinner || tr.mi.size() > maxinner) {
    putmsgtext(" warning - trimmed surface " + fmti(k, 8) + " has more than 6000 inner loops");
    trimfailed(kind, k, -1, range);
    return untrimmedmake(kind, k, xf, range, copy, d, e);
  }
  // Blocks of the trimmed entity saved by an earlier run.
  {
    std::vector<double> places;
    if (igesplaces(k, kind, xf, xf + 3, copy, places)) {
      const hxint cached = cachedmake(kind, k, places, true, copy, d, e);
      if (cached >= 0) return cached;
    }
  }
  const bool params = tr.po > 0 && std::none_of(tr.pi.begin(), tr.pi.end(), [](hxint c) { return c <= 0; });
  const bool model = tr.mo > 0 || std::any_of(tr.mi.begin(), tr.mi.end(), [](hxint c) { return c > 0; });
  hxint st = -1;  // no attempt
  const double g0 = geomset().getol;
  auto attempts = [&](bool usemodel) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
      st = nurbs ? nrbtrimdef(k, xf, usemodel, copy, d, e) : srftrimdef(k, xf, usemodel, copy, d, e);
      if (st != trimunresolved || attempt == 3) break;
      setgetol(geomset().getol + 5.0);
    }
    setgetol(g0);
    return st == trimbuilt || st == trimreported;
  };
  if (params && !(parmget(parm::igestrimdc) == 1 && tr.mo > 0) && attempts(false)) return st == trimbuilt ? 0 : 1;
  if (model && attempts(true)) return st == trimbuilt ? 0 : 1;
  trimfailed(kind, k, st, range);
  return untrimmedmake(kind, k, xf, range, copy, d, e);
}

}  // namespace

hxint igessrfone(hxint kind, hxint k, Srfdef& d, Srfentry& e) {
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return 2;
  double xf[12];
  sdxfwords(m, t, xf);
  return igessrfmake(kind, k, xf, false, igesplacesall, d, e);
}

void igessrfsd(hxint kind, const double xf[12], hxint n, hxint first, hxint last, hxint copyflag,
               hxint display, hxint& found) {
  found = 0;
  for (hxint k = first; k <= last; ++k) {
    if (k < 1 || k > igescount(kind)) continue;
    const Igesentry& entry = igesentry(kind, k);
    if (copyflag == 0 && entry.placement >= 2) continue;  // a further copy: its entity makes it
    const hxint at = n++;
    // An untrimmed entity that is part of another one is declined.
    const Igesnurbs* en = kind == igesnurbs ? igesnurbsof(k) : nullptr;
    const Igessurf* eo = kind == igesnurbs ? nullptr : igessurfof(k);
    if (en != nullptr ? (!en->trimmed && en->owned != 0) : (eo != nullptr && !eo->trimmed && eo->owned != 0)) continue;
    Srfdef d;
    Srfentry rec;
    if (igessrfmake(kind, k, xf, true, copyflag == 0 ? igesplacesnumbered : entry.placement, d, rec) != 0) continue;
    d.type = rec.type;
    for (int w = 0; w < srfparmwords; ++w) d.p[w] = rec.p[w];
    d.p[3] = static_cast<double>(at);
    d.display = display;
    d.offset2 = d.offset;
    hxint f = 0;
    srfdefine(at, d, f);
    if (f == 1) found = 1;
  }
}

}  // namespace hx
