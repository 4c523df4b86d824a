// The pieces of a rebuilt command text: see cmdwrite.h.
#include "gui/dialogues/cmdwrite.h"

#include <cstdio>
#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formula.h"
#include "input/userfunc.h"
#include "part/histtext.h"

namespace hx {

namespace {

// Drops blanks anywhere in the field, not just the padding at its ends. The bound n matters as
// much as the terminator, since a full field may carry no terminating zero.
void unblanked(std::string& t, const char* field, std::size_t n) {
  for (std::size_t c = 0; c < n && field[c] != '\0'; ++c)
    if (field[c] != ' ') t += field[c];
}

// One operand of the expression stack: its text and whether it is the
// result of an operator (put in parentheses as another operator's operand).
struct Operand {
  std::string text;
  bool compound = false;
};

// The printed name and operand count of a token code; false for a code
// without a text.
bool tokenform(std::int64_t code, double value, std::string& name, hxint& operands) {
  // A negative code names a function by its table number, -code; the other codes index exprops.
  // The value is used only for max and min, where it carries the operand count, so a negative
  // count there makes the last line return false.
  if (code < 0) {
    char n[8];
    fnname(-code, n);
    name.clear();
    unblanked(name, n, 8);
    operands = fntabword(-code);
    return !name.empty() && operands >= 0;
  }
  if (code < op_x || code > op_pramp) return false;
  name = std::string(exprops[code - 1]);
  if (code >= op_norm3 && code <= op_rand0) name.pop_back();  // "norm3" is written "norm"
  // The tests are ordered: each upper bound relies on the earlier branches having taken the lower
  // codes. In the last two ranges the count is the distance to the end of the range, so op_norm0
  // takes no operand and the code two below it takes two.
  if (code <= op_t3 || code >= op_u) operands = 0;
  else if (code <= op_sign || code == op_atan2) operands = 2;
  else if (code == op_max || code == op_min) operands = nintr(value);
  else if (code <= op_nint) operands = 1;
  else if (code <= op_norm0) operands = op_norm0 - code;
  else operands = op_rand0 - code;
  return operands >= 0;
}

}  // namespace

void cmdkey(std::string& t, std::string_view word, hxint form) {
  // Replaces t, whereas the other writers append, so the keyword has to come first.
  t.assign(word);
  if (form == 2) t += 'i';
}

void cmdword(std::string& t, std::string_view text) {
  t += ' ';
  t += text;
}

void cmdint(std::string& t, hxint v) {
  char f[32];
  // The width is a minimum, so a longer number makes the text longer than 10 instead of being cut.
  // 12345678901 gives 11 characters and is written as asterisks.
  std::snprintf(f, sizeof f, "%10lld", static_cast<long long>(v));
  t += ' ';
  if (std::string_view(f).size() > 10) t += "**********";
  else unblanked(t, f, 10);
}

void cmdints(std::string& t, const std::int64_t* values, hxint n) {
  for (hxint e = 0; e < n; ++e) cmdint(t, values[e]);
}

void cmdreal(std::string& t, double v) {
  char f[13] = {};
  realfmt12(f, v);
  t += ' ';
  unblanked(t, f, 12);
}

void cmdreals(std::string& t, const double* values, hxint n) {
  for (hxint e = 0; e < n; ++e) cmdreal(t, values[e]);
}

void cmdregion(std::string& t, const Cmdregion& r) {
  if (r.form == 1) {
    cmdints(t, r.box, 6);
  } else if (r.form == 2) {
    // An empty list still writes its ";", which keeps the three lists apart: {1,2}, {} and {5}
    // give " 1 2 ; ; 5 ;".
    for (const std::vector<hxint>& l : r.lists) {
      cmdints(t, l.data(), static_cast<hxint>(l.size()));
      cmdword(t, ";");
    }
  }
}

bool cmdexpr(std::string& t, const std::int64_t* codes, const double* values, hxint n) {
  if (n <= 0) {
    t += ' ';
    return true;
  }
  // Each token takes its operands off the end of the stack and pushes one text back. The postfix a
  // b + c * first gives the compound a+b, then (a+b)*c. No precedence is consulted, so a b * c +
  // becomes (a*b)+c.
  std::vector<Operand> stack;
  for (hxint e = 0; e < n; ++e) {
    const std::int64_t code = codes[e];
    if (code == op_number) {
      std::string v;
      cmdreal(v, values[e]);
      // cmdreal puts a blank before the number; substr(1) takes it off again.
      stack.push_back({v.substr(1), false});
    } else {
      std::string name;
      hxint m = 0;
      if (!tokenform(code, values[e], name, m)) return false;
      // Must come before the iterator arithmetic below, which would otherwise step in front of the
      // stack's first entry.
      if (m > static_cast<hxint>(stack.size())) return false;
      const auto first = stack.end() - m;
      Operand r;
      if (code >= op_add && code <= op_caret) {
        const Operand& a = first[0];
        const Operand& b = first[1];
        auto side = [](const Operand& o) { return o.compound ? "(" + o.text + ")" : o.text; };
        r = {side(a) + name + side(b), true};
      } else {
        r.text = name + "(";
        for (auto o = first; o != stack.end(); ++o) r.text += (o == first ? "" : ",") + o->text;
        r.text += ")";
        // Drops the "()" for variables only. The test against op_x keeps negative function codes
        // out, so a function without operands keeps its parentheses.
        if (code >= op_x && (code <= op_t3 || code >= op_u)) r.text = name;  // a variable
      }
      // The operands are erased only after r is complete, because a, b and o refer to entries of
      // the stack.
      stack.erase(first, stack.end());
      stack.push_back(std::move(r));
    }
    if (static_cast<hxint>(stack.size()) > cmdexprstack) return false;
  }
  if (stack.size() != 1) return false;
  cmdword(t, stack.back().text);
  return true;
}

bool cmdexprat(std::string& t, hxint n, hxint start) {
  if (n <= 0) return cmdexpr(t, nullptr, nullptr, n);
  // The last element read is start + 2 * n. With n 3 and start 10 the codes are at 11 to 13 and
  // the values at 14 to 16.
  if (start < 0 || start + 2 * n > walen(wa::expressions)) return false;
  std::vector<std::int64_t> codes(static_cast<std::size_t>(n));
  std::vector<double> values(static_cast<std::size_t>(n));
  for (hxint e = 0; e < n; ++e) {
    codes[static_cast<std::size_t>(e)] = waint(wa::expressions, start + 1 + e);
    values[static_cast<std::size_t>(e)] = wareal(wa::expressions, start + n + 1 + e);
  }
  return cmdexpr(t, codes.data(), values.data(), n);
}

bool cmdtext(std::string& t, hxint start) {
  if (start < 0) {
    cmdword(t, ";");
    return true;
  }
  if (start < 1 || start > walen(wa::expressions)) return false;
  const hxint len = waint(wa::expressions, start);
  // The length is at start and the characters follow, eight to an element, rounded up. A text of 9
  // characters at start 5 takes elements 6 and 7.
  if (len < 0 || start + (len + 7) / 8 > walen(wa::expressions)) return false;
  cmdword(t, storedtext(start + 1, len));
  return true;
}

}  // namespace hx
