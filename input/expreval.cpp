// The evaluators of command-language token lists: see expreval.h.
#include "input/expreval.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "core/units.h"
#include "core/vecops.h"
#include "input/cmdline.h"
#include "input/exprscan.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/params.h"
#include "input/userfunc.h"

namespace hx {

namespace {

// Computes the value of a token list in postfix order: numbers go on a stack, and each operator or
// function replaces its operands by its result. cmdexpreval, condeval and condeval16 each build a
// Machine for one list, whose Kind selects the operators and tolerances. The Machine counts
// failures, prints their messages and leaves the first code in the caller's err. deskcalc joins
// the scan of the input line to this evaluation. Coordinates are read through this pointer, which
// setnodexyz must fill before a list uses x, y or z.
Nodexyz nodexyz = nullptr;

// expr knows no comparisons or logical operators; cond compares with a relative tolerance and
// cond16 exactly.
enum class Kind { expr, cond, cond16 };

// Failure codes of these evaluators.
constexpr hxint f_division = 1, f_power = 2, f_coord = 3, f_modulo = 3, f_arcsin = 4,
                f_arccos = 5, f_log = 6, f_sqrt = 7, f_indices = 8, f_illegal = 9,
                f_notavail = 10;
// A token list that over- or underruns the stack (no scan produces one).
constexpr hxint f_limit = 11;

// All 16 columns are compared, so "sin" does not match "sinh", and the empty name matches an
// all-blank entry, which marks a number.
bool named(const char* t16, std::string_view s) {
  for (std::size_t c = 0; c < 16; ++c)
    if (t16[c] != (c < s.size() ? s[c] : ' ')) return false;
  return true;
}

// The bound keeps the cast within the range of a 64-bit integer; a larger value or a not-a-number
// gives 0.
hxint toindex(double v) { return std::fabs(v) < 9.0e18 ? static_cast<hxint>(v) : 0; }

// The tolerance is relative to v, so zero passes as 0 <= 0 and a not-a-number does not.
bool whole(double v) { return std::fabs(v - std::trunc(v)) <= ev_wholetol * std::fabs(v); }

// Serves one evaluation: the stack, the count and the stop flag are not cleared between runs. For
// 2 3 4 * + the stack goes 2 3 4, then 2 12, then 14.
class Machine {
 public:
  Machine(Kind kind, hxint& err) : kind_(kind), err_(err) { err_ = 0; }

  double run(const Cmdtokens& tok) {
    for (hxint n = 0; n < tok.ntok && !stop_; ++n) entry(tok.tname[n], tok.tvalue[n]);
    // The result is the bottom slot, also after a stop; an empty stack gives 0.
    return sp_ > 0 ? st_[0] : 0.0;
  }

 private:
  Kind kind_;
  hxint& err_;
  // Not initialised: only the lowest sp_ slots hold values.
  double st_[exprmaxstack];
  hxint sp_ = 0;
  hxint count_ = 0;
  bool stop_ = false;

  // Counts a failure; prints its message while there are at most ten.
  // A failure that stops ends the evaluation.
  void failure(hxint code, std::string_view msg, bool stops) {
    ++count_;
    // The eleventh failure prints the count in place of its own message and ends the run, even if
    // it is of a kind that would go on.
    if (count_ > 10) {
      putmsgtext(" " + fmti(count_, 8) + " expression errors");
      stop_ = true;
      return;
    }
    if (!msg.empty()) putmsgtext(msg);
    // Later failures leave err_ alone, so the caller sees the first cause.
    if (count_ == 1) err_ = code;
    if (stops) stop_ = true;
  }

  // Must succeed before the top k values are read or replaced. It prints nothing and keeps an
  // earlier failure code.
  bool need(hxint k) {
    if (sp_ >= k) return true;
    if (err_ == 0) err_ = f_limit;
    stop_ = true;
    return false;
  }
  void push(double v) {
    if (sp_ >= exprmaxstack) {
      if (err_ == 0) err_ = f_limit;
      stop_ = true;
      return;
    }
    st_[sp_++] = v;
  }
  // Replaces the top k values by v.
  void replace(hxint k, double v) {
    // There is no check here: the caller has made sure with need that k values are present.
    sp_ -= k;
    st_[sp_++] = v;
  }

