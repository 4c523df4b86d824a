// What the merge-phase set commands read of the merged mesh: see setscan.h.
#include "partphase/sets/setscan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/polyproj.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surfnames.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/drawset.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

Vec3 Setmesh::at(hxint row) const {
  const auto i = static_cast<std::size_t>(row - 1);
  return {x[i], y[i], z[i]};
}

hxint Setmesh::mergedof(hxint row) const {
  return row >= 1 && row <= n ? merged[static_cast<std::size_t>(row - 1)] : 0;
}

hxint Setmesh::repof(hxint row) const {
  if (row < 1 || row > n) return 0;
  const hxint m = merged[static_cast<std::size_t>(row - 1)];
  return m >= 1 && m <= nmerged ? rep[static_cast<std::size_t>(m - 1)] : row;
}

hxint setmeshrows() {
  const hxint n = mesh.nnode;
  return n < 1 || walen(wa::work7) < nodecols * n ? 0 : n;
}

namespace {

// The fewest rows or records whose copy is shared among threads: fewer cost
// less than waking them on a busy machine.
constexpr hxint manyforthreads = hxint{1} << 19;

// The table's rows, merged numbers and representatives, and with coords
// their coordinates too.
Setmesh meshof(bool coords) {
  Setmesh s;
  const hxint n = setmeshrows();
  if (n == 0) return s;
  s.n = n;
  const auto rows = static_cast<std::size_t>(n);
  if (coords) {
    s.x.resize(rows);
    s.y.resize(rows);
    s.z.resize(rows);
  }
  s.merged.resize(rows);
  // The columns read through one position (word k of the table at
  // word[k - 1]): nothing grows meanwhile.
  const std::int64_t* word = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return word + nodecolpos(n, c, 1) - 1; };
  const std::int64_t *xs = col(Nodecol::x), *ys = col(Nodecol::y), *zs = col(Nodecol::z), *ms = col(Nodecol::merged);
  // The columns copied in spans, on several threads for many rows.
  constexpr hxint span = 1 << 16;
  spanchunks(n, span, n >= manyforthreads ? workthreads() : 1, [&](hxint from, hxint to) {
    const auto a = static_cast<std::size_t>(from), b = static_cast<std::size_t>(to);
    if (coords)
      for (std::size_t i = a; i < b; ++i) {
        s.x[i] = std::bit_cast<double>(xs[i]);
        s.y[i] = std::bit_cast<double>(ys[i]);
        s.z[i] = std::bit_cast<double>(zs[i]);
      }
    std::copy(ms + from, ms + to, s.merged.begin() + from);
  });
  // Merged numbers first appear in increasing order along the rows: the
  // representatives are written in place, the list cut to the highest.
  s.rep.resize(rows, 0);
  for (hxint r = 1; r <= n; ++r) {
    const hxint m = s.merged[static_cast<std::size_t>(r - 1)];
    if (m <= s.nmerged) continue;
    if (static_cast<std::size_t>(m) > s.rep.size()) s.rep.resize(static_cast<std::size_t>(m), 0);
    s.nmerged = m;
    s.rep[static_cast<std::size_t>(m - 1)] = r;
  }
  s.rep.resize(static_cast<std::size_t>(s.nmerged));
  return s;
}

}  // namespace

Setmesh setmesh() { return meshof(true); }
Setmesh setmeshnumbers() { return meshof(false); }

