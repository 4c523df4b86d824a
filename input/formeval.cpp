// The evaluators of compiled formulas: see formeval.h and formcore.h.
#include "input/formeval.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/sortrand.h"
#include "core/textfmt.h"
#include "input/formcore.h"
#include "input/message.h"
#include "input/params.h"
#include "input/userfunc.h"

namespace hx {

// Whole powers are formed by repeated multiplication, as the command
// language always has, so that results keep their last bits. The loop stops
// as soon as the value can no longer change (0, an infinity, NaN, a base of
// 1 or -1, a value that rounds back to itself); a count that would still run
// past powcap steps falls back to the library power.
namespace {
constexpr double powcap = 1.0e7;

bool samebits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

double wholepow(double a, double c, bool up) {
  if (a == 1.0) return 1.0;
  if (a == -1.0) return std::fmod(c, 2.0) == 1.0 ? -1.0 : 1.0;
  double r = 1.0;
  for (double i = 0.0; i < c; i += 1.0) {
    if (i >= powcap) return std::pow(a, up ? c : -c);
    const double nr = up ? r * a : r / a;
    if (samebits(nr, r) || std::isnan(nr)) return nr;
    if (samebits(std::fabs(nr), std::fabs(r))) {
      // The magnitude is fixed and the sign alternates with every further
      // step: c - (i + 1) steps remain, whose parity is taken exactly.
      const bool flip = std::fmod(c, 2.0) != std::fmod(i + 1.0, 2.0);
      return flip ? -nr : nr;
    }
    r = nr;
  }
  return r;
}

}  // namespace

bool exprpower(double a, double b, double& r) {
  if (a == 0.0) {
    r = 0.0;
    return true;
  }
  if (std::fabs(std::trunc(b) - b) <= ev_wholetol * std::fabs(b)) {
    if (b == 0.0) {
      r = 1.0;
      return true;
    }
    r = wholepow(a, std::round(std::fabs(b)), b > 0.0);
    return true;
  }
  if (a < 0.0) return false;
  r = std::pow(a, b);
  return true;
}

double exprrandu() { return rndnext() - 0.5 + input::rndstate.mean; }

double exprrandn() {
  double s = 0.0;
  for (int k = 0; k < 20; ++k) s += rndnext();
  return input::rndstate.sigma * (s - 10.0) + input::rndstate.mean;
}

void exprreseed(double seed) {
  input::rndstate.seed = seed;
  // Whole seeds of the generator's 32-bit range start their own sequence;
  // any other value is folded into that range from its bits, so that equal
  // values still give equal sequences.
  hxint s;
  if (std::trunc(seed) == seed && std::fabs(seed) < 2147483648.0) {
    s = static_cast<hxint>(seed);
  } else {
    const std::uint64_t b = std::bit_cast<std::uint64_t>(seed);
    s = static_cast<hxint>((b ^ (b >> 32)) & 0xffffffffu);
  }
  rndseed(s);
}

Evfail exprfncall(hxint m, double* st, hxint& sp, hxint& status, hxint count) {
  const hxint c = fntabword(m);
  if (c < 0 || sp < c) return Evfail::limit;
  sp -= c;
  const hxint quiet = input::msgstate.msgquiet;
  if (count >= 10) input::msgstate.msgquiet = 1;
  const double v = fneval(st + sp, m, status);
  input::msgstate.msgquiet = quiet;
  if (sp >= exprmaxstack) return Evfail::limit;
  st[sp++] = v;
  return Evfail::none;
}

Evfail exprarrelem(hxint op, double c, double* st, hxint& sp, hxint& status) {
  const hxint m = static_cast<hxint>(std::trunc(c + 0.5));
  if (m < 1 || sp < m) return Evfail::limit;
  double real = 0.0;
  arrgetreal(op - op_array, st + sp - m, m, real, status);
  if (status == 3) return Evfail::none;
  if (status != 0) real = st[sp - m];
  sp -= m;
  st[sp++] = real;
  return Evfail::none;
}

Evfail Editcalls::other(hxint op, double c, double* st, hxint& sp) {
  hxint status = 0;
  if (op < 0) {
    const Evfail f = exprfncall(-op, st, sp, status);
    if (status != 0) ++fnfailures;
    return f;
  }
  if (op <= op_array) return Evfail::none;
  const Evfail f = exprarrelem(op, c, st, sp, status);
  if (f != Evfail::none || status == 0) return f;
  arrmsg = status == 1   ? " error - indices out of range"
           : status == 2 ? " error - parameter array not available"
                         : " error - wrong number of indices";
  return Evfail::indices;
}

namespace {

void printmsg(std::string_view a, std::string_view b = {}) {
  std::string t(a);
  t += b;
  putmsgtext(t);
}

// The messages of expreval (0), exprevalvec and exprevalvec2 (1) by
// failure code 1..7.
constexpr std::string_view failtext[2][7] = {
    {" error -  division by zero", " error - exponentiation of negative number",
     " error - modulo by zero", " error - number not in domain of arcsin",
     " error - number not in domain of arccos", " error - logarithm of non-positive number",
     " error - square root of negative number"},
    {" error -  division by zero in surface evaluation",
     " error - exponentiation of negative number in surface evaluation",
     " error - modulo by zero at node in surface evaluation",
     " error - number not in domain of arcsin in surafce evaluation",
     " error - number not in domain of arccos in surface evaluation",
     " error - logarithm of non-positive number in surface evaluation",
     " error - square root of negative number in surface evaluation"},
};

void countwarning(hxint count, std::string_view what) {
  printmsg(" warning - there were " + fmti(count, 8), what);
}

struct Xpolicy {
  static constexpr bool sysatan2 = true;
  static constexpr bool modzerofails = false;
  double u;
  hxint& err;
  bool var(hxint code, double& v) const {
    if (code != op_u) return false;
    v = u;
    return true;
  }
  Seeding seeding(hxint) const { return Seeding::discard; }
  Evfail other(hxint op, double, double* st, hxint& sp) {
    if (op >= 0) return Evfail::none;
    hxint status = 0;
    const Evfail f = exprfncall(-op, st, sp, status);
    if (status != 0 && err == 0) err = status;
    return f;
  }
};

// The evaluators that count the failures of user-defined functions.
struct Countbase {
  hxint count = 0;
  Evfail other(hxint op, double, double* st, hxint& sp) {
    if (op >= 0) return Evfail::none;
    hxint status = 0;
    const Evfail f = exprfncall(-op, st, sp, status, count);
    if (status != 0) ++count;
    return f;
  }
};

struct Uvpolicy : Countbase {
  static constexpr bool modzerofails = false;
  double u, v;
  bool var(hxint code, double& val) const {
    if (code == op_u) val = u;
    else if (code == op_v) val = v;
    else return false;
    return true;
  }
  Seeding seeding(hxint) const { return Seeding::discard; }
};
struct Vecpolicy : Uvpolicy {
  static constexpr bool sysatan2 = false;
};
struct Vec2policy : Uvpolicy {
  static constexpr bool sysatan2 = true;
};

struct Nodepolicy : Countbase {
  static constexpr bool sysatan2 = false;
  static constexpr bool modzerofails = false;
  double val[9];  // x y z i j k t1 t2 t3 (codes 2..10)
  bool var(hxint code, double& v) const {
    if (code < op_x || code > op_t3) return false;
    v = val[code - op_x];
    return true;
  }
  Seeding seeding(hxint) const { return Seeding::apply; }
};

// Ends an evaluation of expreval, exprevalvec or exprevalvec2.
void finish(Evfail f, hxint count, double* st, double& result, int table,
            std::string_view countwhat) {
  if (f == Evfail::limit) return;
  if (f != Evfail::none) {
    ++count;
    if (count <= 10)
      printmsg(failtext[table][static_cast<int>(f) - 1]);
    else
      countwarning(count, countwhat);
    return;
  }
  result = st[0];
  if (count > 10) countwarning(count, countwhat);
}

}  // namespace

void exprevalx(double u, const hxint* ops, const double* consts, hxint nops, double& result,
               hxint& err) {
  err = 0;
  double st[exprmaxstack];
  hxint sp = 0;
  Xpolicy p{u, err};
  const Evfail f = exprrun(p, ops, consts, nops, st, sp);
  if (f != Evfail::none) {
    err = static_cast<hxint>(f);
    return;
  }
  result = st[0];
}

namespace {

// One run of the program at (u, v) on the stack st.
template <class P>
Evfail runuv(P& p, double u, double v, const hxint* ops, const double* consts, hxint nops,
             double* st) {
  hxint sp = 0;
  p.u = u;
  p.v = v;
  return exprrun(p, ops, consts, nops, st, sp);
}

// exprevalvec and exprevalvec2, which differ in their arc tangent only.
template <class P>
void evaluv(double u, double v, const hxint* ops, const double* consts, hxint nops,
            double& result) {
  double st[exprmaxstack];
  P p;
  const Evfail f = runuv(p, u, v, ops, consts, nops, st);
  finish(f, p.count, st, result, 1, " surafce evaluation errors");
}

}  // namespace

void exprevalvec(double u, double v, const hxint* ops, const double* consts, hxint nops,
                 double& result) {
  evaluv<Vecpolicy>(u, v, ops, consts, nops, result);
}

void exprevalvec2(double u, double v, const hxint* ops, const double* consts, hxint nops,
                  double& result) {
  evaluv<Vec2policy>(u, v, ops, consts, nops, result);
}

hxint exprevaluv(double u, double v, const hxint* ops, const double* consts, hxint nops,
                 double& result) {
  double st[exprmaxstack];
  Vecpolicy p;
  const Evfail f = runuv(p, u, v, ops, consts, nops, st);
  if (f == Evfail::limit) return 0;  // result left as it was, as by exprevalvec
  if (f != Evfail::none) return static_cast<hxint>(f);
  result = st[0];
  return 0;
}

void exprevaluvreport(hxint code, hxint count) {
  if (code >= evfail_division && code <= evfail_sqrt) printmsg(failtext[1][code - 1]);
  if (count > 1) countwarning(count, " surafce evaluation errors");
}

void expreval(double& result, double x, double y, double z, double t1, double t2, double t3,
              double i, double j, double k, const hxint* ops, const double* consts, hxint nops) {
  double st[exprmaxstack];
  hxint sp = 0;
  Nodepolicy p;
  const double vals[9] = {x, y, z, i, j, k, t1, t2, t3};
  std::memcpy(p.val, vals, sizeof vals);
  const Evfail f = exprrun(p, ops, consts, nops, st, sp);
  finish(f, p.count, st, result, 0, " edit expression errors");
}

namespace {

// exprevalijk at one node: the node's values, and the data arrays.
struct Ijkpolicy : Editcalls {
  static constexpr bool sysatan2 = false;
  static constexpr bool modzerofails = false;
  double val[10];  // x y z i j k t1 t2 t3 (codes 2..10), pramp
  bool first = false;  // the first node evaluated in the region applies the seeds
  bool var(hxint code, double& v) const {
    if (code >= op_x && code <= op_t3) v = val[code - op_x];
    else if (code == op_pramp) v = val[9];
    else return false;
    return true;
  }
  Seeding seeding(hxint) const { return first ? Seeding::apply : Seeding::discard; }
};

// One edit at the node or point of indices i, j, k with the values of p:
// true with the value in st[0]; a failure counted in count, its message
// printed while there are ten or fewer.
bool editone(Ijkpolicy& p, const hxint* ops, const double* consts, hxint nops, double* st, hxint& count,
             hxint i, hxint j, hxint k) {
  hxint sp = 0;
  const Evfail f = exprrun(p, ops, consts, nops, st, sp);
  count += p.fnfailures;
  if (f == Evfail::limit) return false;
  if (f == Evfail::none) return true;
  if (++count > 10) return false;
  if (f == Evfail::indices)
    printmsg(p.arrmsg);
  else
    printmsg(exprnodefailtext[static_cast<int>(f) - 1], fmti(i, 4) + ",j=" + fmti(j, 4) + ",k=" + fmti(k, 4));
  return false;
}

}  // namespace

void exprevalijk(double* target, const double* x, const double* y, const double* z,
                 const double* t1, const double* t2, const double* t3, const double* pramp,
                 hxint ni, hxint nj, hxint nk, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
                 hxint k2, const hxint* ops, const double* consts, hxint nops,
                 const hxint* nodecode, hxint kind, hxint step) {
  auto word = [&](hxint i, hxint j, hxint k) { return (i - 1) + ni * (j - 1) + ni * nj * (k - 1); };
  auto index = [&](hxint i) {
    return step == 1 ? static_cast<double>(i) : static_cast<double>(i + 1) / static_cast<double>(step);
  };
  hxint count = 0;
  bool first = true;
  double st[exprmaxstack];
  for (hxint i = i1; i <= i2; ++i) {
    for (hxint j = j1; j <= j2; ++j) {
      for (hxint k = k1; k <= k2; ++k) {
        const hxint w = word(i, j, k);
        if (nodecode[w] < -99 || nodecode[w] > -1) continue;
        Ijkpolicy p;
        const double vals[10] = {x[w], y[w], z[w], index(i), index(j), index(k),
                                 t1[w], t2[w], t3[w], pramp[w]};
        std::memcpy(p.val, vals, sizeof vals);
        p.first = first;
        first = false;
        if (!editone(p, ops, consts, nops, st, count, i, j, k)) continue;
        const double old = target[w];
        target[w] = st[0];
        if (step == 2 && kind >= 1 && kind <= 3) {
          const double half = 0.5 * (st[0] - old);
          if (i == i1 && i1 > 1) target[word(i - 1, j, k)] += half;
          if (i == i2 && i2 < ni) target[word(i + 1, j, k)] += half;
          if (j == j1 && j1 > 1) target[word(i, j - 1, k)] += half;
          if (j == j2 && j2 < nj) target[word(i, j + 1, k)] += half;
          if (k == k1 && k1 > 1) target[word(i, j, k - 1)] += half;
          if (k == k2 && k2 < nk) target[word(i, j, k + 1)] += half;
        }
      }
    }
  }
  if (count >= 11) countwarning(count, " edit expression errors");
}

void edexprapply(Realout target, const Realout v[6], const Realout f[3], hxint n, const hxint clip[6],
                 const hxint* ops, const double* consts, hxint nops, hxint step) {
  hxint count = 0;
  bool first = true;
  double st[exprmaxstack];
  for (hxint p = 1; p <= n; ++p) {
    double idx[3];
    bool inside = true;
    for (int d = 0; d < 3; ++d) {
      idx[d] = f[d](p);
      inside = inside && idx[d] >= static_cast<double>(clip[d]) && idx[d] <= static_cast<double>(clip[d + 3]);
    }
    if (!inside) continue;
    Ijkpolicy pol;
    for (int d = 0; d < 3; ++d) {
      pol.val[d] = v[d](p);
      pol.val[3 + d] = step == 2 ? (idx[d] + 1.0) / 2.0 : idx[d];
      pol.val[6 + d] = v[3 + d](p);
    }
    pol.val[9] = 0.0;
    pol.first = first;
    first = false;
    if (editone(pol, ops, consts, nops, st, count, std::llround(idx[0]), std::llround(idx[1]), std::llround(idx[2])))
      target.set(p, st[0]);
  }
  if (count >= 11) countwarning(count, " edit expression errors");
}

void formevalreset() {
  input::rndstate = Rndstate{};
}

}  // namespace hx
