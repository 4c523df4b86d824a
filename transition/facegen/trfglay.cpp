// The AUTODYN output of a window of a linear face transition: see trfglay.h.
#include "transition/facegen/trfglay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "input/comments.h"
#include "part/meshcounts.h"

namespace hx {

bool trfglaywindow(Trlaybox b, Trfgsets& s, const Trfg1args& a, const Trfgservices& svc, Trlay2 lay2, Trlay3 lay3) {
  const int order = trlayorder(s.F, s.K, a.orientsign, a.trnum);
  if (order == 0) return false;
  const hxint* r = a.region;
  const hxint reg[6] = {r[0], r[3], r[1], r[4], r[2], r[5]};
  std::copy(reg, reg + 6, b.reg);
  bool ok = true;
  auto fine = [&] { ok = ok && trfinelay(b, s.F, a.codetable); };
  auto second = [&] { ok = ok && lay2(b, s.A, s.B, s.K, a.codetable); };
  auto third = [&] { ok = ok && lay3(b, s.B, s.K, a.codetable); };
  auto coarse = [&] { ok = ok && trcoarselay(b, s.K, a.codetable); };
  if (order > 0) {
    fine(), second(), third(), coarse();
  } else {
    coarse(), third(), second(), fine();
  }
  if (!ok) return false;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%10s%10lld%10lld%10lld%10lld%10lld%10lld", "", 1LL,
                static_cast<long long>(a.fi2 - a.fi1 + 1), 1LL, static_cast<long long>(a.fj2 - a.fj1 + 1), 1LL, 4LL);
  std::string line(buf);
  line.resize(80, ' ');
  // Each window is a structured block of its own: the run's first takes
  // the grid line number the task blocks gave the run, a further one (a
  // face built cell by cell) the next number, which the task blocks count
  // as one more block.
  hxint key = parmget(parm::transetup);
  char had[2];
  hxint st = 1;
  commentget(1, key, had, 1, st);
  if (st == 0) {
    key = meshadd(&Meshcounts::ngridcmt);
    parmset(parm::transetup, key);
  }
  commentput(1, key, line.data());
  // The chain words of every window the run lays, not the last one's alone.
  if (svc.edgechains) parmset(parm::transexch, parmget(parm::transexch) + svc.edgechains(s.F, s.K));
  return true;
}

}  // namespace hx
