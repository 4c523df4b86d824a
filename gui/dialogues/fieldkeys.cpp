// The number checker, the expression checker and the function-name reader
// of dialogue entries, key by key; a refused key leaves every state as it
// was.
#include "gui/dialogues/fieldkeys.h"

#include <algorithm>
#include <string_view>

namespace hx {

namespace {

// The carriage return typed to end a number; numcomplete also uses it as a probe.
constexpr int cr = 13;

// The code tells how many arguments may follow, and comma() and close() rewrite or test it: 1
// takes one more, 2 still needs a comma, 10 takes one or two arguments, 20 needs at least two and
// becomes 3 once it has them.
struct Fn {
  std::string_view name;
  hxint code;
};
constexpr Fn fntable[] = {
    {"abs", 1},  {"acos", 1},  {"asin", 1}, {"atan", 1}, {"cos", 1},   {"cosh", 1}, {"exp", 1},
    {"int", 1},  {"log", 1},   {"log10", 1}, {"nint", 1}, {"sin", 1},  {"sinh", 1}, {"sqrt", 1},
    {"tan", 1},  {"tanh", 1},  {"atan2", 2}, {"mod", 2},  {"sign", 2}, {"rand", 10}, {"max", 20},
    {"min", 20},
};

// Takes any int, so key codes outside the character range are simply no digits, which the library
// function of this name does not promise.
bool isdigit(int k) { return k >= '0' && k <= '9'; }

// The name's letters as a prefix of a name of the table, and as a whole one.
bool fnprefix(std::string_view s, bool& whole) {
  // An empty s is a prefix of every name, so it passes but is never whole. "log" is whole and
  // still a prefix of "log10", which is why the two answers are kept apart.
  bool any = false;
  whole = false;
  for (const Fn& f : fntable) {
    if (f.name.substr(0, s.size()) == s) any = true;
    if (f.name == s) whole = true;
  }
  return any;
}

// Returns the status codes of numfieldkey. Counters change only after store() has succeeded, so
// they stay in step with the text.
hxint numkey(Numcheck& n, int key) {
  auto store = [&](char c) -> hxint {
    // p is the position about to be filled, one more than the characters held; at 21 the twenty
    // places are used.
    if (n.p > numtextchars) return 1;  // the number text is full
    n.text.resize(static_cast<std::size_t>(n.p - 1));
    n.text += c;
    ++n.p;
    return 0;
  };
  if (key == '[' && n.p == 1) return 3;
  if (key == '%' && n.p == 1) return 4;
  if (isdigit(key)) {
    if (!n.exponent) {
      if (n.mantissa >= 15 || store(static_cast<char>(key)) != 0) return 1;
      ++n.mantissa;
      return 0;
    }
    // The exponent has at most two digits and stays at 37 or below: after "3" a "7" is taken and
    // an "8" refused, and a first digit from 4 to 9 allows no second one.
    const bool ok = n.edigits == 0 ||
                    (n.edigits == 1 && (n.efirst == '0' || n.efirst == '1' || n.efirst == '2' ||
                                        (n.efirst == '3' && key <= '7')));
    if (!ok || store(static_cast<char>(key)) != 0) return 1;
    if (n.edigits == 0) n.efirst = static_cast<char>(key);
    ++n.edigits;
    return 0;
  }
  if (key == '.') {
    if (n.point || n.exponent || store('.') != 0) return 1;
    n.point = true;
    return 0;
  }
  if (key == '+' || key == '-') {
    // A sign fits only as the first character or straight after the exponent letter, as in
    // "-1e-5".
    if (!(n.p == 1 || (n.exponent && n.p == n.epos + 1))) return 1;
    return store(static_cast<char>(key));
  }
  if (key == 'e' || key == 'E') {
    if (n.mantissa < 1 || n.exponent) return 1;
    const hxint at = n.p;
    if (store('e') != 0) return 1;
    n.exponent = true;
    n.epos = at;
    return 0;
  }
  if (key == cr) {
    // An empty number may be ended, but a lone sign or point may not, nor "1e" or "1e-" without an
    // exponent digit.
    if (n.p == 1 || (n.mantissa >= 1 && (!n.exponent || n.edigits >= 1))) return 2;
    return 1;
  }
  return 1;
}

// The number in the checker is complete: a carriage return would end it.
bool numcomplete(const Numcheck& n) {
  // Tried on a copy, so asking never disturbs the number being typed.
  Numcheck copy = n;
  return numkey(copy, cr) == 2;
}

// A state machine taking one key at a time. It keeps nothing itself: both references point into
// the caller's Fieldcheck, so a new object can be made for each key. Numbers inside an expression
// go through the same c_.num as plain ones, which is why it is reset before each number and on the
// return to number mode.
class Expr {
 public:
  explicit Expr(Fieldcheck& c) : c_(c), e_(c.expr) {}

