// The expression scanners: see exprscan.h.
//
// One parsing machine serves the three scanners: a current step, a stack of
// levels (each with a return step, a pending operator, a pending function
// word and its argument count) and the word in hand. The steps below are
// kept as a table on purpose: which error a malformed expression gives
// depends on exactly where the machine stands when it meets the bad word.
//
//   1  start of an expression: a sign emits -1 or +1 and pushes "*" with 5,
//      then 2; otherwise push 4, 6, 11 and go to 3
//   2  push 6, 11, go to 3          3  an operand
//   4  "+" "-": push it with 5, go to 2 with the next word; else reduce
//   5  emit the operator removed, go to 4
//   6  "*" "/": push it with 7, go to 13 with the next word; else reduce
//   7  emit the operator removed, go to 6
//   8  end of an operand or argument
//   10 after "rand"/"norm": "(" opens the arguments, else rand0/norm0
//   11 "**" "^": push it with 12, go to 3 with the next word; else reduce
//   12 emit the operator removed, go to 11
//   13 push 11, go to 3
// and for conditions:
//   14 a comparison: push it with 15, go to 1 with the next word; else reduce
//   15 emit the operator removed, go to 14
//   16 "!": push it with 23, go to 16 with the next word; else push 14, go to 1
//   17 "||" "&&" "ev" "xo": push it with 18, go to 16 with the next word; else reduce
//   18 emit the operator removed, go to 17
//   20 reduce (a complete condition)
//   22 start of a condition: push 20, push 17, go to 16
//   23 emit the "!" removed, reduce
// To reduce is to remove the top level and go on at its return step with the
// same word; with no level left the expression is complete.
//
// Negation is a prefix "!" (or .not.) on an operand of the logical
// operators: it binds looser than the comparisons and tighter than "&&",
// as .not. does in the dotted notation (.not. a .eq. b is .not. (a .eq. b)).
#include "input/exprscan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/runmode.h"
#include "input/cmdline.h"
#include "input/formula.h"
#include "input/lexutil.h"
#include "input/numform.h"
#include "input/params.h"
#include "input/userfunc.h"

namespace hx {

namespace {

constexpr std::string_view exprseps = " ;=+*-/,()[]^";
constexpr std::string_view condseps = " ;=+*-/,()^!<>|&";
constexpr std::string_view contprompt = " expression continued:";

// The function words of the scanner: those of the formulas, then the
// coordinates of a part's node.
constexpr auto cmdfuncs = [] {
  std::array<std::string_view, std::size(exprfuncwords) + 3> w{};
  std::copy(std::begin(exprfuncwords), std::end(exprfuncwords), w.begin());
  w[w.size() - 3] = "x";
  w[w.size() - 2] = "y";
  w[w.size() - 1] = "z";
  return w;
}();

enum class Mode { expr, cond, cond16 };

// The kind of a pending function word.
enum class Fnkind { none, word, array, user };

struct Level {
  hxint ret = 0;
  char op[16];
  char fn[16];
  Fnkind kind = Fnkind::none;
  hxint nargs = 0;  // argument count (for a user function: the count it needs in need)
  hxint need = 0;
};

class Scanner {
 public:
  Scanner(Mode mode, Cmdtokens& tok, hxint& err) : mode_(mode), tok_(tok), err_(err) {
    width_ = mode == Mode::cond16 ? 16 : 8;
    tok_.ntok = 0;
    err_ = 0;
    for (Level& l : lv_) {
      std::memset(l.op, ' ', 16);
      std::memset(l.fn, ' ', 16);
    }
  }

  // Bracketed expression: returns endcol.
  hxint runexpr(hxint startcol) {
    split(input::cmdline.line);
    // From the first token at or after startcol, the first that begins with
    // "["; without one, the first token of the line.
    hxint t = 0;
    while (t < ntk_ && tstart_[t] < startcol) ++t;
    while (t < ntk_ && text_[tstart_[t] - 1] != '[') ++t;
    tnext_ = t < ntk_ ? t : 0;
    nextword();
    if (!is("[")) {
      error(experr_operation);
      return wcol_;
    }
    nextword();
    step_ = 1;
    machine();
    return wcol_;
  }