namespace {

// The files of the kinds: words a record, the material word, the kind word
// (-1 none), the node words, the part range words.
struct Kindfile {
  hxint words, mat, kindw, nn;
  Partint first, last;
};
constexpr Kindfile kindfiles[6] = {
    {17, Fc4w::mat, -1, 4, Partint::firstface4, Partint::lastface4},
    {10, Br8w::mat, -1, 8, Partint::firstbrick8, Partint::lastbrick8},
    {26, Fc8w::mat, Fc8w::kind, 8, Partint::firstface8, Partint::lastface8},
    {29, 20, -1, 20, Partint::firstbrick20, Partint::lastbrick20},
    {30, Bm2w::mat, -1, 2, Partint::firstbeam2, Partint::lastbeam2},
    {31, Bm3w::mat, -1, 3, Partint::firstbeam3, Partint::lastbeam3},
};

hxint recordcount(hxint k) {
  switch (k) {
    case 1: return scrstate.fc4.count;
    case 2: return scrstate.br8.count;
    case 3: return scrstate.fc8.count;
    case 4: return scrstate.br20.count;
    case 5: return scrstate.bm2.count;
    case 6: return scrstate.bm3.count;
    default: return 0;
  }
}

void rewind(hxint k) {
  switch (k) {
    case 1: scrfc4rew(); break;
    case 2: scrbr8rew(); break;
    case 3: scrfc8rew(); break;
    case 4: scrbr20rew(); break;
    case 5: scrbm2rew(); break;
    case 6: scrbm3rew(); break;
    default: break;
  }
}

// The next record as stored (an 8-node brick not turned).
void next(hxint k, hxint* rec) {
  switch (k) {
    case 1: scrfc4get(rec); break;
    case 2: scrbr8getraw(rec); break;
    case 3: scrfc8get(rec); break;
    case 4: scrbr20get(rec); break;
    case 5: scrbm2get(rec, rec + 27); break;
    case 6: scrbm3get(rec, rec + 28); break;
    default: break;
  }
}

// The part of every record of kind k, from the parts' ranges.
std::vector<hxint> recordparts(hxint k, hxint count) {
  const Kindfile& f = kindfiles[k - 1];
  std::vector<hxint> part(static_cast<std::size_t>(count) + 1, 0);
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p)
    for (hxint r = std::max<hxint>(partint(p, f.first), 1); r <= std::min(partint(p, f.last), count); ++r)
      part[static_cast<std::size_t>(r)] = p;
  return part;
}

}  // namespace

void setelems(hxint k, const Setmesh& m, const std::function<void(const Setelem&)>& f,
              const std::vector<std::uint8_t>* only) {
  if (k < 1 || k > 6) return;
  const Kindfile& kf = kindfiles[k - 1];
  const hxint count = recordcount(k);
  if (count < 1) return;
  const std::vector<hxint> part = recordparts(k, count);
  rewind(k);
  hxint rec[31] = {};
  Setelem e;
  e.kind = k;
  e.nn = kf.nn;
  // An 8-node brick is read as stored and turned here, as get-next with the
  // check turns it: the measure that decides is that of the last brick of
  // mode 1 before it (0 after one of mode 2), taken only when a brick
  // handed on needs it.
  const bool turns = k == 2 && m.n > 0;
  hxint checked[10] = {};
  bool pending = false;
  double kept = 1.0;
  for (hxint r = 1; r <= count; ++r) {
    next(k, rec);
    if (turns) {
      if (const hxint mode = (rec[Br8w::flags] >> 6) & 3; mode == 1) {
        std::copy(rec, rec + 10, checked);
        pending = true;
      } else if (mode == 2) {
        kept = 0.0;
        pending = false;
      }
    }
    if (rec[kf.mat] <= 0 || (kf.kindw >= 0 && rec[kf.kindw] != 0)) continue;
    ++e.number;
    if (only != nullptr &&
        (static_cast<std::size_t>(e.number) >= only->size() || (*only)[static_cast<std::size_t>(e.number)] == 0))
      continue;
    if (turns) {
      if (pending) kept = br8checkmeasure(checked, m.x.data(), m.y.data(), m.z.data());
      pending = false;
      if (kept < 0) std::swap_ranges(rec, rec + 4, rec + 4);
    }
    e.part = part[static_cast<std::size_t>(r)];
    e.mat = rec[kf.mat];
    std::copy(rec, rec + kf.nn, e.nodes);
    if (k == 3) e.ninth[0] = rec[8];
    if (k == 4) std::copy(rec + 22, rec + 29, e.ninth);
    f(e);
  }
}

hxint setelemcount(hxint k) {
  if (k < 1 || k > 6) return 0;
  const Kindfile& kf = kindfiles[k - 1];
  const hxint count = recordcount(k);
  hxint real = 0;
  if (count < 1) return 0;
  if (k <= 2) {
    // Shells and linear bricks are copied in spans at once, on several
    // threads for many: the count needs no record in its order, and the
    // file's cursor is left alone.
    constexpr hxint span = 16384;
    const hxint threads = count >= manyforthreads ? workthreads() : 1;
    std::atomic<hxint> total{0};
    spanchunks(count, span, threads, [&](hxint from, hxint to) {
      std::vector<hxint> recs(static_cast<std::size_t>((to - from) * kf.words));
      if (k == 1) scrfc4copy(from + 1, to - from, recs.data());
      else scrbr8copy(from + 1, to - from, recs.data());
      hxint c = 0;
      for (hxint r = 0; r < to - from; ++r) c += recs[static_cast<std::size_t>(r * kf.words + kf.mat)] > 0 ? 1 : 0;
      total += c;
    });
    return total.load();
  }
  rewind(k);
  hxint rec[31] = {};
  for (hxint r = 1; r <= count; ++r) {
    next(k, rec);
    if (rec[kf.mat] > 0 && (kf.kindw < 0 || rec[kf.kindw] == 0)) ++real;
  }
  return real;
}

