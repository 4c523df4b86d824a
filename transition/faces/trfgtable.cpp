// The face transition generators by variant and group: see trfgtable.h.
#include "transition/faces/trfgtable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "part/notbuilt.h"
#include "transition/facegen/trfg1.h"

namespace hx {

namespace {

// The first group's generators take the four sets of their window: the
// faces the call holds, and the blend sets A and B sized from the coarse
// face (A 2 (nk1 - 1) by nf2; B nk1 by 2 (nk2 - 1) at 3 by 3, by
// 3 (nk2 - 1) / 2 at 3 by 2).
Trstatus runfg1(Trfgcall& c, bool threebythree) {
  Trfgsets s;
  std::swap(s.F, *c.F);
  std::swap(s.K, *c.K);
  const hxint nk1 = s.K.n, nk2 = s.K.m;
  s.A.resize(2 * (nk1 - 1), s.F.m);
  s.B.resize(nk1, threebythree ? 2 * (nk2 - 1) : 3 * (nk2 - 1) / 2);
  Trfg1args a;
  a.fi1 = c.window[0];
  a.fi2 = c.window[1];
  a.fj1 = c.window[2];
  a.fj2 = c.window[3];
  std::copy(c.bounds, c.bounds + 4, a.bounds);
  std::copy(c.coarsebox, c.coarsebox + 6, a.coarsebox);
  std::copy(c.finebox, c.finebox + 6, a.finebox);
  for (int e = 0; e < 2; ++e) {
    std::copy(c.colbox[e], c.colbox[e] + 6, a.colbox[e]);
    std::copy(c.rowbox[e], c.rowbox[e] + 6, a.rowbox[e]);
  }
  a.code = c.code;
  a.trnum = c.trnum;
  a.t = c.t;
  std::copy(c.region, c.region + 6, a.region);
  std::copy(c.codetable, c.codetable + 27, a.codetable);
  Trfgservices svc;
  trfgbind(*c.ctx, c.blockbox, a, svc);
  const Trstatus done = threebythree ? trfg1a(s, a, svc) : trfg1b(s, a, svc);
  std::swap(s.F, *c.F);
  std::swap(s.K, *c.K);
  return done;
}

Trstatus run1a(Trfgcall& c) { return runfg1(c, true); }
Trstatus run1b(Trfgcall& c) { return runfg1(c, false); }

// By variant (a-d), then group (1-4).
const Trfgentry entries[4][4] = {
    {{"trfg1a", run1a}, {"trfg2a", nullptr}, {"trfg3a", nullptr}, {"trfg4a", nullptr}},
    {{"trfg1b", run1b}, {"trfg2b", nullptr}, {"trfg3b", nullptr}, {"trfg4b", nullptr}},
    {{"trfg1c", nullptr}, {"trfg2c", nullptr}, {"trfg3c", nullptr}, {"trfg4c", nullptr}},
    {{"trfg1d", nullptr}, {"trfg2d", nullptr}, {"trfg3d", nullptr}, {"trfg4d", nullptr}},
};

constexpr hxint ratios[4][2] = {{3, 3}, {3, 2}, {2, 3}, {2, 2}};

}  // namespace

hxint trvarratio(Trvariant v, int dir) { return ratios[static_cast<int>(v)][dir - 1]; }

bool trvariantof(hxint r1, hxint r2, Trvariant& v) {
  for (int n = 0; n < 4; ++n)
    if (ratios[n][0] == r1 && ratios[n][1] == r2) {
      v = static_cast<Trvariant>(n);
      return true;
    }
  return false;
}

const Trfgentry& trfgentry(Trvariant v, int group) { return entries[static_cast<int>(v)][group - 1]; }

void trfgnotbuilt(const Trfgentry& e) {
  const std::string text = std::string(" error - the face transition generator ") + e.name +
                           " is not built yet: the interface is left as it is";
  partnotbuilt(text.c_str());
}

}  // namespace hx