  hxint start(int key) {
    e_ = Exprcheck{};
    e_.atstart = true;
    if (key == '[') return 0;
    if (key == '%') {
      e_.pctitem = true;
      return key_(key);
    }
    return 1;
  }
  hxint key_(int key) {
    // Once "]" is taken only a space is accepted. It finishes a one-item entry, or puts a list
    // back to number mode with an empty number.
    if (e_.closed) {
      if (key != ' ') return 1;
      if (c_.oneitem) return 3;
      c_.num = Numcheck{};
      e_.closed = false;
      c_.nummode = true;
      return 0;
    }
    switch (key) {
      case '(': return open();
      case ')': return close();
      case '+':
      case '/':
      case '^': return binary(key, true, 2);
      case '*':
        // The second "*" of a power: in "2**3" the first sets afterop to 1 and this one raises it
        // to 2, so a third "*" is refused by binary().
        if (e_.afterop == 1) {
          e_.afterop = 2;
          return 0;
        }
        return binary(key, false, 1);
      case '%':
        if (!operand()) return 1;
        e_.inparam = true;
        return 0;
      case '-': return minus();
      case ',': return comma();
      case ']': return bracket();
      default: break;
    }
    if (key == '.' || isdigit(key)) {
      if (e_.innum) return numkey(c_.num, key);
      if (operand()) {
        c_.num = Numcheck{};
        const hxint s = numkey(c_.num, key);
        if (s != 0) return 1;
        e_.innum = true;
        return 0;
      }
      // Besides letters, only these characters are passed on to a name; the digits are needed for
      // "log10" and "atan2".
      if (e_.inname) return key == '.' || key == '0' || key == '1' || key == '2' ? name(key, 1) : 1;
      return e_.inparam ? 0 : 1;
    }
    if (e_.innum) return numkey(c_.num, key);
    if (e_.inname) return name(key, 1);
    if (e_.inparam) {
      // A parameter reference takes any character not handled above. A space ends it only when the
      // item itself began with "%"; inside brackets a space is refused.
      if (key != ' ') return 0;
      if (!e_.pctitem) return 1;
      if (c_.oneitem) return 3;
      c_.num = Numcheck{};
      e_.atstart = false;
      c_.nummode = true;
      return 0;
    }
    if (canstart()) {
      if (name(key, 0) != 0) return 1;
      (void)operand();
      e_.inname = true;
      return 0;
    }
    return 1;
  }

 private:
  Fieldcheck& c_;
  Exprcheck& e_;

  bool canstart() const { return e_.atstart || e_.afteropen || e_.aftercomma || e_.afterop != 0; }
  // An operand starts: the flags that allowed it are cleared.
  bool operand() {
    if (!canstart()) return false;
    e_.atstart = e_.afteropen = e_.aftercomma = false;
    e_.afterop = 0;
    return true;
  }
  bool complete() const { return (e_.innum && numcomplete(c_.num)) || e_.inparam || e_.afterclose; }
  hxint name(int key, int mode) {
    hxint s = 0;
    fnnamekey(c_, key, mode, s);
    return s;
  }