  bool compare(const char* t, double a, double b, double& r) {
    const bool exact = kind_ == Kind::cond16;
    const double d = std::fabs(a - b);
    // The margin grows with the larger operand. For cond, values within it are equal, and neither
    // is greater or less than the other.
    const double e = ev_wholetol * std::max(std::fabs(a), std::fabs(b));
    bool v;
    if (named(t, ">")) v = exact ? a > b : (a > b && d > e);
    else if (named(t, "<")) v = exact ? a < b : (b > a && d > e);
    else if (named(t, ">=")) v = exact ? a >= b : (a >= b || d <= e);
    else if (named(t, "<=")) v = exact ? a <= b : (b >= a || d <= e);
    else if (named(t, "==")) v = exact ? a == b : d <= e;
    else if (named(t, "!=")) v = exact ? a != b : d > e;
    else if (named(t, "&&")) v = a != 0.0 && b != 0.0;
    else if (named(t, "||")) v = a != 0.0 || b != 0.0;
    else if (named(t, "ev")) v = (a == 0.0) == (b == 0.0);
    else if (named(t, "xo")) v = (a == 0.0) != (b == 0.0);
    else return false;
    // "ev" and "xo" compare truth, not value: 5 ev 2 gives 1, while 5 == 2 gives 0.
    r = v ? 1.0 : 0.0;
    return true;
  }

  void random(const char* t) {
    const bool normal = t[0] == 'n';
    // The scanner put the argument count into the name as its fifth character: norm2 takes two
    // values.
    const hxint nargs = t[4] - '0';
    if (!need(nargs)) return;
    const double* args = st_ + sp_ - nargs;
    // The arguments are seed, mean and sigma in that order. Mean and sigma go into shared state
    // outside this Machine, so they are not confined to this evaluation.
    if (nargs >= 2) input::rndstate.mean = args[1];
    if (nargs == 3) input::rndstate.sigma = args[2];
    if (nargs >= 1) exprreseed(args[0]);
    sp_ -= nargs;
    push(normal ? exprrandn() : exprrandu());
  }

  void arrayelem(const char* t, double tv) {
    // For an array entry tv is the number of indices; adding 0.5 rounds it to the nearest integer.
    const hxint m = static_cast<hxint>(std::trunc(tv + 0.5));
    if (!need(m < 1 ? 1 : m)) return;
    char name[16];
    std::memset(name, ' ', sizeof name);
    // Drops the leading "%"; the blank set before remains in the last column.
    std::memcpy(name, t + 1, 15);
    hxint code = 0, nidx = 0;
    builtinarr(name, code, nidx);
    double real = 0.0;
    hxint status = 0;
    arrgetreal(code, st_ + sp_ - m, m, real, status);
    // A wrong number of indices ends the run, whereas the other failures below let it go on with a
    // substitute value.
    if (status == 3) {
      failure(f_indices, " error - wrong number of indices", true);
      return;
    }
    if (status == 0) {
      replace(m, real);
      return;
    }
    // The slot keeps the first index's value and the evaluation goes on.
    replace(m, st_[sp_ - m]);
    if (status == 1)
      failure(f_illegal, " error - indices out of range", false);
    else
      failure(f_notavail, " error - parameter array not available", false);
  }

  void userfn(const char* t) {
    hxint c = 0;
    const hxint m = fnlookup(t, c);
    if (m <= 0 || !need(c)) return;
    // The arguments stay in the array above the lowered top, where fneval reads them; the push
    // afterwards reuses their first slot. A function without arguments makes the stack one higher.
    sp_ -= c;
    hxint status = 0;
    // Past ten failures the function's own messages are not printed either.
    const hxint quiet = input::msgstate.msgquiet;
    // With ten failures counted, the next would be the eleventh, which prints the count alone. The
    // old setting is put back right after the call.
    if (count_ >= 10) input::msgstate.msgquiet = 1;
    const double v = fneval(st_ + sp_, m, status);
    input::msgstate.msgquiet = quiet;
    push(v);
    // The value is already pushed, so evaluation goes on after a failing function until the limit
    // of ten is passed.
    if (status != 0) {
      ++count_;
      if (count_ > 10) {
        putmsgtext(" " + fmti(count_, 8) + " expression errors");
        stop_ = true;
      } else if (count_ == 1) {
        err_ = status;
      }
    }
  }

