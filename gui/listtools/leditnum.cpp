// The line-editing window's number entry: see leditnum.h.
#include "gui/listtools/leditnum.h"

#include <cstdlib>
#include <string>

namespace hx {

namespace {
// Only numentry and leditnumreset work on this automaton; leditwin.cpp keeps one of its own, so a
// reset here leaves that window's field alone.
Numentry entry;
bool isdigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

hxint Numentry::offer(char key) {
  using namespace numverdict;
  if (key == '\r' || key == '\n') {
    if (text_.empty()) return complete;
    // An empty field may end, but one begun needs a digit and, after an e, an exponent digit: "0"
    // completes, while "-", "." and "1e" are refused.
    return digits_ > 0 && (!exp_ || expdigits_ > 0) ? complete : refused;
  }
  if (key == '[') return text_.empty() ? bracket : refused;
  // The field holds the automaton's capacity at most.
  if (text_.size() >= capacity) return refused;
  if (isdigit(key)) {
    if (exp_) {
      if (expdigits_ == 0) {
        expfirst_ = key;
      } else if (expdigits_ == 1) {
        // This keeps a two-digit exponent at 37 or below: after 3 a 7 passes and an 8 does not,
        // and after 4 no second digit fits.
        if (!(expfirst_ < '3' || (expfirst_ == '3' && key <= '7'))) return refused;
      } else {
        return refused;
      }
      ++expdigits_;
    } else {
      // No zero before the first non-zero mantissa digit counts.
      const bool leading = key == '0' && sig_ == 0;
      if (!leading && sig_ == 6) return refused;
      ++digits_;
      if (!leading) ++sig_;
    }
    text_ += key;
    return accepted;
  }
  if (key == '+' || key == '-') {
    if (!text_.empty() && !(exp_ && text_.back() == 'e')) return refused;
    text_ += key;
    return accepted;
  }
  if (key == '.') {
    if (exp_ || point_) return refused;
    point_ = true;
    text_ += key;
    return accepted;
  }
  if (key == 'e' || key == 'E') {
    if (sig_ == 0 || exp_) return refused;
    exp_ = true;
    text_ += 'e';
    return accepted;
  }
  return refused;
}

// The counters can't be run backwards, so the shortened text is offered again from a clean state.
// Every beginning of an accepted text is itself accepted, so no replayed key is refused.
hxint Numentry::takeback() {
  if (text_.empty()) return numverdict::refused;
  std::string t = text_;
  t.pop_back();
  reset();
  for (char c : t) (void)offer(c);
  return numverdict::accepted;
}

void numentry(char key, hxint& verdict, hxint op) {
  if (op == 0) {
    entry.reset();
    verdict = numverdict::accepted;
  } else if (op == -1) {
    verdict = entry.takeback();
  } else {
    verdict = entry.offer(key);
  }
}

double numtext2real(const char* text, hxint length) {
  hxint i = 0;
  const auto at = [&](hxint k) { return k < length ? text[k] : '\0'; };
  bool neg = false;
  if (at(i) == '+' || at(i) == '-') neg = at(i++) == '-';
  std::string digits;  // the mantissa's significant digits
  hxint intdigits = 0;
  bool point = false, lead = true;
  for (; i < length && (isdigit(at(i)) || at(i) == '.'); ++i) {
    if (at(i) == '.') {
      point = true;
      continue;
    }
    // "0.0012" brings intdigits to -2 and digits to "12"; padded, that reads 120000e-8.
    if (lead && at(i) == '0') {
      // Leading zeros: dropped before the point, they scale after it.
      if (point) --intdigits;
      continue;
    }
    lead = false;
    if (!point) ++intdigits;
    // Further digits are cut, not rounded, yet still counted before the point: "1234567" becomes
    // 123456e1.
    if (digits.size() < 6) digits += at(i);
  }
  hxint e = 0;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    bool eneg = false;
    if (at(i) == '+' || at(i) == '-') eneg = at(i++) == '-';
    // The bound stops e at four digits, so a long exponent can't overflow it.
    for (; i < length && isdigit(at(i)) && e < 1000; ++i) e = 10 * e + (at(i) - '0');
    if (eneg) e = -e;
  }
  if (digits.empty()) return 0.0;
  while (digits.size() < 6) digits += '0';
  // The six digits as a fraction, scaled: read as one decimal, correctly rounded.
  const std::string dec = digits + "e" + std::to_string(e + intdigits - 6);
  // dec has no decimal point, so the locale's point character can't affect strtod.
  const double v = std::strtod(dec.c_str(), nullptr);
  return neg ? -v : v;
}

void leditnumreset() { entry.reset(); }

}  // namespace hx
