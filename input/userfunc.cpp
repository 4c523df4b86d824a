// User-defined functions: see userfunc.h.
#include "input/userfunc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/formcore.h"
#include "input/formula.h"
#include "input/message.h"
#include "input/numform.h"
#include "input/params.h"

namespace hx {

namespace {

// The characters that part the tokens of a definition. fndefine compares whole tokens with the
// parentheses, comma and equals sign, so these must stay among the delimiters.
constexpr std::string_view defdelims = " ;=+*-/,()^&";

// Reads exactly 8 characters with no search for an end, so name must be a blank-filled field of
// that width. Definition and lookup both pack through here, which makes equal names equal words.
hxint packname(const char* name) {
  char n8[8];
  for (int c = 0; c < 8; ++c) n8[c] = name[c];
  hxint w = 0;
  packtext(n8, 8, &w, 1);
  return w;
}

// Returns nothing so that fndefine can leave through it in one statement; a caller that knows the
// offending token sets cmdline.tokstart first.
void definitionerror(hxint code, hxint& status) {
  putmsgtext(" error - illegal function definition");
  inputerr(1);
  status = code;
}

}  // namespace

void fndefine(hxint& status) {
  status = 0;
  char work[linelen];
  // The columns already read are blanked, not dropped, so token starts in work remain columns of
  // the command line. With pos 5, indices 0 to 3 become blanks and column 5 is the first one kept.
  for (hxint c = 0; c < linelen; ++c) work[c] = c + 1 < input::cmdline.pos ? ' ' : input::cmdline.line[c];
  hxint start[linelen], len[linelen], n = 0;
  exprsplit(work, defdelims, start, len, n);
  // Tokens count from 0 and columns from 1. A token past the end is an empty view, so the
  // comparisons below fail on it instead of reading beyond the line.
  auto tok = [&](hxint t) {
    return t < n ? std::string_view(work + start[t] - 1, static_cast<std::size_t>(len[t]))
                 : std::string_view();
  };
  // The name, cut to 8 characters, blank-filled.
  char name[8];
  std::memset(name, ' ', sizeof name);
  if (n > 0) std::memcpy(name, tok(0).data(), std::min<std::size_t>(tok(0).size(), 8));
  if (tok(1) != "(") {
    if (n > 1) input::cmdline.tokstart = start[1];
    return definitionerror(1, status);
  }
  // Names of 16 characters, blank-filled and lying end to end, the form in which fncompile takes
  // them.
  char args[exprmaxops][16];
  hxint nargs = 0;
  hxint t = 2;
  if (tok(2) == ")") {
    t = 3;
  } else {
    // t stands on an argument name at the top of each turn. For "f(a,b)=" it is 2, then 4, and
    // leaves the loop as 6, on the equals sign.
    for (;;) {
      if (t >= n) return definitionerror(3, status);
      if (nargs >= exprmaxops) {
        input::cmdline.tokstart = start[t];
        return definitionerror(experr_limit, status);
      }
      std::memset(args[nargs], ' ', 16);
      std::memcpy(args[nargs], tok(t).data(), std::min<std::size_t>(tok(t).size(), 16));
      ++nargs;
      if (tok(t + 1) == ",") {
        t += 2;
        continue;
      }
      if (tok(t + 1) == ")") {
        t += 2;
        break;
      }
      // A line that ends after an argument gives 3; another token in that place gives 2 and is
      // marked as the offending one.
      if (t + 1 >= n) return definitionerror(3, status);
      input::cmdline.tokstart = start[t + 1];
      return definitionerror(2, status);
    }
  }
  if (tok(t) != "=") {
    if (t < n) input::cmdline.tokstart = start[t];
    return definitionerror(3, status);
  }
  // fncompile is handed no text: the start of the body is passed to it through cmdline.pos.
  input::cmdline.pos = t + 1 < n ? start[t + 1] : lineend;

  hxint codes[exprmaxops];
  double consts[exprmaxops];
  hxint c = 0, err = 0, lasttok = 0;
  fncompile(&args[0][0], nargs, codes, consts, c, err, lasttok);
  // The count and the work arrays are changed only after this test, so a body that does not
  // compile defines nothing.
  if (err != 0) {
    putmsgtext(exprerrtext(err));
    inputerr(1);
    status = err;
    return;
  }

  // Function m owns words 5m-4 to 5m of the table, so function 2 has words 6 to 10. Its body goes
  // behind all earlier ones: with o = 10 and c = 3, codes take words 11 to 13 and constants 14 to
  // 16.
  const hxint m = ++input::fnstate.fncount;
  const hxint o = walen(wa::fncodes);
  wasetlen(wa::fntable, 5 * m);
  wasetlen(wa::fncodes, o + 2 * c);
  wacommit();
  wasetint(wa::fntable, 5 * m - 4, packname(name));
  wasetint(wa::fntable, 5 * m - 3, 0);
  wasetint(wa::fntable, 5 * m - 2, nargs);
  wasetint(wa::fntable, 5 * m - 1, c);
  wasetint(wa::fntable, 5 * m, o);
  for (hxint k = 0; k < c; ++k) {
    wasetint(wa::fncodes, o + 1 + k, codes[k]);
    wasetreal(wa::fncodes, o + c + 1 + k, consts[k]);
  }
}

void fncompile(const char* argnames, hxint nargs, hxint* codes, double* consts, hxint& c,
               hxint& status, hxint& lasttok) {
  exprcompilebody(argnames, nargs, codes, consts, c, status, lasttok);
}

// Searches upward from 1, so of two functions with the same name the earlier one is found.
hxint fnlookup(const char* name, hxint& nargs) {
  const hxint key = packname(name);
  for (hxint m = 1; m <= input::fnstate.fncount; ++m) {
    if (waint(wa::fntable, 5 * m - 4) == key) {
      nargs = waint(wa::fntable, 5 * m - 2);
      return m;
    }
  }
  nargs = -1;
  return 0;
}

// A number outside 1 to fncount gives -1, the same mark fnlookup sets for an unknown name.
hxint fntabword(hxint m) {
  if (m < 1 || m > input::fnstate.fncount) return -1;
  return waint(wa::fntable, 5 * m - 2);
}

// The text is blanked before the range test, so an unknown number gives a blank name.
void fnname(hxint m, char* text) {
  std::memset(text, ' ', 8);
  if (m < 1 || m > input::fnstate.fncount) return;
  const hxint w = waint(wa::fntable, 5 * m - 4);
  hxint len = 8;
  unpacktext(&w, 1, text, len);
}

double fneval(const double* fnargs, hxint m, hxint& status) {
  status = 0;
  if (m < 1 || m > input::fnstate.fncount) return 0.0;
  const hxint c = waint(wa::fntable, 5 * m - 1);
  const hxint o = waint(wa::fntable, 5 * m);
  hxint codes[exprmaxops];
  double consts[exprmaxops];
  // At most exprmaxops codes fit the local arrays. The constants are still found from c, not n,
  // since they are stored behind all c codes.
  const hxint n = c < exprmaxops ? c : exprmaxops;
  for (hxint k = 0; k < n; ++k) {
    codes[k] = waint(wa::fncodes, o + 1 + k);
    consts[k] = wareal(wa::fncodes, o + c + 1 + k);
  }
  return fnrun(fnargs, codes, consts, n, status);
}

namespace {

// In the order of the Evfail values from 1 up: fnrun indexes the table with the value less one, so
// both must be changed together.
constexpr std::string_view fnfailtext[7] = {
    " error -  division by zero in user defined function",
    " error - exponentiation of negative number in user defined function",
    " error - modulo by zero in user defined function",
    " error - number not in domain of arcsin in user defined function",
    " error - number not in domain of arccos in user defined function",
    " error - logarithm of non-positive number in user defined function",
    " error - square root of negative number in user defined function"};

// What exprrun asks of its caller while a function body runs. One object serves one run, so the
// seeding flags and the failure count start afresh with each call of fnrun.
struct Fnpolicy {
  static constexpr bool sysatan2 = false;
  static constexpr bool modzerofails = true;
  const double* args;
  bool normseeded = false;
  bool randseeded = false;
  hxint count = 0;
  hxint firststatus = 0;  // status of the first counted failure
  bool var(hxint, double&) const { return false; }
  // Only the first seeded form of each family reseeds within one run.
  Seeding seeding(hxint code) {
    bool& done = code <= op_norm1 ? normseeded : randseeded;
    if (done) return Seeding::setonly;
    done = true;
    return Seeding::apply;
  }
  void counted(hxint status, std::string_view msg) {
    ++count;
    if (count == 1) firststatus = status;
    if (count <= 10) putmsgtext(msg);
  }
  Evfail other(hxint op, double c, double* st, hxint& sp) {
    // Codes strictly between op_arg and op_array push an argument; op_arg + 1 pushes args[0]. The
    // stack bound is tested before the push.
    if (op > op_arg && op < op_array) {
      if (sp >= exprmaxstack) return Evfail::limit;
      st[sp++] = args[op - op_arg - 1];
      return Evfail::none;
    }
    if (op <= op_array) return Evfail::none;
    hxint status = 0;
    const Evfail f = exprarrelem(op, c, st, sp, status);
    if (f != Evfail::none) return f;
    if (status == 3) {
      counted(8, " error - wrong number of indices in parameter array");
      return Evfail::indices;
    }
    // An element that cannot be had stands as its first index's value.
    if (status == 1) counted(1, " error - indices out of range in parameter array");
    else if (status != 0) counted(1, " error - parameter array not available");
    // Up to ten counted failures let the run go on, each with its message; the eleventh prints
    // nothing and ends it.
    if (count > 10) return Evfail::limit;
    return Evfail::none;
  }
};

}  // namespace

double fnrun(const double* fnargs, const hxint* codes, const double* consts, hxint c,
             hxint& status) {
  Fnpolicy p;
  p.args = fnargs;
  double st[exprmaxstack];
  hxint sp = 0;
  const Evfail f = exprrun(p, codes, consts, c, st, sp);
  if (f == Evfail::none) {
    status = 0;
    return st[0];
  }
  // Status 8 is given only when the wrong number of indices was the first failure counted; an
  // earlier one of another kind makes it 1.
  if (f == Evfail::indices) {
    status = p.firststatus == 8 ? 8 : 1;
  } else {
    // A limit has no text in the table, so it ends the run without a message here.
    if (f != Evfail::limit) putmsgtext(fnfailtext[static_cast<int>(f) - 1]);
    status = 1;
  }
  return 0.0;
}

// With the count at 0 no function can be found. The offset of the next body comes from the length
// of wa::fncodes, not from this count.
void userfuncreset() {
  input::fnstate = Fnstate{};
}

}  // namespace hx