  void runcond(hxint startcol, hxint endcol) {
    char work[linelen];
    std::memset(work, ' ', sizeof work);
    const hxint a = std::max<hxint>(startcol, 1), b = std::min<hxint>(endcol, linelen);
    for (hxint c = a; c <= b; ++c) work[c - 1] = input::cmdline.line[c - 1];
    dotwords(work);
    split(work);
    joinpairs();
    tnext_ = 0;
    nextword();
    step_ = 22;
    machine();
  }

 private:
  Mode mode_;
  Cmdtokens& tok_;
  hxint& err_;
  hxint width_ = 8;
  // Tokens of the text being scanned.
  char text_[linelen];
  hxint tstart_[linelen];
  hxint tlen_[linelen];
  hxint ntk_ = 0;
  hxint tnext_ = 0;
  // The word in hand.
  char w_[24];
  hxint wlen_ = 0;
  bool wparam_ = false;
  hxint wcol_ = -1;
  // The machine.
  Level lv_[exprmaxlevels + 2];  // levels 1..400 and the pending slot above the top
  hxint sp_ = 0;
  hxint step_ = 1;
  hxint depth_ = 0;
  char lastop_[16];
  bool done_ = false;
  hxint depthval_ = 0;  // values the evaluator will hold after the entries so far
  hxint maxval_ = 0;

  bool cond() const { return mode_ != Mode::expr; }

  void split(const char* src) {
    std::memcpy(text_, src, linelen);
    exprsplit(text_, cond() ? condseps : exprseps, tstart_, tlen_, ntk_);
  }

  // Replaces the dotted operator words by texts of the same length.
  static void dotwords(char* t) {
    static constexpr std::string_view words[11] = {"gt", "ge", "lt", "le", "ne", "eq",
                                                   "or", "and", "not", "eqv", "neqv"};
    static constexpr std::string_view repl[11] = {" >  ", " >= ", " <  ", " <= ",
                                                  " != ", " == ", " || ", " &&  ",
                                                  "  !  ", " ev  ", "  xo  "};
    hxint c = 0;
    while (c < linelen) {
      if (t[c] != '.') {
        ++c;
        continue;
      }
      hxint e = c + 1;
      while (e < linelen && t[e] != '.') ++e;
      if (e >= linelen) break;
      const std::string_view inside(t + c + 1, static_cast<std::size_t>(e - c - 1));
      bool found = false;
      for (int k = 0; k < 11; ++k) {
        if (inside == words[k]) {
          std::memcpy(t + c, repl[k].data(), repl[k].size());
          found = true;
          break;
        }
      }
      c = found ? e + 1 : c + 1;
    }
  }

  // Joins adjacent one-character tokens into the two-character operators;
  // a single "=" is "==", a single "|" "||" and a single "&" "&&".
  void joinpairs() {
    hxint o = 0;
    for (hxint t = 0; t < ntk_; ++t) {
      const char c = text_[tstart_[t] - 1];
      const bool one = tlen_[t] == 1;
      const bool adj = t + 1 < ntk_ && tlen_[t + 1] == 1 && tstart_[t + 1] == tstart_[t] + 1;
      const char d = adj ? text_[tstart_[t + 1] - 1] : ' ';
      tstart_[o] = tstart_[t];
      tlen_[o] = tlen_[t];
      if (one && (c == '>' || c == '<' || c == '!' || c == '=') && d == '=') {
        tlen_[o] = 2;
        ++t;
      } else if (one && (c == '|' || c == '&') && d == c) {
        tlen_[o] = 2;
        ++t;
      } else if (one && (c == '=' || c == '|' || c == '&')) {
        // written below as the doubled operator
        tlen_[o] = -1;
      }
      ++o;
    }
    ntk_ = o;
  }

  // Takes the next token as the word in hand.
  void nextword() {
    std::memset(w_, ' ', sizeof w_);
    wlen_ = 0;
    wparam_ = false;
    while (tnext_ >= ntk_) {
      if (cond()) {
        wcol_ = lineend;
        return;
      }
      nextline(contprompt);
      split(input::cmdline.line);
      tnext_ = 0;
    }
    const hxint t = tnext_++;
    wcol_ = tstart_[t];
    const char* s = text_ + tstart_[t] - 1;
    hxint n = tlen_[t];
    if (n < 0) {  // a single "=", "|" or "&"
      w_[0] = w_[1] = s[0];
      wlen_ = 2;
      return;
    }
    if (s[0] == '%') {
      if (percentarray(s, n) <= 0) {
        wparam_ = true;
        ++s;
        --n;
      }
    }
    wlen_ = std::min<hxint>(n, 24);
    std::memcpy(w_, s, static_cast<std::size_t>(wlen_));
  }