  // The order of the tests decides what a name means: built-in names come first, and what is left
  // is looked up as a user function.
  void entry(const char* t, double tv) {
    if (named(t, "")) {
      push(tv);
      return;
    }
    if (t[0] == '%') {
      arrayelem(t, tv);
      return;
    }
    // Operators of two values.
    if (named(t, "+") || named(t, "-") || named(t, "*") || named(t, "/") || named(t, "**") ||
        named(t, "^") || named(t, "mod") || named(t, "sign") || named(t, "atan2")) {
      if (!need(2)) return;
      // The left operand lies deeper: 8 3 - gives 5.
      const double a = st_[sp_ - 2], b = st_[sp_ - 1];
      double r = 0.0;
      if (named(t, "+")) r = a + b;
      else if (named(t, "-")) r = a - b;
      else if (named(t, "*")) r = a * b;
      else if (named(t, "/")) {
        // A divisor counts as zero when it is tiny beside the dividend. For 0 / 0 both sides are
        // 0, so an expression fails here while a condition goes on to the division.
        const double lim = std::fabs(a) * ev_divtol;
        const bool fails = kind_ == Kind::expr ? lim >= std::fabs(b) : lim > std::fabs(b);
        if (fails) return failure(f_division, " error - in expression, division by zero", true);
        r = a / b;
      } else if (named(t, "mod")) {
        // Zero needs its own test, because with a = 0 the product is 0 and not greater than b.
        if (b == 0.0 || std::fabs(a) * ev_divtol > std::fabs(b))
          return failure(f_modulo, " error - in expression,  modulo by zero", true);
        // Both ways cut the quotient toward zero, so the result takes the sign of a: -7 mod 3 is
        // -1, and 7.5 mod 2 is 7.5 - 3 * 2 = 1.5.
        if (whole(a) && whole(b))
          r = std::fmod(std::trunc(a), std::trunc(b));
        else
          r = a - std::trunc(a / b) * b;
      } else if (named(t, "sign")) {
        // The magnitude of a with the sign of b; b = 0 gives the positive value.
        r = std::fabs(a);
        if (b < 0.0) r = -r;
      } else if (named(t, "atan2")) {
        r = safeatan2(a, b) * ev_rad2deg;
      } else if (!exprpower(a, b, r)) {
        return failure(f_power, " error - in expression, exponentiation of a negative number",
                       true);
      }
      replace(2, r);
      return;
    }
    // In a bracketed expression these names are not treated as operators and fall through to the
    // tests below.
    if (kind_ != Kind::expr) {
      double r = 0.0;
      if (named(t, "!")) {
        if (!need(1)) return;
        st_[sp_ - 1] = st_[sp_ - 1] == 0.0 ? 1.0 : 0.0;
        return;
      }
      static constexpr std::string_view binops[10] = {">",  "<",  ">=", "<=", "==",
                                                      "!=", "&&", "||", "ev", "xo"};
      for (auto b : binops) {
        if (!named(t, b)) continue;
        if (!need(2)) return;
        (void)compare(t, st_[sp_ - 2], st_[sp_ - 1], r);
        replace(2, r);
        return;
      }
    }
    if (named(t, "x") || named(t, "y") || named(t, "z")) {
      if (!need(3)) return;
      const hxint c = named(t, "x") ? 1 : named(t, "y") ? 2 : 3;
      // The small addition absorbs rounding in a computed index: 2.999999 gives 3, while 2.9 still
      // gives 2.
      const hxint i = toindex(std::trunc(st_[sp_ - 3] + 1e-5));
      const hxint j = toindex(std::trunc(st_[sp_ - 2] + 1e-5));
      const hxint k = toindex(std::trunc(st_[sp_ - 1] + 1e-5));
      hxint status = 0;
      // The pointer is called without a null test, so a reader must be registered by then.
      const double v = nodexyz(c, i, j, k, status);
      if (status != 0)
        return failure(f_coord, " error - in expression, coordinate uninitialized or non-existent",
                       true);
      replace(3, v);
      return;
    }
    if (named(t, "max") || named(t, "min")) {
      // The scanner stored the number of arguments as the entry's value.
      const hxint m = static_cast<hxint>(std::trunc(tv + 0.5));
      if (!need(m < 1 ? 1 : m)) return;
      double r = st_[sp_ - m];
      for (hxint q = sp_ - m + 1; q < sp_; ++q)
        r = named(t, "max") ? (st_[q] > r ? st_[q] : r) : (st_[q] < r ? st_[q] : r);
      replace(m, r);
      return;
    }
    if (named(t, "norm0") || named(t, "norm1") || named(t, "norm2") || named(t, "norm3") ||
        named(t, "rand0") || named(t, "rand1") || named(t, "rand2")) {
      random(t);
      return;
    }
    static constexpr std::string_view one[17] = {"sin",  "cos",  "tan",  "asin",  "acos", "atan",
                                                 "sinh", "cosh", "tanh", "exp",   "log",  "log10",
                                                 "sqrt", "abs",  "int",  "nint",  ""};
    int f = -1;
    // Stops before the blank last element of the list, so f stays -1 for a name that is not built
    // in.
    for (int q = 0; q < 16; ++q)
      if (named(t, one[q])) f = q;
    if (f < 0) {
      userfn(t);
      return;
    }
    if (!need(1)) return;
    const double b = st_[sp_ - 1];
    // Starting from b also covers the square root of 0, which the code below leaves as it is.
    double r = b;
    switch (f) {
      // Angles are in degrees: they are converted before the trigonometric functions and after
      // their inverses.
      case 0: r = std::sin(b * ev_deg2rad); break;
      case 1: r = std::cos(b * ev_deg2rad); break;
      case 2: r = std::tan(b * ev_deg2rad); break;
      case 3:
        if (std::fabs(b) > 1.0)
          return failure(f_arcsin, " error - in expression, number not in domain of arcsin", true);
        r = std::asin(b) * ev_rad2deg;
        break;
      case 4:
        if (std::fabs(b) > 1.0)
          return failure(f_arccos, " error - in expression, number not in domain of arccos", true);
        r = std::acos(b) * ev_rad2deg;
        break;
      case 5: r = std::atan(b) * ev_rad2deg; break;
      case 6: r = std::sinh(b); break;
      case 7: r = std::cosh(b); break;
      case 8: r = std::tanh(b); break;
      case 9: r = std::exp(b); break;
      case 10:
      case 11:
        if (b <= 0.0)
          return failure(f_log, " error - in expression, logarithm of non-positive number", true);
        r = f == 10 ? std::log(b) : std::log10(b);
        break;
      case 12:
        if (b < 0.0)
          return failure(f_sqrt, " error - in expression, square root of negative number", true);
        if (b > 0.0) r = std::sqrt(b);
        break;
      case 13: r = std::fabs(b); break;
      // int cuts toward zero and nint rounds halves away from zero: -2.5 gives -2 and -3.
      case 14: r = std::trunc(b); break;
      default: r = std::round(b); break;
    }
    st_[sp_ - 1] = r;
  }
};

}  // namespace

void cmdexpreval(const Cmdtokens& tok, hxint& ivalue, double& rvalue, hxint& err) {
  Machine m(Kind::expr, err);
  rvalue = m.run(tok);
  // The small addition lifts a value one rounding step below an integer: 2.9999999999999996 gives
  // 3, not 2. The bound keeps the result within 32 bits, and a not-a-number gives 0.
  ivalue = std::fabs(rvalue) < 2.147e9 ? static_cast<hxint>(rvalue + ev_wholetol * rvalue) : 0;
}

// After a failure the answer still comes from the bottom of the stack, so err has to be checked
// before it is used.
bool condeval(const Cmdtokens& tok, hxint& err) {
  Machine m(Kind::cond, err);
  return m.run(tok) != 0.0;
}

bool condeval16(const Cmdtokens& tok, hxint& err) {
  Machine m(Kind::cond16, err);
  return m.run(tok) != 0.0;
}

void setnodexyz(Nodexyz reader) { nodexyz = reader; }

// Lets a start-up check find an unset reader before an expression calls it.
void nodexyzmissing(Hooknames& m) { hookneed(m, "nodexyz", nodexyz); }

// "dc": the rest of the line as a bracketed expression, and its value.
void deskcalc() {
  const Cmdline& c = cmdline;
  Cmdtokens tok;
  hxint err = 0;
  hxint errcol = 0;
  // The scan puts the line back as typed, so the caret below points into the user's own text.
  restexprscan(tok, err, errcol);
  if (err != 0) {
    if (c.curunit == termin) {
      // The scan places its closing bracket in the last column, so an error found there would put
      // the caret far to the right. With text ending in column 12 it is held at 13.
      hxint last = static_cast<hxint>(trimlen(c.line, linelen - 1));
      const hxint after = last > 0 ? last + 1 : 80;
      showcaret(std::min(errcol, after));
    }
    // Other scan codes print no message here.
    if (err >= 1 && err <= 7) putmsgtext(exprerrtext(err));
  } else {
    hxint iv = 0;
    double v = 0.0;
    hxint e = 0;
    cmdexpreval(tok, iv, v, e);
    // Nothing is printed on a failure, because the evaluator has already reported it.
    if (e == 0) putmsgtext(" = " + fmtpe(v, 13, 6));
  }
}

}  // namespace hx
