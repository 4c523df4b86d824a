// The formula compiler: see formula.h.
//
// A recursive descent over the words of the command line, in the precedence
// of the command language: terms joined by + and - (one leading - allowed at
// the start of an expression), factors joined by * and /, operands joined by
// ** and ^ (all left to right; the right operand of a power is one operand).
#include "input/formula.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/numform.h"
#include "input/params.h"
#include "input/userfunc.h"

namespace hx {

namespace {

constexpr std::string_view formdelims = " ;=+*-/,()[]^";
constexpr std::string_view bodydelims = " ;=+*-/,()^";
constexpr std::string_view contprompt = "expression continued:";

// The codes of the function words exprfuncwords, in their order.
constexpr hxint funccodes[std::size(exprfuncwords)] = {op_abs,  op_sqrt,  op_exp,  op_log,   op_sin,  op_cos,
                                 op_tan,  op_asin,  op_mod,  op_sign,  op_max,  op_min,
                                 op_sinh, op_cosh,  op_tanh, op_log10, op_acos, op_atan,
                                 op_atan2, op_int,  op_nint, op_rand0, op_norm0};

// One word of the formula.
struct Word {
  char text[24];  // blank-filled
  hxint len = 0;  // 0: the blank word (end of the line or ";")
  bool param = false;  // "%" and a name that is not a data array
  hxint arrcode = 0;   // "%" and a data array: its code
  hxint tokord = 0;    // ordinal of its token on its line
  bool blank() const { return len == 0 && !param; }
  bool is(std::string_view s) const {
    return !param && static_cast<std::size_t>(len) == s.size() &&
           std::memcmp(text, s.data(), s.size()) == 0;
  }
  // The first 8 characters, blank-filled, equal the word s.
  bool is8(std::string_view s) const {
    if (s.size() > 8) return false;
    for (std::size_t c = 0; c < 8; ++c)
      if (text[c] != (c < s.size() ? s[c] : ' ')) return false;
    return true;
  }
};

class Compiler {
 public:
  Compiler(bool body, const char* names, hxint nnames, hxint* ops, double* consts)
      : body_(body), names_(names), nnames_(nnames), ops_(ops), consts_(consts) {}

  void run(hxint& nops, hxint& err, hxint& lasttok) {
    input::exprtext = Exprtext();
    std::memcpy(input::exprtext.text, "     =", 6);
    input::exprtext.len = 6;
    prepare(input::cmdline.pos);
    next();
    // A complete expression must be followed by the end of the formula.
    if (expression() && !cur_.blank()) fail(experr_operator, true);
    if (err_ == 0 && maxdepth_ > exprmaxstack) err_ = experr_limit;
    nops = nops_;
    err = err_;
    lasttok = lasttok_;
  }

 private:
  bool body_;
  const char* names_;
  hxint nnames_;
  hxint* ops_;
  double* consts_;
  hxint nops_ = 0;
  hxint err_ = 0;
  hxint lasttok_ = 0;
  hxint levels_ = 0;
  hxint depth_ = 0;     // values on the evaluation stack after the codes so far
  hxint maxdepth_ = 0;  // the most the stack will hold
  // The tokens of the current line.
  char work_[linelen];
  hxint start_[linelen];
  hxint len_[linelen];
  hxint ntok_ = 0;
  hxint next_ = 0;  // index of the next token
  Word cur_;

  // Copies the command line (blank before column from) and cuts it into
  // tokens; takes further lines while a line gives none.
  void prepare(hxint from) {
    for (;;) {
      for (hxint c = 0; c < linelen; ++c) work_[c] = c + 1 < from ? ' ' : input::cmdline.line[c];
      exprsplit(work_, body_ ? bodydelims : formdelims, start_, len_, ntok_);
      next_ = 0;
      if (ntok_ > 0) break;
      nextline(contprompt);
      from = 1;
    }
    // The text record gets the line from its first token to its last,
    // without a final "&".
    hxint last = ntok_ - 1;
    if (tokis(last, "&")) --last;
    if (last >= 0) {
      const hxint a = start_[0], b = start_[last] + len_[last] - 1;
      for (hxint c = a; c <= b && input::exprtext.len < exprtextmax; ++c)
        input::exprtext.text[input::exprtext.len++] = input::cmdline.line[c - 1];
    }
  }

  bool tokis(hxint t, std::string_view s) const {
    return t >= 0 && t < ntok_ && static_cast<std::size_t>(len_[t]) == s.size() &&
           std::memcmp(work_ + start_[t] - 1, s.data(), s.size()) == 0;
  }