bool setclasson(hxint k) {
  // The switches of "etd": "1dl", "2dl", "3dl", "1dq", "2dq", "3dq".
  static constexpr int slot[6] = {1, 2, 4, 5, 0, 3};
  return k >= 1 && k <= 6 && drawset.classes[slot[k - 1]] == 1;
}

bool setpartshown(hxint p) { return p >= 1 && p <= parmget(parm::nparts) && partint(p, Partint::display) == 1; }

bool setmatshown(hxint mat) {
  return mat >= 1 && mat <= matnums.maxmatno && walen(wa::matheader) >= matintpos(mat, Matint::display) &&
         matint(mat, Matint::display) == 1;
}

std::vector<std::uint8_t> activemerged(const Setmesh& m) {
  std::vector<std::uint8_t> on(static_cast<std::size_t>(m.nmerged), 0);
  for (hxint k = 1; k <= 6; ++k)
    setelems(k, m, [&](const Setelem& e) {
      if (!setpartshown(e.part) || !setmatshown(e.mat)) return;
      seteachnode(e, [&](hxint r) {
        if (const hxint g = m.mergedof(r); g >= 1) on[static_cast<std::size_t>(g - 1)] = 1;
      });
    });
  return on;
}

Setop setopof(Wordview w) {
  if (wordis(w, "=")) return Setop::replace;
  if (wordis(w, "+")) return Setop::append;
  if (wordin(w, {"U", "u", "or"})) return Setop::unite;
  if (wordis(w, "-")) return Setop::subtract;
  if (wordin(w, {"^", "&", "and"})) return Setop::intersect;
  if (wordis(w, "rpl")) return Setop::replaceclass;
  return Setop::none;
}

void seterrword(Wordview w, std::string_view tail) {
  inputerrtext(std::string(" error - ").append(w.data(), 8).append(tail), 1);
}

namespace {

using Take = std::function<bool(hxint)>;
using Past = std::function<bool(hxint, hxint)>;
using Run = std::function<bool(hxint, hxint)>;

// The numbers after a up to b (a != b) as readsetlist hands them on. false
// when take or past ended the list.
bool walkrange(hxint a, hxint b, Setrange r, const Take& take, const Past& past, const Run& run) {
  // The numbers s..e that can be named (either way round), at once when
  // the caller takes runs.
  auto within = [&](hxint s, hxint e) { return run ? run(s, e) : setrunwalk(s, e, take); };
  const bool up = b > a;
  const hxint first = up ? a + 1 : a - 1;  // a != b: within the range
  if (r.lo > r.hi) return past(first, b);
  // The run before r, those in r, the run after r, in the walk's order;
  // r.lo - 1 and r.hi + 1 are only taken when a number lies beyond them.
  if (up) {
    if (first < r.lo && !past(first, std::min(b, r.lo - 1))) return false;
    const hxint s = std::max(first, r.lo), e = std::min(b, r.hi);
    if (s <= e && !within(s, e)) return false;
    return b <= r.hi || past(std::max(first, r.hi + 1), b);
  }
  if (first > r.hi && !past(first, std::max(b, r.hi + 1))) return false;
  const hxint s = std::min(first, r.hi), e = std::max(b, r.lo);
  if (s >= e && !within(s, e)) return false;
  return b >= r.lo || past(std::min(first, r.lo - 1), b);
}

}  // namespace

bool setwarnrun(hxint from, hxint to, Warnlimit& warnings, bool positive,
                const std::function<void(hxint)>& warn) {
  const bool up = to >= from;
  if (positive && from < 1) return false;
  // Going down, the run stops short of the first number below 1.
  const bool cut = positive && to < 1;
  const hxint last = cut ? 1 : to;
  for (hxint v = from;; v += up ? 1 : -1) {
    if (warnings.count() >= Warnlimit::printed) {
      // The rest are only counted.
      warnings.countmore(satadd(up ? satsub(last, v) : satsub(v, last), 1));
      break;
    }
    if (warnings.take()) warn(v);
    if (v == last) break;
  }
  return !cut;
}

