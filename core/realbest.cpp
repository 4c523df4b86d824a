// The best form of a real in a deck's field: see realbest.h.
//
// Both candidate forms come from std::to_chars at a precision, which rounds
// the exact binary value to nearest; the one that reads back nearer the value
// wins, the fixed form on a tie (it is the one a reader of the deck expects).
#include "core/realbest.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/realguard.h"

namespace hx {

namespace {

constexpr int maxwidth = 40;

// Drops the trailing zeros of the decimals of s[0, n) (the digits after its
// point, up to end), keeping one after the point where it fits in w; the
// text after the decimals (an exponent) is moved up. Returns the length.
int trimzeros(char* s, int n, int end, int w) {
  const char* dot = static_cast<const char*>(std::memchr(s, '.', static_cast<std::size_t>(end)));
  if (dot == nullptr) return n;
  const int point = static_cast<int>(dot - s);
  int last = end;
  while (last > point + 1 && s[last - 1] == '0') --last;
  // "3." becomes "3.0" again where the column is there.
  if (last == point + 1 && end > point + 1 && n - (end - last) + 1 <= w) ++last;
  std::memmove(s + last, s + end, static_cast<std::size_t>(n - end));
  return n - (end - last);
}

// The fixed form: as many decimals as w columns leave (decimals, the count
// before trailing zeros are dropped), no zero before the point; 0 where it
// does not fit.
int fixedform(char* out, int w, double b, bool neg, int& decimals) {
  const int intdigits = b >= 1.0 ? static_cast<int>(std::floor(std::log10(b))) + 1 : 0;
  for (int d = w - (neg ? 1 : 0) - intdigits - 1, tries = 0; d >= 0 && tries < 3; --d, ++tries) {
    decimals = d;
    char buf[maxwidth + 40];
    const auto r = std::to_chars(buf, buf + sizeof buf, b, std::chars_format::fixed, d);
    if (r.ec != std::errc()) return 0;
    int n = static_cast<int>(r.ptr - buf);
    if (d == 0) buf[n++] = '.';
    const char* s = buf;
    if (n >= 2 && buf[0] == '0' && buf[1] == '.') ++s, --n;  // ".00123"
    if (n + (neg ? 1 : 0) > w) continue;  // rounding carried into another digit
    char* p = out;
    if (neg) *p++ = '-';
    std::memcpy(p, s, static_cast<std::size_t>(n));
    const int len = static_cast<int>(p - out) + n;
    return trimzeros(out, len, len, w);
  }
  return 0;
}

// The columns of the power e's text: its letter and a minus (letter), or
// its sign alone (noletter), then its digits.
int powerlength(int e, Realform form) {
  const int a = e < 0 ? -e : e;
  const int digits = a < 10 ? 1 : a < 100 ? 2 : 3;
  return digits + (form == Realform::letter ? (e < 0 ? 2 : 1) : 1);
}

// |value of text - v| scaled by v's binary power, HUGE_VAL where the text
// is no number.
double errorof(const char* text, int n, double v);

// The figures of b rounded to k (1 to 17) into digits, and the power of
// ten of the first (x); their count, 0 where none comes.
int figuresof(double b, int k, char* digits, int& x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, b, std::chars_format::scientific, k - 1);
  if (r.ec != std::errc()) return 0;
  const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<std::size_t>(r.ptr - buf)));
  if (e == nullptr) return 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, x);
  int nd = 0;
  for (const char* c = buf; c < e; ++c)
    if (*c != '.') digits[nd++] = *c;
  return nd;
}

// The exponent form of nd figures, the point after q of them (0 to nd) and
// the power p, at out (room for w characters); trailing zeros of its
// decimals dropped. Its length.
int placed(char* out, int w, bool neg, Realform form, const char* digits, int nd, int q, int p) {
  char* o = out;
  if (neg) *o++ = '-';
  std::memcpy(o, digits, static_cast<std::size_t>(q));
  o += q;
  *o++ = '.';
  std::memcpy(o, digits + q, static_cast<std::size_t>(nd - q));
  o += nd - q;
  const int end = static_cast<int>(o - out);
  if (form == Realform::letter) *o++ = 'E';
  if (p < 0 || form == Realform::noletter) *o++ = p < 0 ? '-' : '+';
  o = std::to_chars(o, out + w, p < 0 ? -p : p).ptr;
  return trimzeros(out, static_cast<int>(o - out), end, w);
}