  // Takes the next word: the blank word past the last token and at ";".
  void next() {
    for (;;) {
      Word w;
      std::memset(w.text, ' ', sizeof w.text);
      if (next_ >= ntok_) {
        w.tokord = ntok_ + 1;
        lasttok_ = w.tokord;
        input::cmdline.pos = lineend;
        cur_ = w;
        return;
      }
      const hxint t = next_++;
      w.tokord = t + 1;
      lasttok_ = w.tokord;
      input::cmdline.pos = next_ < ntok_ ? start_[next_] : lineend;
      input::cmdline.tokstart = start_[t];
      input::cmdline.tokend = start_[t] + len_[t] - 1;
      const char* s = work_ + start_[t] - 1;
      const hxint n = len_[t];
      if (n == 1 && s[0] == '&') {
        nextline(contprompt);
        prepare(1);
        continue;
      }
      if (n == 1 && s[0] == ';') {
        cur_ = w;
        return;
      }
      if (s[0] == '%') {
        const hxint code = percentarray(s, n);
        if (code > 0) {
          w.arrcode = code;
          w.len = std::min<hxint>(n, 24);
          std::memcpy(w.text, s, static_cast<std::size_t>(w.len));
        } else {
          w.param = true;
          w.len = std::min<hxint>(n - 1, 24);
          std::memcpy(w.text, s + 1, static_cast<std::size_t>(w.len));
        }
      } else {
        w.len = std::min<hxint>(n, 24);
        std::memcpy(w.text, s, static_cast<std::size_t>(w.len));
      }
      cur_ = w;
      return;
    }
  }

  // Records error e. With skip, the rest of the line (and of any line
  // continued from it) is passed over and the read position becomes lineend.
  bool fail(hxint e, bool skip) {
    if (err_ == 0) err_ = e;
    if (skip) {
      while (tokis(ntok_ - 1, "&")) {
        nextline(contprompt);
        prepare(1);
      }
      next_ = ntok_;
      input::cmdline.pos = lineend;
    }
    return false;
  }

  bool emit(hxint op, double c, hxint pops) {
    if (nops_ >= exprmaxops) return fail(experr_limit, true);
    ops_[nops_] = op;
    consts_[nops_] = c;
    ++nops_;
    depth_ += 1 - pops;
    maxdepth_ = std::max(maxdepth_, depth_);
    return true;
  }

  static bool isopword(const Word& w) {
    return w.is("+") || w.is("-") || w.is("*") || w.is("/") || w.is("**") || w.is("^");
  }

  bool expression() {
    if (++levels_ > exprmaxlevels) return fail(experr_limit, true);
    bool neg = false;
    if (cur_.is("-")) {
      neg = true;
      if (!emit(op_number, -1.0, 0)) return false;
      next();
    }
    if (!term()) return false;
    if (neg && !emit(op_mul, 0.0, 2)) return false;
    while (cur_.is("+") || cur_.is("-")) {
      const hxint op = cur_.is("+") ? op_add : op_sub;
      next();
      if (!term() || !emit(op, 0.0, 2)) return false;
    }
    --levels_;
    return true;
  }

  bool term() {
    if (!factor()) return false;
    while (cur_.is("*") || cur_.is("/")) {
      const hxint op = cur_.is("*") ? op_mul : op_div;
      next();
      if (!factor() || !emit(op, 0.0, 2)) return false;
    }
    return true;
  }

  bool factor() {
    if (!operand()) return false;
    while (cur_.is("**") || cur_.is("^")) {
      const hxint op = cur_.is("**") ? op_pow : op_caret;
      next();
      if (!operand() || !emit(op, 0.0, 2)) return false;
    }
    return true;
  }

  // The arguments of a call: "(" and expressions separated by "," up to ")",
  // or a single operand. n receives their number.
  bool arguments(hxint& n) {
    n = 0;
    if (!cur_.is("(")) {
      n = 1;
      return operand();
    }
    if (++levels_ > exprmaxlevels) return fail(experr_limit, true);
    next();
    for (;;) {
      if (!expression()) return false;
      ++n;
      if (cur_.is(",")) {
        next();
        continue;
      }
      if (cur_.is(")")) {
        next();
        --levels_;
        return true;
      }
      if (cur_.blank()) return fail(experr_paren, false);
      return fail(experr_operator, true);
    }
  }