  bool blank() const { return wlen_ == 0 && !wparam_; }

  // The word equals s, compared on the scanner's word width.
  bool is(std::string_view s) const {
    if (wparam_ || s.size() > static_cast<std::size_t>(width_)) return false;
    for (hxint c = 0; c < width_; ++c)
      if (w_[c] != (static_cast<std::size_t>(c) < s.size() ? s[c] : ' ')) return false;
    return true;
  }
  bool isnamed(std::string_view s) const {
    if (s.size() > static_cast<std::size_t>(width_)) return false;
    for (hxint c = 0; c < width_; ++c)
      if (w_[c] != (static_cast<std::size_t>(c) < s.size() ? s[c] : ' ')) return false;
    return true;
  }

  void error(hxint e) {
    err_ = e;
    done_ = true;
    step_ = 9;
  }

  bool push(hxint r) {
    if (sp_ >= exprmaxlevels) {
      error(experr_limit);
      return false;
    }
    lv_[++sp_].ret = r;
    return true;
  }
  // Pushes the word in hand (or the text op) as a pending operator.
  bool pushop(hxint r, std::string_view op = {}) {
    if (!push(r)) return false;
    if (op.empty()) {
      std::memcpy(lv_[sp_].op, w_, 16);
    } else {
      std::memset(lv_[sp_].op, ' ', 16);
      std::memcpy(lv_[sp_].op, op.data(), op.size());
    }
    return true;
  }
  void remove() {
    std::memcpy(lastop_, lv_[sp_].op, 16);
    step_ = lv_[sp_].ret;
    --sp_;
  }
  void reduce() {
    if (sp_ > 0)
      remove();
    else
      complete();
  }

  // Appends an entry that takes pops values from the evaluation stack and
  // leaves one (or none, for pops < 0: a number).
  void emit(const char* name16, double value, hxint pops) {
    if (tok_.ntok >= cmdmaxtokens) {
      error(experr_limit);
      return;
    }
    std::memcpy(tok_.tname[tok_.ntok], name16, 16);
    tok_.tvalue[tok_.ntok] = value;
    ++tok_.ntok;
    depthval_ += pops < 0 ? 1 : 1 - pops;
    maxval_ = std::max(maxval_, depthval_);
  }
  void emitnum(double v) {
    char b[16];
    std::memset(b, ' ', 16);
    emit(b, v, -1);
  }
  void emittext(std::string_view s, double v, hxint pops) {
    char b[16];
    std::memset(b, ' ', 16);
    std::memcpy(b, s.data(), std::min<std::size_t>(s.size(), 16));
    emit(b, v, pops);
  }

  // The end of the expression (a reduce with no level left).
  void complete() {
    done_ = true;
    if (is(")"))
      err_ = experr_paren;
    else if (!blank() && !(mode_ == Mode::expr && is("]")))
      err_ = experr_operator;
    else if (depth_ != 0)
      err_ = experr_paren;
    else if (maxval_ > exprmaxstack)
      err_ = experr_limit;
  }

  bool isoperatorword() const {
    static constexpr std::string_view ar[6] = {"+", "-", "*", "/", "**", "^"};
    static constexpr std::string_view co[11] = {">",  "<",  "!=", "<=", ">=", "==",
                                                "ev", "xo", "!",  "||", "&&"};
    for (auto s : ar)
      if (is(s)) return true;
    if (cond())
      for (auto s : co)
        if (is(s)) return true;
    return false;
  }

  void pending(Fnkind kind, hxint nargs, hxint need) {
    Level& l = lv_[sp_ + 1];
    std::memcpy(l.fn, w_, 16);
    l.kind = kind;
    l.nargs = nargs;
    l.need = need;
  }