// The exponent form of the most figures: for each length of the power's
// text, the shortest first, the figures the columns then leave, and a power
// of that length that puts the point among them: "d.ddd" where the value's
// own power is of that length, else the point moved (".54205-9" for
// 5.4204641e-10 beside "5.42-10", "20568.+7" for 2.0567891e11 beside
// "2.057+11": the least such power, the point after every figure where it
// moves right), unless the value's own power holds it as nearly (the
// figures the move gains all zeros: "2.0+11" stays). 0 where not even one
// figure fits.
int exponentform(char* out, int w, double b, bool neg, Realform form) {
  const int room = w - (neg ? 1 : 0) - 1;  // the figures' columns: one is the point's
  char digits[20];
  for (int len = 2; len <= 5; ++len) {
    const int k = std::min(room - len, 17);
    if (k < 1) return 0;
    int x = 0;
    const int nd = figuresof(b, k, digits, x);
    if (nd == 0) return 0;
    if (powerlength(x, form) == len) return placed(out, w, neg, form, digits, nd, 1, x);
    int power = INT_MAX;
    for (int p = x + 1 - k; p <= x + 1 && power == INT_MAX; ++p)
      if (powerlength(p, form) == len) power = p;
    if (power == INT_MAX) continue;
    const int n = placed(out, w, neg, form, digits, nd, x - power + 1, power);
    // The value's own power, at the figures its longer text leaves.
    const int kown = std::min(room - powerlength(x, form), 17);
    char own[maxwidth + 2], owndigits[20];
    int xown = 0;
    const int ndown = kown >= 1 ? figuresof(b, kown, owndigits, xown) : 0;
    if (ndown == 0 || powerlength(xown, form) + ndown + 1 + (neg ? 1 : 0) > w) return n;
    const int m = placed(own, w, neg, form, owndigits, ndown, 1, xown);
    const double v = neg ? -b : b;
    if (errorof(own, m, v) > errorof(out, n, v)) return n;
    std::memcpy(out, own, static_cast<std::size_t>(m));
    return m;
  }
  return 0;
}

// The power of ten of the last figure but zero a real's text writes
// ("1234.57" -2, "1.2346+7" 3, " 2.5E-06" -7, "885916.0" 0, "0.100E+02"
// and "10.0" 1); INT_MAX where it holds none.
int lastplace(const char* text, int n) {
  int k = 0, power = 0, digits = 0, point = -1, last = -1;  // last: the index among the digits
  while (k < n && text[k] == ' ') ++k;
  if (k < n && (text[k] == '-' || text[k] == '+')) ++k;
  for (; k < n; ++k) {
    const char c = text[k];
    if (c >= '0' && c <= '9') {
      if (c != '0') last = digits;
      ++digits;
    } else if (c == '.' && point < 0) {
      point = digits;
    } else {
      break;
    }
  }
  if (last < 0) return INT_MAX;
  if (point < 0) point = digits;
  if (k < n && (text[k] == 'E' || text[k] == 'e' || text[k] == 'D' || text[k] == 'd')) ++k;
  if (k < n) {
    const bool minus = text[k] == '-';
    if (text[k] == '-' || text[k] == '+') ++k;
    for (; k < n && text[k] >= '0' && text[k] <= '9'; ++k) power = power * 10 + (text[k] - '0');
    if (minus) power = -power;
  }
  return power + point - 1 - last;
}

// A power without its letter ("1.235-300") is no number to a reader of
// the letter form: such a field takes the best form whatever it held.
bool letterless(const char* field, int w, Realform form) {
  bool none = false;
  for (int q = 1; q < w && form == Realform::letter; ++q)
    none = none || ((field[q] == '-' || field[q] == '+') && field[q - 1] >= '0' && field[q - 1] <= '9');
  return none;
}

// The best form of n characters in place of a formatter's field: right-
// aligned, or left-aligned where the formatter's text began in the first
// column and left room after it.
void placebest(char* field, int w, const char* best, int n) {
  const bool left = field[0] != ' ' && field[w - 1] == ' ';
  std::memset(field, ' ', static_cast<std::size_t>(w));
  std::memcpy(left ? field : field + (w - n), best, static_cast<std::size_t>(n));
}

// The error of the text, |r - v|, scaled by v's binary power to about |v|
// = 1: the difference of two values near 1e-300 lies among the denormal
// numbers, which the run flushes to zero (the error of every text would
// be 0), and the scaling is exact.
double errorof(const char* text, int n, double v) {
  const double r = fieldvalue(std::string_view(text, static_cast<std::size_t>(n)));
  if (std::isnan(r)) return HUGE_VAL;
  int e = 0;
  std::frexp(v, &e);
  return std::fabs(std::ldexp(r, -e) - std::ldexp(v, -e));
}

}  // namespace

double fieldvalue(std::string_view text) {
  std::size_t a = 0, z = text.size();
  while (a < z && text[a] == ' ') ++a;
  while (z > a && text[z - 1] == ' ') --z;
  if (a == z || z - a > 64) return std::nan("");
  char buf[72];
  std::size_t n = 0;
  for (std::size_t k = a; k < z; ++k) {
    char c = text[k];
    if (c == 'D' || c == 'd') c = 'E';
    // A sign after a digit or the point begins the power: its letter is put back.
    if ((c == '+' || c == '-') && n > 0 && ((buf[n - 1] >= '0' && buf[n - 1] <= '9') || buf[n - 1] == '.'))
      buf[n++] = 'E';
    buf[n++] = c;
  }
  buf[n] = '\0';
  char* end = nullptr;
  const double r = std::strtod(buf, &end);
  if (end != buf + n || end == buf) return std::nan("");
  return r;
}