Listend readsetlist(std::string_view item, Setrange names, const Take& take, const Past& past, char bad[8],
                    const Run& run) {
  const std::string any = std::string(" ").append(item).append(", ;, or :");
  const std::string num = std::string(" ").append(item).append(" or ; :");
  bool have = false;
  hxint last = 0;
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(any, w, kind) != Status::ok) return Listend::abandoned;
    if (kind == kindint) {
      hxint v = 0;
      if (!readintval(num, v)) return Listend::abandoned;
      if (!take(v)) return Listend::abandoned;
      have = true;
      last = v;
      continue;
    }
    if (readword(" ; or :", w) != Status::ok) return Listend::abandoned;
    if (wordis(w, ";")) return Listend::semi;
    if (!wordis(w, ":") || !have) {
      std::copy(w, w + 8, bad);
      return Listend::badword;
    }
    hxint b = 0;
    if (!readintval(num, b)) return Listend::abandoned;
    if (b != last && !walkrange(last, b, names, take, past, run)) return Listend::abandoned;
    last = b;
  }
}

Setrange setrangeof(hxint count, hxint offset) { return {satsub(1, offset), satsub(count, offset)}; }

void setbadterm(const char bad[8]) {
  inputerrtext(std::string(" error - illegal list item or terminator").append(bad, 8), 1);
}

bool readsetsurface(hxint& s) {
  if (readsurface(" surface name/number:", s) != Status::ok) return false;
  if (s < 1 || s > nsurf || srftype(s) < 1) {
    inputerrtext(" error - surface " + fmti(s, 6) + " does not exist", 1);
    return false;
  }
  return true;
}

bool readsetcurve(std::string_view prompt, hxint& c) {
  if (!readintval(prompt, c)) return false;
  if (!crv3ddefined(c)) {
    inputerrtext(" error - curve " + fmti(c, 6) + " does not exist", 1);
    return false;
  }
  return true;
}

bool readsettol(double& t) {
  if (!readrealval(" tolerance:", t)) return false;
  if (!(t > 0.0)) {
    inputerrtext(" error - tolerance must be positive", 1);
    return false;
  }
  return true;
}

double surfdist2(const Srfentry& e, Vec3 p) {
  Vec3 q = p, normal{};
  hxint quiet = 1000;
  if (projentry(q, normal, e, projquiet, quiet) > 0) return -1.0;
  return norm2(q - p);
}

namespace {

// Surface s or a member of it keeps only the box of its picture's samples,
// which does not hold the whole surface.
bool sampledbox(hxint s) {
  if (srftype(s) != stype::composite) return srfboxsampled(srftype(s));
  const Srfentry e = srfentryof(s);
  for (hxint k = 1; k <= srfmembercount(e); ++k)
    if (srfboxsampled(srftype(srfmember(e, k)))) return true;
  return false;
}

}  // namespace

std::vector<std::uint8_t> nearrows(const Setmesh& m, hxint s, double t) {
  const std::vector<std::uint8_t> active = activemerged(m);
  const Box b = surfbox(s);
  // A box that does not hold the surface would pass over nodes on it.
  const bool boxed = b.hi[0] >= b.lo[0] && b.hi[1] >= b.lo[1] && b.hi[2] >= b.lo[2] && !sampledbox(s);
  const Srfentry se = srfentryof(s);
  std::vector<std::uint8_t> near(static_cast<std::size_t>(m.n) + 1, 0);
  for (hxint g = 1; g <= m.nmerged; ++g) {
    if (active[static_cast<std::size_t>(g - 1)] == 0) continue;
    const hxint r = m.rep[static_cast<std::size_t>(g - 1)];
    const Vec3 p = m.at(r);
    // A node outside the box widened by t in a direction is no nearer than t
    // to a surface that lies in its box. The widened box keeps every node
    // that the distance to the box would keep.
    if (boxed) {
      const double c[3] = {p.x, p.y, p.z};
      bool far = false;
      for (int a = 0; a < 3; ++a) far = far || c[a] < b.lo[a] - t || c[a] > b.hi[a] + t;
      if (far) continue;
    }
    const double d2 = surfdist2(se, p);
    if (d2 >= 0.0 && d2 <= t * t) near[static_cast<std::size_t>(r)] = 1;
  }
  return near;
}

double curvedist(const std::vector<double>& pts, Vec3 p) {
  hxint seg = 0;
  double frac = 0.0, dist = 0.0;
  double x = p.x, y = p.y, z = p.z;
  projpolyline(x, y, z, pts.data(), static_cast<hxint>(pts.size() / 3), seg, frac, dist);
  return dist;
}

}  // namespace hx