  // Step 3.
  void operand() {
    // 1. In a bracketed expression a parameter is never a function word or array.
    const bool skipwords = mode_ == Mode::expr && wparam_;
    if (!skipwords) {
      // 2. a function word
      for (auto f : cmdfuncs) {
        if (!isnamed(f)) continue;
        const bool rn = f == "rand" || f == "norm";
        if (rn) {
          if (tnext_ < ntk_) {
            pending(Fnkind::word, 1, 0);
            step_ = 10;
            nextword();
          } else {
            pending(Fnkind::word, 0, 0);
            step_ = 8;
          }
          return;
        }
        if ((f == "x" || f == "y" || f == "z") && runmode.partphasecode == 0) {
          error(experr_symbol);
          return;
        }
        pending(Fnkind::word, 1, 0);
        step_ = 3;
        nextword();
        return;
      }
      // 3. an array
      if (!wparam_ && w_[0] == '%') {
        pending(Fnkind::array, 1, 0);
        step_ = 3;
        nextword();
        return;
      }
    }
    // 4. a user-defined function
    if (!blank()) {
      hxint nargs = 0;
      if (fnlookup(w_, nargs) > 0) {
        pending(Fnkind::user, 1, nargs);
        step_ = 3;
        nextword();
        return;
      }
    }
    // 5. the end of the text
    if (blank()) {
      error(experr_operand);
      return;
    }
    // 6. a parenthesis
    if (is("(")) {
      ++depth_;
      if (!push(8)) return;
      step_ = cond() ? 22 : 1;
      nextword();
      return;
    }
    // 7. a parameter's value at the time of the scan
    if (wparam_) {
      char name[16];
      std::memcpy(name, w_, 16);
      double r = 0.0;
      hxint iv = 0, code = 0;
      paramlookup(name, r, iv, code);
      emitnum(r);
      step_ = 8;
      return;
    }
    // 8. no number
    if (numclass(w_, wlen_) < 2) {
      if (isoperatorword() || (mode_ == Mode::expr && exprdelim(w_[0])))
        error(experr_operand);
      else
        error(experr_symbol);
      return;
    }
    // 9. a number
    double r = 0.0;
    hxint iv = 0, status = 0;
    tokennum(w_, wlen_, 1, r, iv, status);
    if (status != 0) err_ = experr_operation;
    emitnum(r);
    step_ = 8;
  }

  // Step 8.
  void endoperand() {
    Level& above = lv_[sp_ + 1];
    if (is(",")) {
      ++sp_;
      ++lv_[sp_].nargs;
      lv_[sp_].ret = 8;
      step_ = 1;
      nextword();
      return;
    }
    if (above.kind != Fnkind::none) {
      const hxint n = above.nargs;
      const std::string_view fn(above.fn, 16);
      auto named = [&](std::string_view s) {
        return fn.substr(0, s.size()) == s &&
               fn.find_first_not_of(' ', s.size()) == std::string_view::npos;
      };
      bool ok = false;
      if (above.kind == Fnkind::word && named("norm")) {
        ok = n <= 3;
        if (ok) emittext(std::string("norm") + static_cast<char>('0' + n), 0.0, n);
      } else if (above.kind == Fnkind::word && named("rand")) {
        ok = n <= 2;
        if (ok) emittext(std::string("rand") + static_cast<char>('0' + n), 0.0, n);
      } else if (above.kind == Fnkind::word &&
                 (named("mod") || named("sign") || named("atan2"))) {
        ok = n == 2;
        if (ok) emit(above.fn, 0.0, 2);
      } else if (above.kind == Fnkind::word && (named("x") || named("y") || named("z"))) {
        ok = n == 3;
        if (ok) emit(above.fn, 0.0, 3);
      } else if (above.kind == Fnkind::word && (named("max") || named("min"))) {
        ok = n >= 2;
        if (ok) emit(above.fn, static_cast<double>(n), n);
      } else if (above.kind == Fnkind::array) {
        ok = n >= 1;
        if (ok) emit(above.fn, static_cast<double>(n), n);
      } else if (above.kind == Fnkind::user) {
        ok = n == above.need;
        if (ok) emit(above.fn, 0.0, n);
      } else {
        ok = n == 1;
        if (ok) emit(above.fn, 0.0, 1);
      }
      if (!ok) {
        error(experr_args);
        return;
      }
      if (done_) return;
      std::memset(above.fn, ' ', 16);
      above.kind = Fnkind::none;
      above.nargs = 0;
    } else if (mode_ == Mode::expr && is("]")) {
      error(experr_paren);
      return;
    }
    if (is(")")) {
      --depth_;
      if (depth_ < 0) {
        error(experr_paren);
        return;
      }
    }
    if (sp_ > 0) {
      remove();
      nextword();
    } else {
      complete();
    }
  }