int realbest(char* text, int w, double v, Realform form) {
  if (w < 1 || w > maxwidth || !std::isfinite(v)) return 0;
  if (v == 0.0) {
    static constexpr char zero[] = "0.0";
    const int n = w >= 3 ? 3 : w >= 2 ? 2 : 0;
    std::memcpy(text, zero, static_cast<std::size_t>(n));
    return n;
  }
  const bool neg = v < 0;
  const double b = std::fabs(v);
  char f[maxwidth + 2], e[maxwidth + 2];
  int decimals = 0;
  const int nf = fixedform(f, w, b, neg, decimals);
  // The exponent form's last figure lies at 10^(x - p + 1) at the finest (x
  // the power of ten, here at most one low: that of the binary power below
  // b; p the most figures its columns leave with a one-digit power). Where the fixed
  // form's last figure is no coarser, each text the exponent form can write
  // is one the fixed form's could, which therefore lies at least as near:
  // it is the best, and nothing need be read back (the path of node
  // coordinates, a value of an axis at a time).
  if (nf > 0) {
    int e2 = 0;
    std::frexp(b, &e2);  // 2^(e2 - 1) <= b
    const int xlow = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398119 - 1e-9));
    const int most = std::min(17, w - (neg ? 1 : 0) - 1 - 2);
    if (most < 1 || -decimals <= xlow - most + 1) {
      std::memcpy(text, f, static_cast<std::size_t>(nf));
      return nf;
    }
  }
  const int ne = exponentform(e, w, b, neg, form);
  const double ef = nf > 0 ? errorof(f, nf, v) : HUGE_VAL;
  const double ee = ne > 0 ? errorof(e, ne, v) : HUGE_VAL;
  if (nf == 0 && ne == 0) return 0;
  const bool fixed = nf > 0 && ef <= ee;
  std::memcpy(text, fixed ? f : e, static_cast<std::size_t>(fixed ? nf : ne));
  return fixed ? nf : ne;
}

double keepfigures(char* field, int w, double v, Realform form) {
  if (w < 1 || w > maxwidth || !std::isfinite(v)) return 1.0;
  int e = 0;
  const double av = std::fabs(std::frexp(v, &e));  // |v| at the scale of errorof's errors
  auto relative = [&](double err) { return av > 0.0 ? std::min(1.0, err / av) : (err == 0.0 ? 0.0 : 1.0); };
  const double given = letterless(field, w, form) ? HUGE_VAL : errorof(field, w, v);
  if (given == 0.0) return 0.0;
  char best[maxwidth + 2];
  const int n = realbest(best, w, v, form);
  const double err = n > 0 ? errorof(best, n, v) : HUGE_VAL;
  if (given <= err) return relative(given);
  placebest(field, w, best, n);
  return relative(err);
}

double keepfinest(char* field, int w, double v, Realform form) {
  if (w < 1 || w > maxwidth || !std::isfinite(v)) return 1.0;
  if (v == 0.0) return 0.0;
  char best[maxwidth + 2];
  const int n = realbest(best, w, v, form);
  if (n == 0) return 1.0;
  const int given = letterless(field, w, form) ? INT_MAX : lastplace(field, w), place = lastplace(best, n);
  const int kept = given <= place ? given : place;
  if (given > place) placebest(field, w, best, n);
  // Half a unit of the last figure, and the double a reader rounds it to.
  static constexpr double halves[] = {5e-21, 5e-20, 5e-19, 5e-18, 5e-17, 5e-16, 5e-15, 5e-14, 5e-13,
                                      5e-12, 5e-11, 5e-10, 5e-9,  5e-8,  5e-7,  5e-6,  5e-5,  5e-4,
                                      5e-3,  5e-2,  0.5,   5.0,   5e1,   5e2,   5e3,   5e4,   5e5,
                                      5e6,   5e7,   5e8,   5e9,   5e10,  5e11,  5e12,  5e13,  5e14,
                                      5e15,  5e16,  5e17,  5e18,  5e19,  5e20};
  const double half = kept >= -20 && kept <= 21 ? halves[kept + 20] : 0.5 * std::pow(10.0, kept);
  return std::min(1.0, half / std::fabs(v) + 0x1p-52);
}

std::string realall(double v) {
  if (!std::isfinite(v)) {
    (void)realrefuse(v, "a real field of every figure");
    return {};
  }
  if (v == 0.0) return "0.0";
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string s(buf, r.ptr);
  const auto e = s.find('e');
  const int x = std::stoi(s.substr(e + 1));
  std::string m = s.substr(0, e);
  // The same digits in the fixed form: as many decimals as the last of them needs.
  const int digits = static_cast<int>(m.size()) - (v < 0 ? 1 : 0) - (m.find('.') == std::string::npos ? 0 : 1);
  if (m.find('.') == std::string::npos) m += ".0";
  std::string sci = m + "E" + s.substr(e + 1);
  const int decimals = std::max(1, digits - 1 - x);
  if (x < -20 || x > 20) return sci;
  const auto f = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string fixed(buf, f.ptr);
  return fixed.size() <= sci.size() ? fixed : sci;
}

std::string keepall(std::string_view given, double v) {
  if (fieldvalue(given) == v) return std::string(given);
  return realall(v);
}

}  // namespace hx
