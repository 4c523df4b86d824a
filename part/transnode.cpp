// Node coordinates for expressions and edits at transition nodes: see transnode.h.
#include "part/transnode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formcore.h"
#include "input/message.h"
#include "part/partidx.h"

namespace hx {

double partnodexyz(hxint c, hxint i, hxint j, hxint k, hxint& status) {
  status = 1;
  if (c < 1 || c > 3) return 0.0;
  if (runmode.partphasecode != 5 && runmode.partphasecode != 12) return 0.0;
  const hxint r[3] = {i, j, k};
  hxint full[3];
  for (int d = 0; d < 3; ++d) {
    if (r[d] < 1 || r[d] > part::idxtab.nred[d] || r[d] > maxpartitions) return 0.0;
    // A face partition -n lies at full index n.
    full[d] = std::abs(part::idxtab.red[d][r[d] - 1]);
    if (full[d] == 0) return 0.0;
  }
  const hxint idim = std::abs(part::idxtab.red[0][part::idxtab.nred[0] - 1]);
  const hxint jdim = std::abs(part::idxtab.red[1][part::idxtab.nred[1] - 1]);
  const hxint w = full[0] + idim * (full[1] - 1) + idim * jdim * (full[2] - 1);
  const hxint arr = c == 1 ? wa::xcoord : c == 2 ? wa::ycoord : wa::zcoord;
  if (w > walen(arr)) return 0.0;
  status = 0;
  return wareal(arr, w);
}

namespace {

// User-defined functions and data arrays are evaluated as in the part edits
// themselves, so that an edit gives the same values at the nodes of the
// transition blocks.
struct Trpolicy : Editcalls {
  static constexpr bool sysatan2 = false;
  static constexpr bool modzerofails = false;
  double val[9];  // x y z i j k t1 t2 t3 (codes 2..10)
  bool first = false;
  bool var(hxint code, double& v) const {
    if (code < op_x || code > op_t3) return false;
    v = val[code - op_x];
    return true;
  }
  Seeding seeding(hxint) const { return first ? Seeding::apply : Seeding::discard; }
};

double edgeindex(double v) {
  return part::idxtab.nodestep == 1 ? v : (v + 1.0) / static_cast<double>(part::idxtab.nodestep);
}

}  // namespace

bool trnodeeval(hxint counter, hxint l, hxint m, double i, double j, double k, const double* x,
                const double* y, const double* z, const double* t1, const double* t2,
                const double* t3, hxint nl, hxint nm, const hxint* ops, const double* consts,
                hxint nops, double* stack, hxint& errcount) {
  (void)nm;
  const hxint w = (l - 1) + nl * (m - 1);
  Trpolicy p;
  const double vals[9] = {x[w], y[w], z[w], edgeindex(i), edgeindex(j), edgeindex(k),
                          t1[w], t2[w], t3[w]};
  std::memcpy(p.val, vals, sizeof vals);
  p.first = counter == 1;
  hxint sp = 0;
  const Evfail f = exprrun(p, ops, consts, nops, stack, sp);
  errcount += p.fnfailures;
  if (f == Evfail::none) return true;
  if (f == Evfail::limit) return false;
  ++errcount;
  if (errcount > 10) return false;
  if (f == Evfail::indices) {
    putmsgtext(p.arrmsg);
  } else {
    std::string t(exprnodefailtext[static_cast<int>(f) - 1]);
    t += fmtf(i, 6, 1) + ",j=" + fmtf(j, 6, 1) + ",k=" + fmtf(k, 6, 1);
    putmsgtext(t);
  }
  return false;
}

void trregionedit(double* target, const double* x, const double* y, const double* z,
                  const double* t1, const double* t2, const double* t3, hxint nl, hxint nm,
                  const hxint* blockbox, const hxint* regionbox, hxint si, hxint sj, hxint sk,
                  const hxint* ops, const double* consts, hxint nops) {
  double stack[exprmaxstack];
  hxint counter = 0, errcount = 0;
  const hxint* b = blockbox;
  const hxint* rg = regionbox;
  auto inregion = [&](hxint i, hxint j, hxint k) {
    return i >= rg[0] && i <= rg[3] && j >= rg[1] && j <= rg[4] && k >= rg[2] && k <= rg[5];
  };
  auto edit = [&](hxint l, hxint m, double ri, double rj, double rk) {
    ++counter;
    if (trnodeeval(counter, l, m, ri, rj, rk, x, y, z, t1, t2, t3, nl, nm, ops, consts, nops,
                   stack, errcount))
      target[(l - 1) + nl * (m - 1)] = stack[0];
  };
  if (si <= 1 && sj <= 1 && sk <= 1) {
    // The block is a face of the part: its nl x nm nodes subdivide the face.
    // da and db are the directions that l and m span (0 i, 1 j, 2 k).
    int da, db, flat;
    if (b[0] == b[3]) {
      flat = 0, da = 1, db = 2;
    } else if (b[1] == b[4]) {
      flat = 1, da = 0, db = 2;
    } else {
      flat = 2, da = 0, db = 1;
    }
    auto ratio = [&](int d, hxint n) {
      const hxint ext = b[d + 3] - b[d];
      return ext == 0 ? hxint{1} : std::max<hxint>((n - 1) / ext, 1);
    };
    const hxint ra = ratio(da, nl), rb = ratio(db, nm);
    double rm = static_cast<double>(b[db]);
    for (hxint m = 1; m <= nm; ++m) {
      double rl = static_cast<double>(b[da]);
      for (hxint l = 1; l <= nl; ++l) {
        hxint whole[3];
        double real[3];
        whole[flat] = b[flat];
        real[flat] = static_cast<double>(b[flat]);
        whole[da] = b[da] + (l - 1) / ra;
        real[da] = rl;
        whole[db] = b[db] + (m - 1) / rb;
        real[db] = rm;
        if (inregion(whole[0], whole[1], whole[2])) edit(l, m, real[0], real[1], real[2]);
        rl += 1.0 / static_cast<double>(ra);
      }
      rm += 1.0 / static_cast<double>(rb);
    }
  } else {
    // The block's nodes are the part's nodes at the steps, i fastest, nl to a row.
    const hxint di = std::max<hxint>(si, 1), dj = std::max<hxint>(sj, 1),
                dk = std::max<hxint>(sk, 1);
    hxint q = 0;
    for (hxint k = b[2]; k <= b[5]; k += dk) {
      for (hxint j = b[1]; j <= b[4]; j += dj) {
        for (hxint i = b[0]; i <= b[3]; i += di) {
          const hxint l = q % nl + 1, m = q / nl + 1;
          ++q;
          if (m > nm) break;
          if (inregion(i, j, k))
            edit(l, m, static_cast<double>(i), static_cast<double>(j), static_cast<double>(k));
        }
      }
    }
  }
  if (errcount >= 11)
    putmsgtext(" warning - there were " + fmti(errcount, 8) + " edit expression errors");
}

}  // namespace hx
