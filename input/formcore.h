// The stack machine shared by the evaluators of compiled formulas
// (formeval.cpp), of user-defined functions (userfunc.cpp) and of edits at
// transition points (edexprapply, formeval.cpp). A policy type supplies what differs:
//
//   bool var(hxint code, double& v)    the value of a variable code, false if unbound
//   static constexpr bool sysatan2     the system's arc tangent instead of the safe one
//   static constexpr bool modzerofails b = 0 is a modulo failure whatever a is
//   Seeding seeding(hxint code)        what a seeded random form does with its arguments
//   Evfail other(hxint op, double c, double* st, hxint& sp)
//                                      any other code (user functions, arguments,
//                                      data arrays); returns a failure that stops
//                                      the run, or Evfail::none
#pragma once

#include <cmath>
#include <string_view>

#include "core/types.h"
#include "core/vecops.h"
#include "input/formeval.h"
#include "input/formula.h"

namespace hx {

enum class Evfail : int {
  none = 0,
  division = 1,
  power = 2,
  modulo = 3,
  arcsin = 4,
  arccos = 5,
  log = 6,
  sqrt = 7,
  limit = 8,  // the stack would over- or underrun
  indices = 9,
};

// apply: set the mean (and scale) and reseed; setonly: set them without
// reseeding; discard: drop the arguments.
enum class Seeding { apply, setonly, discard };

// The messages of the evaluators of part edits (exprevalijk, and the edits
// at transition nodes) for failure codes 1..7; the node's indices follow.
inline constexpr std::string_view exprnodefailtext[7] = {
    " error -  division by zero at node i=", " error - exponentiation of negative number at node i=",
    " error - modulo by zero at node i=", " error - number not in domain of arcsin at node i=",
    " error - number not in domain of arccos at node i=",
    " error - logarithm of non-positive number at node i=",
    " error - square root of negative number at node i="};

// A call of user-defined function m: its arguments are the top values of
// the stack, which its value replaces. status receives the function's
// status. With count at 10 or more (failures already counted) the
// function's own messages are not printed.
Evfail exprfncall(hxint m, double* st, hxint& sp, hxint& status, hxint count = 0);

// The element of data array op - op_array (op past op_array) whose c
// indices are the top values of the stack; status as arrgetreal
// (input/params.h). On status 0 the indices are replaced by the element, on
// 1 and 2 by the first index's value; on 3 the stack is left as it is.
// Evfail::limit when c is below 1 or the stack holds fewer values.
Evfail exprarrelem(hxint op, double c, double* st, hxint& sp, hxint& status);

// What the evaluators of part edits do with the codes past their variables:
// user-defined functions, whose failures they count, and data-array
// elements, whose failure stops the evaluation with its message kept.
struct Editcalls {
  hxint fnfailures = 0;
  std::string_view arrmsg;  // set when a data array failed
  Evfail other(hxint op, double c, double* st, hxint& sp);
};

// Runs the codes on the stack st (room for exprmaxstack values); sp receives
// the values left. The result is st[0].
template <class P>
inline Evfail exprrun(P& pol, const hxint* ops, const double* consts, hxint nops, double* st,
                      hxint& spout) {
  hxint sp = 0;  // kept local so that it can live in a register
  st[0] = 0.0;
  Evfail fail = Evfail::none;
  // Operands of the operation in hand: a below the top, b the top.
#define HX_NEED(k)            \
  if (sp < (k)) {             \
    fail = Evfail::limit;     \
    goto done;                \
  }
#define HX_FAIL(f) \
  {                \
    fail = (f);    \
    goto done;     \
  }
  for (hxint n = 0; n < nops; ++n) {
    const hxint op = ops[n];
    switch (op) {
      case op_number:
        if (sp >= exprmaxstack) HX_FAIL(Evfail::limit);
        st[sp++] = consts[n];
        break;
      case op_x: case op_y: case op_z: case op_i: case op_j: case op_k:
      case op_t1: case op_t2: case op_t3: case op_u: case op_v: case op_pramp: {
        double v = 0.0;
        if (pol.var(op, v)) {
          if (sp >= exprmaxstack) HX_FAIL(Evfail::limit);
          st[sp++] = v;
        }
        break;
      }
      case op_add:
        HX_NEED(2);
        st[sp - 2] = st[sp - 2] + st[sp - 1];
        --sp;
        break;
      case op_sub:
        HX_NEED(2);
        st[sp - 2] = st[sp - 2] - st[sp - 1];
        --sp;
        break;
      case op_mul:
        HX_NEED(2);
        st[sp - 2] = st[sp - 2] * st[sp - 1];
        --sp;
        break;
      case op_div: {
        HX_NEED(2);
        const double a = st[sp - 2], b = st[sp - 1];
        if (std::fabs(b) < ev_divtol * std::fabs(a)) HX_FAIL(Evfail::division);
        st[sp - 2] = a / b;
        --sp;
        break;
      }
      case op_pow:
      case op_caret: {
        HX_NEED(2);
        double r = 0.0;
        if (!exprpower(st[sp - 2], st[sp - 1], r)) HX_FAIL(Evfail::power);
        st[sp - 2] = r;
        --sp;
        break;
      }
      case op_mod: {
        HX_NEED(2);
        const double a = st[sp - 2], b = st[sp - 1];
        if ((P::modzerofails && b == 0.0) || std::fabs(b) < ev_divtol * std::fabs(a))
          HX_FAIL(Evfail::modulo);
        st[sp - 2] = a - std::trunc(a / b) * b;
        --sp;
        break;
      }
      case op_sign: {
        HX_NEED(2);
        const double r = std::fabs(st[sp - 2]);
        st[sp - 2] = st[sp - 1] < 0.0 ? -r : r;
        --sp;
        break;
      }
      case op_atan2: {
        HX_NEED(2);
        const double a = st[sp - 2], b = st[sp - 1];
        st[sp - 2] = (P::sysatan2 ? std::atan2(a, b) : safeatan2(a, b)) * ev_rad2deg;
        --sp;
        break;
      }
      case op_max: case op_min: {
        const hxint m = static_cast<hxint>(std::trunc(consts[n] + 0.5));
        if (m < 1) HX_FAIL(Evfail::limit);
        HX_NEED(m);
        double r = st[sp - m];
        for (hxint q = sp - m + 1; q < sp; ++q)
          r = op == op_max ? (st[q] > r ? st[q] : r) : (st[q] < r ? st[q] : r);
        sp -= m;
        st[sp++] = r;
        break;
      }
      case op_sin:
        HX_NEED(1);
        st[sp - 1] = std::sin(st[sp - 1] * ev_deg2rad);
        break;
      case op_cos:
        HX_NEED(1);
        st[sp - 1] = std::cos(st[sp - 1] * ev_deg2rad);
        break;
      case op_tan:
        HX_NEED(1);
        st[sp - 1] = std::tan(st[sp - 1] * ev_deg2rad);
        break;
      case op_asin:
        HX_NEED(1);
        if (std::fabs(st[sp - 1]) > 1.0) HX_FAIL(Evfail::arcsin);
        st[sp - 1] = std::asin(st[sp - 1]) * ev_rad2deg;
        break;
      case op_acos:
        HX_NEED(1);
        if (std::fabs(st[sp - 1]) > 1.0) HX_FAIL(Evfail::arccos);
        st[sp - 1] = std::acos(st[sp - 1]) * ev_rad2deg;
        break;
      case op_atan:
        HX_NEED(1);
        st[sp - 1] = std::atan(st[sp - 1]) * ev_rad2deg;
        break;
      case op_sinh:
        HX_NEED(1);
        st[sp - 1] = std::sinh(st[sp - 1]);
        break;
      case op_cosh:
        HX_NEED(1);
        st[sp - 1] = std::cosh(st[sp - 1]);
        break;
      case op_tanh:
        HX_NEED(1);
        st[sp - 1] = std::tanh(st[sp - 1]);
        break;
      case op_log:
        HX_NEED(1);
        if (st[sp - 1] <= 0.0) HX_FAIL(Evfail::log);
        st[sp - 1] = std::log(st[sp - 1]);
        break;
      case op_log10:
        HX_NEED(1);
        if (st[sp - 1] <= 0.0) HX_FAIL(Evfail::log);
        st[sp - 1] = std::log10(st[sp - 1]);
        break;
      case op_exp:
        HX_NEED(1);
        st[sp - 1] = std::exp(st[sp - 1]);
        break;
      case op_sqrt:
        HX_NEED(1);
        if (st[sp - 1] < 0.0) HX_FAIL(Evfail::sqrt);
        if (st[sp - 1] > 0.0) st[sp - 1] = std::sqrt(st[sp - 1]);
        break;
      case op_abs:
        HX_NEED(1);
        st[sp - 1] = std::fabs(st[sp - 1]);
        break;
      case op_int:
        HX_NEED(1);
        st[sp - 1] = std::trunc(st[sp - 1]);
        break;
      case op_nint:
        HX_NEED(1);
        st[sp - 1] = std::round(st[sp - 1]);
        break;
      case op_norm3: case op_norm2: case op_norm1: case op_rand2: case op_rand1: {
        const bool normal = op <= op_norm1;
        const hxint nargs = normal ? op_norm0 - op : op_rand0 - op;
        HX_NEED(nargs);
        const double* args = st + sp - nargs;
        const Seeding s = pol.seeding(op);
        if (s != Seeding::discard) {
          if (nargs >= 2) input::rndstate.mean = args[1];
          if (nargs == 3) input::rndstate.sigma = args[2];
          if (s == Seeding::apply) exprreseed(args[0]);
        }
        sp -= nargs;
        st[sp++] = normal ? exprrandn() : exprrandu();
        break;
      }
      case op_norm0: case op_rand0:
        if (sp >= exprmaxstack) HX_FAIL(Evfail::limit);
        st[sp++] = op == op_norm0 ? exprrandn() : exprrandu();
        break;
      default: {
        const Evfail f = pol.other(op, consts[n], st, sp);
        if (f != Evfail::none) HX_FAIL(f);
        break;
      }
    }
  }
done:
#undef HX_NEED
#undef HX_FAIL
  spout = sp;
  return fail;
}

}  // namespace hx