  bool operand() {
    // 1. a function word
    for (std::size_t f = 0; f < std::size(exprfuncwords); ++f) {
      if (!cur_.is8(exprfuncwords[f])) continue;
      const hxint code = funccodes[f];
      next();
      if ((code == op_rand0 || code == op_norm0) && !cur_.is("(")) return emit(code, 0.0, 0);
      hxint n = 0;
      if (!arguments(n)) return false;
      switch (code) {
        case op_norm0:
          if (n > 3) return fail(experr_args, true);
          return emit(op_norm0 - n, 0.0, n);
        case op_rand0:
          if (n > 2) return fail(experr_args, true);
          return emit(op_rand0 - n, 0.0, n);
        case op_mod:
        case op_sign:
        case op_atan2:
          if (n != 2) return fail(experr_args, true);
          return emit(code, 0.0, 2);
        case op_max:
        case op_min:
          if (n < 2) return fail(experr_args, true);
          return emit(code, static_cast<double>(n), n);
        default:
          if (n != 1) return fail(experr_args, true);
          return emit(code, 0.0, 1);
      }
    }
    // 2. a data array
    if (cur_.arrcode > 0) {
      const hxint a = cur_.arrcode;
      next();
      hxint n = 0;
      if (!arguments(n)) return false;
      return emit(op_array + a, static_cast<double>(n), n);
    }
    // 3. a user-defined function (not inside the body of one)
    if (!body_ && !cur_.blank()) {
      hxint nargs = 0;
      const hxint m = fnlookup(cur_.text, nargs);
      if (m > 0) {
        next();
        hxint n = 0;
        if (!arguments(n)) return false;
        if (n != nargs) return fail(experr_args, true);
        return emit(-m, 0.0, n);
      }
    }
    // 4. the end of the formula
    if (cur_.blank()) return fail(experr_operand, false);
    // 5. a parenthesis
    if (cur_.is("(")) {
      if (++levels_ > exprmaxlevels) return fail(experr_limit, true);
      next();
      if (!expression()) return false;
      if (cur_.is(")")) {
        next();
        --levels_;
        return true;
      }
      if (cur_.blank()) return fail(experr_paren, false);
      return fail(experr_operator, true);
    }
    // 6. a parameter, folded into a constant
    if (cur_.param) {
      char name[16];
      std::memset(name, ' ', sizeof name);
      std::memcpy(name, cur_.text, static_cast<std::size_t>(std::min<hxint>(cur_.len, 16)));
      double r = 0.0;
      hxint iv = 0, code = 0;
      paramlookup(name, r, iv, code);
      next();
      return emit(op_number, r, 0);
    }
    // 7. a number
    if (numclass(cur_.text, cur_.len) >= 2) {
      double r = 0.0;
      hxint iv = 0, status = 0;
      tokennum(cur_.text, cur_.len, 1, r, iv, status);
      if (status != 0) return fail(experr_operation, true);
      next();
      return emit(op_number, r, 0);
    }
    // 8. an operator or separator where an operand is needed
    if (isopword(cur_) || exprdelim(cur_.text[0]))
      return fail(experr_operand, true);
    // 9. a variable word of the caller, or a formal argument of a body
    if (body_) {
      for (hxint k = 0; k < nnames_; ++k) {
        const char* a = names_ + 16 * k;
        bool same = true;
        for (int c = 0; c < 8 && same; ++c) same = a[c] == cur_.text[c];
        // a name of more than 8 characters never matches
        for (int c = 8; c < 16 && same; ++c) same = a[c] == ' ';
        if (same) {
          next();
          return emit(op_arg + k + 1, 0.0, 0);
        }
      }
    } else {
      for (hxint k = 0; k < nnames_; ++k) {
        const char* v = names_ + 8 * k;
        if (std::memcmp(v, cur_.text, 8) != 0) continue;
        hxint code = 0;
        for (hxint o = 1; o < 47; ++o) {
          const std::string_view nm = exprops[o];
          bool same = true;
          for (std::size_t c = 0; c < 8 && same; ++c) same = v[c] == (c < nm.size() ? nm[c] : ' ');
          if (same) {
            code = o + 1;
            break;
          }
        }
        next();
        return emit(code, 0.0, 0);
      }
    }
    // 10. anything else
    return fail(experr_symbol, true);
  }
};

}  // namespace

void exprparse(const char* names, hxint nnames, hxint* ops, double* consts, hxint& nops,
               hxint& err, hxint& lasttok) {
  nops = 0;
  err = 0;
  Compiler c(false, names, nnames, ops, consts);
  c.run(nops, err, lasttok);
}

void exprcompilebody(const char* argnames, hxint nargs, hxint* ops, double* consts, hxint& nops,
                     hxint& err, hxint& lasttok) {
  nops = 0;
  err = 0;
  Compiler c(true, argnames, nargs, ops, consts);
  c.run(nops, err, lasttok);
}

std::string_view exprerrtext(hxint err) {
  switch (err) {
    case 1: return " error - illegal operation in expression";
    case 2: return " error - wrong number of arguments in function";
    case 3: return " error - illegal symbol in expression";
    case 4: return " error - illegal result operand in expression";
    case 5: return " error - unbalanced parenthesis in expression";
    case 6: return " error - missing an operator in expression";
    case 7: return " error - missing an operand in expression";
    default: return " error - in expression syntax";
  }
}

void formulareset() {
  input::exprtext = Exprtext{};
}

}  // namespace hx