  hxint open() {
    if (e_.inname) {
      hxint st = 0;
      const hxint code = fnargcode(c_, st);
      if (st != 0 || static_cast<hxint>(e_.fns.size()) >= fnstackmax) return 1;
      // The depth is stored as it will be after the increment below, so close() can tell this
      // bracket from a plain one.
      e_.fns.push_back(Fnopen{code, e_.depth + 1});
      e_.inname = false;
    } else if (!operand()) {
      return 1;
    }
    ++e_.depth;
    e_.afteropen = true;
    return 0;
  }
  hxint close() {
    // At the function's own depth the bracket ends its argument list; deeper, it closes a plain
    // group. In "max((1),2)" the first ")" is at depth 2 against 1 and leaves the function open.
    if (!e_.fns.empty() && e_.depth == e_.fndepth()) {
      const hxint code = e_.fncode();
      // Codes 2 and 20 still lack an argument, so "max(1)" is refused while "max(1,2)", by then 3,
      // passes.
      if ((code != 1 && code != 3 && code != 10) || !complete()) return 1;
      e_.fns.pop_back();
    } else if (e_.depth < 1 || !complete()) {
      return 1;
    }
    e_.innum = e_.inparam = false;
    e_.afterclose = true;
    --e_.depth;
    return 0;
  }
  // "+", "/", "^", "-" (offered to a number first) and "*" after an operand.
  hxint binary(int key, bool offer, hxint op) {
    if (e_.afterclose) {
      e_.afterclose = false;
    } else if (e_.inparam) {
      if (e_.pctitem) return 1;
      e_.inparam = false;
    } else if (e_.innum) {
      // The number gets the key first: in "1e-5" it takes the "-", in "1-5" it refuses and the "-"
      // becomes the operator.
      if (offer && numkey(c_.num, key) == 0) return 0;  // an exponent sign stays in the number
      if (!numcomplete(c_.num)) return 1;
      e_.innum = false;
    } else {
      return 1;
    }
    e_.afterop = op;
    return 0;
  }
  hxint minus() {
    // After an operand "-" is the operator, or an exponent's sign.
    if (e_.afterclose || e_.inparam || e_.innum) return binary('-', true, 1);
    // As in "2*-3": the minus is stored as the number's first character, so a digit or point has
    // to follow, not a name or "(".
    if (e_.afterop != 0) {  // a signed number starts
      c_.num = Numcheck{};
      (void)numkey(c_.num, '-');
      e_.innum = true;
      e_.afterop = 0;
      return 0;
    }
    if (!(e_.afteropen || e_.aftercomma || e_.atstart)) return 1;
    e_.afteropen = e_.aftercomma = e_.atstart = false;  // a leading minus
    e_.afterop = 1;
    return 0;
  }
  hxint comma() {
    if (e_.depth < 1 || !complete() || e_.fns.empty()) return 1;
    hxint& code = e_.fns.back().code;
    // "atan2" goes from 2 to 1, so a second comma is refused; "max" goes from 20 to 3 and stays
    // there for any number of commas.
    if (code == 2 || code == 10) code = 1;
    else if (code == 20 || code == 3) code = 3;
    else return 1;
    e_.innum = e_.inparam = e_.afterclose = false;
    e_.aftercomma = true;
    return 0;
  }
  hxint bracket() {
    if (!e_.fns.empty() || e_.aftercomma || e_.atstart || e_.inname || e_.afteropen || e_.afterop != 0 ||
        e_.depth != 0)
      return 1;
    if (e_.innum && !numcomplete(c_.num)) return 1;
    e_.closed = true;
    return 2;
  }
};

}  // namespace

bool dlgoneitem(hxint valuecode) { return valuecode >= -499999 && valuecode <= -250000; }

void numfieldkey(Fieldcheck& c, int key, hxint& status, int mode) {
  Numcheck& n = c.num;
  if (mode == 0) {
    n = Numcheck{};
    return;
  }
  if (mode == -1) {
    // status is read here as a position and cut to one past the text. For "12.5e-3" with status 8
    // the recount gives three mantissa digits, epos 5 and one exponent digit, "3".
    const hxint end = std::min<hxint>(status, static_cast<hxint>(n.text.size()) + 1);
    const std::string text = n.text.substr(0, static_cast<std::size_t>(std::max<hxint>(0, end - 1)));
    n = Numcheck{};
    if (end <= 1) {
      status = 1;
      return;
    }
    n.text = text;
    n.p = end;
    for (hxint q = 1; q < end; ++q) {
      const char ch = text[static_cast<std::size_t>(q - 1)];
      if (ch == '.') {
        // The characters are only counted, not checked, so the text must already be a valid
        // beginning of a number. The exponent letter is looked for in lower case because numkey
        // stores it so.
        n.point = true;
      } else if (ch == 'e') {
        n.exponent = true;
        n.epos = q;
      } else if (ch != '+' && ch != '-') {
        if (n.exponent) {
          if (n.edigits == 0) n.efirst = ch;
          ++n.edigits;
        } else {
          ++n.mantissa;
        }
      }
    }
    return;
  }
  const Numcheck saved = n;
  status = numkey(n, key);
  if (status == 1) n = saved;
}

void dlgfieldkey(Fieldcheck& c, int key, int mode, hxint& status, const std::string& text, hxint& length) {
  auto one = [&](int k, int m) {
    // A refusal can come after flags were already changed, so the whole state is saved and put
    // back; statuses 2 and 3 keep their changes.
    const Fieldcheck saved = c;
    Expr e(c);
    const hxint s = m == 0 ? e.start(k) : e.key_(k);
    if (s == 1) c = saved;
    return s;
  };
  if (length < 1) {
    status = one(key, mode);
    return;
  }
  const hxint n = std::min<hxint>(length, static_cast<hxint>(text.size()));
  status = 0;
  for (hxint k = 0; k < n; ++k) {
    // Only the first character uses the caller's mode. Characters taken before a refused one stay
    // taken.
    status = one(static_cast<unsigned char>(text[static_cast<std::size_t>(k)]), k == 0 ? mode : 1);
    if (status == 1) {
      length = k + 1;
      return;
    }
  }
}

void fnnamekey(Fieldcheck& c, int key, int mode, hxint& status) {
  Fnname& f = c.fn;
  if (key == 8) {
    if (f.letters.empty()) {
      status = -1;
      return;
    }
    f.letters.pop_back();
    (void)fnprefix(f.letters, f.whole);
    status = 0;
    return;
  }
  if (key == 0) {
    status = fnprefix(f.letters, f.whole) ? 0 : 1;
    return;
  }
  std::string next = mode == 0 ? std::string() : f.letters;
  // Five is the length of the longest names in the table.
  if (next.size() >= 5 || key < 0 || key > 127) {
    status = 1;
    return;
  }
  next += static_cast<char>(key);
  bool whole = false;
  // Each letter must keep the name possible: "at" is taken, "atn" refused with the old letters
  // kept.
  if (!fnprefix(next, whole)) {
    status = 1;
    return;
  }
  f.letters = next;
  f.whole = whole;
  status = 0;
}

hxint fnargcode(const Fieldcheck& c, hxint& status) {
  for (const Fn& f : fntable)
    if (f.name == c.fn.letters) {
      status = 0;
      return f.code;
    }
  status = 1;
  return 0;
}

}  // namespace hx
