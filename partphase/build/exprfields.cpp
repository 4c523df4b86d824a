// The expression pass of the builds: see exprfields.h.
#include "partphase/build/exprfields.h"

#include <cstring>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "part/exprrec.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

void clear(double* a, hxint n) {
  if (a != nullptr && n > 0) std::memset(a, 0, static_cast<std::size_t>(n) * sizeof(double));
}

}  // namespace

void exprfields(const Exprarrays& a, bool plate) {
  const hxint n = a.ni * a.nj * a.nk;
  if (parmget(parm::partexprs) == 1) clear(a.pramp, n);
  // The temporary values live in build scratch that only an assignment
  // reads: they are cleared before the first one, so that a part without
  // assignments touches none of their pages.
  bool cleared = false;
  for (const Precitem item : precwalk(Plist::exprs)) {
    (void)item;
    const hxint what = pb(Exprw::what);
    if (what < 1 || what > 7 || (plate && (what == 3 || what == 6))) continue;
    std::vector<hxint> ops;
    std::vector<double> consts;
    if (!exprrecord(ops, consts)) continue;
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    const hxint nops = static_cast<hxint>(ops.size());
    if (!cleared) {
      for (double* t : a.t) clear(t, n);
      cleared = true;
    }
    double* const targets[7] = {a.c[0], a.c[1], a.c[2], a.t[0], a.t[1], a.t[2], a.pramp};
    exprevalijk(targets[what - 1], a.c[0], a.c[1], a.c[2], a.t[0], a.t[1], a.t[2], a.pramp, a.ni,
                a.nj, a.nk, box[0], box[1], box[2], box[3], box[4], box[5], ops.data(),
                consts.data(), nops, a.words, what, idxtab.nodestep);
  }
}

Exprarrays partexprarrays(hxint ni, hxint nj, hxint nk) {
  Exprarrays a;
  a.ni = ni;
  a.nj = nj;
  a.nk = nk;
  const hxint arrays[3] = {wa::xcoord, wa::ycoord, wa::zcoord};
  for (int d = 0; d < 3; ++d) a.c[d] = reinterpret_cast<double*>(wordptr(wabase(arrays[d])));
  for (int s = 0; s < 3; ++s) a.t[s] = reinterpret_cast<double*>(scratchstretch(s));
  a.pramp = reinterpret_cast<double*>(wordptr(wabase(wa::work71)) + genstate.nn);
  a.words = wordptr(wabase(wa::nodenum));
  return a;
}

}  // namespace hx