  void machine() {
    while (!done_) {
      switch (step_) {
        case 1:
          if (is("-") || is("+")) {
            const double s = is("-") ? -1.0 : 1.0;
            emitnum(s);
            if (done_ || !pushop(5, "*")) break;
            step_ = 2;
            nextword();
          } else {
            if (push(4) && push(6) && push(11)) step_ = 3;
          }
          break;
        case 2:
          if (push(6) && push(11)) step_ = 3;
          break;
        case 3:
          operand();
          break;
        case 4:
          if (is("+") || is("-")) {
            if (!pushop(5)) break;
            step_ = 2;
            nextword();
          } else {
            reduce();
          }
          break;
        case 5:
        case 7:
        case 12:
        case 15:
        case 18:
          emit(lastop_, 0.0, 2);
          step_ = step_ == 5 ? 4 : step_ == 7 ? 6 : step_ == 12 ? 11 : step_ == 15 ? 14 : 17;
          break;
        case 6:
          if (is("*") || is("/")) {
            if (!pushop(7)) break;
            step_ = 13;
            nextword();
          } else {
            reduce();
          }
          break;
        case 8:
          endoperand();
          break;
        case 10:
          if (is("(")) {
            lv_[sp_ + 1].nargs = 1;
            step_ = 3;
          } else {
            const bool norm = std::memcmp(lv_[sp_ + 1].fn, "norm", 4) == 0;
            emittext(norm ? "norm0" : "rand0", 0.0, 0);
            if (done_) break;
            std::memset(lv_[sp_ + 1].fn, ' ', 16);
            lv_[sp_ + 1].kind = Fnkind::none;
            reduce();
          }
          break;
        case 11:
          if (is("**") || is("^")) {
            if (!pushop(12)) break;
            step_ = 3;
            nextword();
          } else {
            reduce();
          }
          break;
        case 13:
          if (push(11)) step_ = 3;
          break;
        case 14:
          if (is(">") || is("<") || is("!=") || is("<=") || is(">=") || is("==")) {
            if (!pushop(15)) break;
            step_ = 1;
            nextword();
          } else {
            reduce();
          }
          break;
        case 16:
          if (is("!")) {
            if (!pushop(23)) break;
            step_ = 16;
            nextword();
          } else {
            if (push(14)) step_ = 1;
          }
          break;
        case 17:
          if (is("||") || is("&&") || is("ev") || is("xo")) {
            if (!pushop(18)) break;
            step_ = 16;
            nextword();
          } else {
            reduce();
          }
          break;
        case 20:
          reduce();
          break;
        case 22:
          if (push(20) && push(17)) step_ = 16;
          break;
        case 23:
          emit(lastop_, 0.0, 1);
          if (!done_) reduce();
          break;
        default:
          done_ = true;
          break;
      }
    }
  }
};

}  // namespace

void cmdexprscan(Cmdtokens& tok, hxint& err, hxint startcol, hxint& endcol) {
  endcol = -1;
  Scanner s(Mode::expr, tok, err);
  endcol = s.runexpr(startcol);
}

void restexprscan(Cmdtokens& tok, hxint& err, hxint& errcol) {
  Cmdline& c = input::cmdline;
  const hxint at = std::min<hxint>(c.pos, linelen);
  // The line is put back afterwards as it was, so that the journal keeps it
  // as typed.
  char keep[linelen];
  std::memcpy(keep, c.line, sizeof keep);
  // When the expression reaches the last column, the "]" has no column of
  // its own: the expression moves one column to the left for the scan (over
  // the separator, the "[" over the last letter of the command word), and
  // the columns of the scan are one less than the line's.
  hxint open = at;
  hxint shift = 0;
  if (c.line[linelen - 1] != ' ' && at >= 2) {
    std::memmove(c.line + at - 1, c.line + at, static_cast<std::size_t>(linelen - at));
    open = at - 1;
    shift = 1;
  }
  c.line[open - 1] = '[';
  c.line[linelen - 1] = ']';
  cmdexprscan(tok, err, open, errcol);
  std::memcpy(c.line, keep, sizeof keep);
  if (errcol >= 1) errcol += shift;
  c.pos = lineend;
}

void condscan(Cmdtokens& tok, hxint& err, hxint startcol, hxint endcol) {
  Scanner s(Mode::cond, tok, err);
  s.runcond(startcol, endcol);
}

void condscan16(Cmdtokens& tok, hxint& err, hxint startcol, hxint endcol) {
  Scanner s(Mode::cond16, tok, err);
  s.runcond(startcol, endcol);
}

}  // namespace hx
