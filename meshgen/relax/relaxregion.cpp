// Region tests, the change measure and the mask of the relaxation passes:
// see relaxregion.h.
#include "meshgen/relax/relaxregion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/relax/relaxrec.h"
#include "part/delflags.h"
#include "part/notbuilt.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regions.h"

namespace hx {

namespace {

hxint dimpart(hxint a, hxint b) { return b > a ? 1 : (b == a ? 0 : b - a); }

// The full index of reduced index r in direction d (0 a deleted partition).
hxint fullof(int d, hxint r) {
  if (r < 1 || r > idxtab.nred[d]) return 0;
  const hxint v = idxtab.red[d][r - 1];
  return v < 0 ? -v : v;
}

// The full index that ends the cell from reduced r: entry r + 1, or r + 2
// when entry r + 1 is a deleted partition.
hxint nextfull(int d, hxint r) {
  const hxint a = fullof(d, r + 1);
  return a != 0 ? a : fullof(d, r + 2);
}

}  // namespace

hxint regdimcheck(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint dim) {
  return dimpart(i1, i2) + dimpart(j1, j2) + dimpart(k1, k2) == dim ? 0 : 2;
}

bool regionfull(const hxint reduced[6], hxint full[6]) {
  const Precbufkeep keep;
  pbsetregion(reduced);
  const bool ok = curregfull();
  pbregion(full);
  return ok;
}

void relaxchange(const Nodegrid& g, const hxint box[6], hxint s, const Realarr a[3],
                 const Realarr b[3], double& mx) {
  if (box[3] < box[0] || box[4] < box[1] || box[5] < box[2]) return;
  const hxint ni = (box[3] - box[0]) / s + 1, nj = (box[4] - box[1]) / s + 1;
  const hxint rows = nj * ((box[5] - box[2]) / s + 1);
  // Runs of rows on the work threads, each its own largest change; taken in
  // order, so that the answer (a NaN wherever one is met) is the same for
  // any count.
  constexpr hxint run = 64;
  const hxint chunks = (rows + run - 1) / run;
  struct Slot {
    double mx = 0.0;
  };
  orderedchunks<Slot>(
      chunks, rows * ni >= 65536 ? workthreads() : 1,
      [&](hxint n, Slot& slot) {
        slot.mx = 0.0;
        for (hxint r = n * run; r < std::min(rows, (n + 1) * run); ++r) {
          const hxint j = box[1] + (r % nj) * s, k = box[2] + (r / nj) * s;
          for (hxint i = box[0]; i <= box[3]; i += s) {
            const hxint p = g.at(i, j, k);
            if (!relaxcounted(g.code(p))) continue;
            double d2 = 0.0;
            for (int c = 0; c < 3; ++c) {
              const double d = a[c](p) - b[c](p);
              d2 += d * d;
            }
            raisechange(slot.mx, d2);
          }
        }
      },
      [&](hxint, Slot& slot) { raisechange(mx, slot.mx); });
}

void copyboxstep(const Realarr from[3], const Realout to[3], const Nodegrid& g, const hxint b[6],
                 hxint s) {
  for (hxint k = b[2]; k <= b[5]; k += s)
    for (hxint j = b[1]; j <= b[4]; j += s)
      for (hxint i = b[0]; i <= b[3]; i += s) {
        const hxint p = g.at(i, j, k);
        for (int c = 0; c < 3; ++c) to[c].set(p, from[c](p));
      }
}

void cyltoxy(double r, double tdeg, double& x, double& y) {
  const double t = tdeg * cs_deg2rad;
  x = r * std::cos(t);
  y = r * std::sin(t);
}

void xytocyl(double x, double y, double ref, double& r, double& t, bool away) {
  r = std::hypot(x, y);
  if (r <= coordtol.zerotol) {
    t = ref;
    return;
  }
  t = std::atan2(y, x) * cs_rad2deg;
  const double turns = (ref - t) / 360.0;
  t += 360.0 * (away ? std::round(turns) : std::nearbyint(turns));
}

Relaxguard::Stop Relaxguard::after(double change) {
  if (!std::isfinite(change)) return nonfinite;
  grown_ = last_ >= 0.0 && change > last_ ? grown_ + 1 : 0;
  last_ = change;
  return grown_ >= 5 ? growing : none;
}

void relaxstopped(const char* command, const hxint red[6], hxint sweep, Relaxguard::Stop why) {
  // Once per record and build: the passes of a build may relax it again.
  if (!firstinbuild(std::string("relaxation diverges ").append(command).append(redregiontext(red))))
    return;
  putmsgtext(" warning - relaxation diverges: \"" + std::string(command) + "\" of part" +
             fmti(parmget(parm::nparts), 6) + " stopped at sweep" + fmti(sweep, 8));
  putmsgtext(redregiontext(red));
  putmsgtext(why == Relaxguard::nonfinite
                 ? "  a position left the reals: the positions of the sweep before are kept"
                 : "  the largest change grew for five sweeps: the latest positions are kept");
}

void Relaxmask::hold(const Nodegrid& g, hxint p) {
  const std::int64_t w = g.words[p - 1];
  if (w < -99) return;  // masked already, absent or deleted: left as it is
  saved_.push_back({p, w});
  // Below -999 so that it neither moves nor blocks; the held word keeps its
  // own masked form for the tests of fixed nodes.
  g.words[p - 1] = w <= 0 ? w - 1000 : -1000;
}

void Relaxmask::holdbox(const Nodegrid& g, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1,
                        hxint k2, hxint s) {
  if (i1 < 1 || j1 < 1 || k1 < 1 || i2 > g.ni || j2 > g.nj || k2 > g.nk) return;
  for (hxint k = k1; k <= k2; k += s)
    for (hxint j = j1; j <= j2; j += s)
      for (hxint i = i1; i <= i2; i += s) hold(g, g.at(i, j, k));
}

void Relaxmask::mask(const Nodegrid& g, const hxint r[6], hxint s) {
  hxint v = 0;
  const hxint lo[3] = {r[0], r[1], r[2]}, hi[3] = {r[3], r[4], r[5]};
  int cdir = -1;
  for (int d = 0; d < 3; ++d)
    if (lo[d] == hi[d]) {
      cdir = d;
      break;
    }
  if (cdir >= 0) {
    // A face: the faces normal to its constant direction, cell by cell.
    const int a = cdir == 0 ? 1 : 0, b = cdir == 2 ? 1 : 2;
    const hxint c = fullof(cdir, lo[cdir]);
    if (c == 0) return;
    for (hxint rb = lo[b]; rb < hi[b]; ++rb)
      for (hxint ra = lo[a]; ra < hi[a]; ++ra) {
        if (fullof(a, ra) <= 0 || fullof(b, rb) <= 0) continue;
        hxint at[3];
        at[cdir] = lo[cdir];
        at[a] = ra;
        at[b] = rb;
        if (bfgetface(cdir + 1, at[0], at[1], at[2], v)) continue;
        hxint f1[3], f2[3];
        f1[cdir] = f2[cdir] = c;
        f1[a] = fullof(a, ra);
        f2[a] = nextfull(a, ra);
        f1[b] = fullof(b, rb);
        f2[b] = nextfull(b, rb);
        if (f2[a] == 0 || f2[b] == 0) continue;
        holdbox(g, f1[0], f2[0], f1[1], f2[1], f1[2], f2[2], s);
      }
    return;
  }
  for (hxint rk = lo[2]; rk < hi[2]; ++rk)
    for (hxint rj = lo[1]; rj < hi[1]; ++rj)
      for (hxint ri = lo[0]; ri < hi[0]; ++ri) {
        if (fullof(0, ri) <= 0 || fullof(1, rj) <= 0 || fullof(2, rk) <= 0) continue;
        if (bfgetcell(ri, rj, rk)) continue;
        const hxint i2 = nextfull(0, ri), j2 = nextfull(1, rj), k2 = nextfull(2, rk);
        if (i2 == 0 || j2 == 0 || k2 == 0) continue;
        holdbox(g, fullof(0, ri), i2, fullof(1, rj), j2, fullof(2, rk), k2, s);
      }
}

void Relaxmask::unmask(const Nodegrid& g) {
  // Backwards, so that a node masked twice gets the word it had first.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) g.words[it->pos - 1] = it->word;
  saved_.clear();
}

bool shellregionfull(hxint box[6]) {
  pbset(Regionw::k1, 1);
  pbset(Regionw::k2, 1);
  if (!curregfull()) return false;
  pbregion(box);
  box[2] = box[5] = 1;
  return true;
}

}  // namespace hx
