// Number fields of the fixed-column decks: see numfield.h.
//
// The digits come from one exact primitive, scaledround: round(b * 10^k) of
// the binary value b, computed with 128-bit integers. It covers every fixed
// form of the deck fields and the exponent forms of ordinary magnitudes; the
// rest (very large or very small values, or more than 19 digits) goes to
// std::to_chars with a precision, which rounds the same way.
#include "core/numfield.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/realguard.h"
#include "core/textfmt.h"

namespace hx {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

constexpr std::array<u64, 20> p10 = [] {
  std::array<u64, 20> a{};
  a[0] = 1;
  for (std::size_t i = 1; i < a.size(); ++i) a[i] = a[i - 1] * 10;
  return a;
}();

constexpr std::array<u64, 28> p5 = [] {
  std::array<u64, 28> a{};
  a[0] = 1;
  for (std::size_t i = 1; i < a.size(); ++i) a[i] = a[i - 1] * 5;
  return a;
}();

constexpr char pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n = round(b * 10^k), ties to even, for finite b >= 0. False when the
// result reaches 2^63 or k lies outside what 128 bits can do exactly.
bool scaledround(double b, int k, u64& n) {
  const u64 bits = std::bit_cast<u64>(b);
  const int be = static_cast<int>((bits >> 52) & 0x7ff);
  u64 m = bits & ((u64{1} << 52) - 1);
  int e = -1074;
  if (be != 0) {
    m |= u64{1} << 52;
    e = be - 1075;
  }
  if (m == 0) {
    n = 0;
    return true;
  }
  // b = m * 2^e, so b * 10^k = m * 5^k * 2^(e + k).
  u128 q = 0;
  if (k >= 0) {
    if (k >= static_cast<int>(p5.size())) return false;
    const u128 p = static_cast<u128>(m) * p5[static_cast<std::size_t>(k)];  // < 2^116
    const int s = e + k;
    if (s >= 0) {
      if (s > 63 || (p >> (63 - s)) != 0) return false;
      q = p << s;
    } else {
      const int sh = -s;
      if (sh >= 120) {
        n = 0;  // below one half
        return true;
      }
      q = p >> sh;
      const u128 rem = p - (q << sh);
      const u128 half = static_cast<u128>(1) << (sh - 1);
      if (rem > half || (rem == half && (q & 1) != 0)) ++q;
    }
  } else {
    const int j = -k;
    if (j >= static_cast<int>(p5.size())) return false;
    const int s = e - j;  // b / 10^j = m * 2^s / 5^j
    u128 num = 0;
    u128 den = 0;
    if (s >= 0) {
      if (s > 74) return false;
      num = static_cast<u128>(m) << s;
      den = p5[static_cast<std::size_t>(j)];
    } else {
      if (-s > 64) {
        n = 0;  // the denominator exceeds 2^65 > 2m: below one half
        return true;
      }
      num = m;
      den = static_cast<u128>(p5[static_cast<std::size_t>(j)]) << (-s);
    }
    q = num / den;
    const u128 rem = num - q * den;
    const u128 rest = den - rem;
    if (rem > rest || (rem == rest && (q & 1) != 0)) ++q;
  }
  if (q >= (static_cast<u128>(1) << 63)) return false;
  n = static_cast<u64>(q);
  return true;
}

// Writes n in decimal so that it ends just before end, with leading zeros up
// to at least mind digits; returns the first digit.
char* putdigits(char* end, u64 n, int mind) {
  char* p = end;
  while (n >= 100) {
    const u64 r = n % 100;
    n /= 100;
    p -= 2;
    std::memcpy(p, pairs + 2 * r, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, pairs + 2 * n, 2);
  } else if (n > 0) {
    *--p = static_cast<char>('0' + n);
  }
  while (end - p < mind) *--p = '0';
  return p;
}

void stars(char* f, int w) { std::memset(f, '*', static_cast<std::size_t>(w)); }

// Text right-justified in w characters, or w asterisks when it is longer.
void puttext(char* f, int w, std::string_view s) {
  const int n = static_cast<int>(s.size());
  if (n > w) {
    stars(f, w);
    return;
  }
  std::memset(f, ' ', static_cast<std::size_t>(w - n));
  std::memcpy(f + (w - n), s.data(), s.size());
}

std::string_view nonfinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// A value that is no number in a field of w columns: refused while a deck
// is written (the field then stars), else spelt.
[[gnu::cold]] void putnonfinite(char* f, int w, double v) {
  if (realrefuse(v, "a real field of " + std::to_string(w) + " columns")) return stars(f, w);
  puttext(f, w, nonfinite(v));
}

// The nd significant digits of b > 0 rounded, and the decimal exponent x of
// the first: b ~ 0.d1d2... * 10^(x+1). digits must hold nd characters.
void sigdigits(double b, int nd, char* digits, int& x) {
  if (nd <= 18) {
    const int d = nd - 1;
    int t = static_cast<int>(std::floor(std::log10(b)));
    u64 n = 0;
    bool ok = scaledround(b, d - t, n);
    for (int tries = 0; ok && tries < 3; ++tries) {
      if (n >= p10[static_cast<std::size_t>(nd)]) {
        ++t;
      } else if (n < p10[static_cast<std::size_t>(d)]) {
        --t;
      } else {
        putdigits(digits + nd, n, nd);
        x = t;
        return;
      }
      ok = scaledround(b, d - t, n);
    }
  }
  // d.ddd...e+xxx
  std::string buf(static_cast<std::size_t>(nd) + 16, '\0');
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), b, std::chars_format::scientific,
                               nd - 1);
  const char* p = buf.data();
  int k = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[k++] = *p;
  int ex = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, ex);
  x = ex;
}

// Trailing-zero rules of the fields. Positions are 1-based as in the deck
// descriptions.

// Removes the trailing zeros (keeping one right after the point) and moves
// the rest to the right end, when the field ends in a removable zero.
void rule_r(char* f, int w) {
  if (f[w - 1] != '0' || f[w - 2] == '.') return;
  int q = w - 1;
  while (q > 0 && f[q] == '0') --q;
  if (f[q] == '.') ++q;
  const int z = w - 1 - q;
  std::memmove(f + z, f, static_cast<std::size_t>(w - z));
  std::memset(f, ' ', static_cast<std::size_t>(z));
}

// Removes at most k trailing zeros (never the point) and right-justifies.
void rule_rk(char* f, int w, int k) {
  int z = 0;
  while (z < k && z < w && f[w - 1 - z] == '0') ++z;
  if (z == 0) return;
  std::memmove(f + z, f, static_cast<std::size_t>(w - z));
  std::memset(f, ' ', static_cast<std::size_t>(z));
}

// Blanks trailing zeros in place from position hi down to lo, never the digit
// right after the point; blanks on the way are passed over.
void rule_b(char* f, int hi, int lo) {
  for (int p = hi; p >= lo; --p) {
    const char c = f[p - 1];
    if (c == ' ') continue;
    if (c != '0' || f[p - 2] == '.') return;
    f[p - 1] = ' ';
  }
}

inline void putconst(char* f, const char* s, std::size_t w) { std::memcpy(f, s, w); }

}  // namespace

void fieldf(char* f, int w, double v, int d) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  if (!std::isfinite(v)) {
    putnonfinite(f, w, v);
    return;
  }
  const bool neg = std::signbit(v);
  const double b = std::fabs(v);
  if (d + 1 + (neg ? 1 : 0) > w) {
    stars(f, w);
    return;
  }
  char fast[24];
  std::string slow;
  const char* dig = nullptr;
  int nd = 0;
  u64 n = 0;
  if (d <= 19 && scaledround(b, d, n)) {
    char* end = fast + sizeof fast;
    dig = putdigits(end, n, d);
    nd = static_cast<int>(end - dig);
  } else {
    if (b >= std::pow(10.0, w + 1)) {  // the integer digits alone are too many
      stars(f, w);
      return;
    }
    std::string buf(static_cast<std::size_t>(w + d) + 32, '\0');
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), b, std::chars_format::fixed, d);
    for (const char* p = buf.data(); p < r.ptr; ++p)
      if (*p != '.') slow += *p;
    // An integer part of zero has no digit of its own here.
    if (static_cast<int>(slow.size()) > d && slow[0] == '0') slow.erase(0, 1);
    dig = slow.data();
    nd = static_cast<int>(slow.size());
  }
  const int intd = nd - d;
  int len = (neg ? 1 : 0) + intd + 1 + d;
  const bool lead0 = intd == 0 && len < w;
  if (lead0) ++len;
  if (len > w) {
    stars(f, w);
    return;
  }
  char* p = f;
  std::memset(p, ' ', static_cast<std::size_t>(w - len));
  p += w - len;
  if (neg) *p++ = '-';
  if (lead0) *p++ = '0';
  std::memcpy(p, dig, static_cast<std::size_t>(intd));
  p += intd;
  *p++ = '.';
  std::memcpy(p, dig + intd, static_cast<std::size_t>(d));
}

void fielde(char* f, int w, double v, int d) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  if (!std::isfinite(v)) {
    putnonfinite(f, w, v);
    return;
  }
  const bool neg = std::signbit(v);
  const double b = std::fabs(v);
  const int len = (neg ? 1 : 0) + 2 + d + 4;
  if (len > w) {
    stars(f, w);
    return;
  }
  char small[24];
  std::string big;
  char* dig = small;
  if (d + 1 > static_cast<int>(sizeof small)) {
    big.assign(static_cast<std::size_t>(d) + 1, '0');
    dig = big.data();
  }
  int x = 0;
  if (b == 0.0)
    std::memset(dig, '0', static_cast<std::size_t>(d) + 1);
  else
    sigdigits(b, d + 1, dig, x);
  char* p = f;
  std::memset(p, ' ', static_cast<std::size_t>(w - len));
  p += w - len;
  if (neg) *p++ = '-';
  *p++ = dig[0];
  *p++ = '.';
  std::memcpy(p, dig + 1, static_cast<std::size_t>(d));
  p += d;
  const int ax = x < 0 ? -x : x;
  if (ax <= 99) {
    *p++ = 'E';
    *p++ = x < 0 ? '-' : '+';
    std::memcpy(p, pairs + 2 * ax, 2);
  } else {
    *p++ = x < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + ax / 100);
    std::memcpy(p, pairs + 2 * (ax % 100), 2);
  }
}

int sigfigures(double v, int most) {
  if (v == 0.0 || !std::isfinite(v)) return 0;
  most = std::clamp(most, 1, 17);
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, most - 1);
  // The digits up to the last nonzero one before the exponent.
  int n = 0, last = 0;
  for (const char* p = buf; p < r.ptr && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    ++n;
    if (*p != '0') last = n;
  }
  return last;
}

double pow10int(hxint n) {
  // Past 10^309 the product is infinite and stays so: no need to go on.
  const hxint k = n < 0 ? (n < -400 ? 400 : -n) : (n > 400 ? 400 : n);
  double r = 1.0;
  for (hxint i = 0; i < k; ++i) r *= 10.0;
  return n < 0 ? 1.0 / r : r;
}

void expfmt5(char* f, double v) {
  if (!std::isfinite(v)) {
    (void)realrefuse(v, "a real field of 5 columns");
    stars(f, 5);
    return;
  }
  if (v == 0.0) {
    putconst(f, " 0.0 ", 5);
    return;
  }
  const bool neg = v < 0;
  const double b = std::fabs(v);
  hxint l = static_cast<hxint>(std::floor(std::log10(b)));
  if (pow10int(l) > b) --l;
  if (pow10int(l + 1) <= b) ++l;
  if (l > 999 || l < -99 || (neg && (l > 99 || l < -9))) {
    stars(f, 5);
    return;
  }
  // The smallest exponent whose text fits gives the mantissa the most digits.
  for (hxint e = l - 5; e <= l + 1; ++e) {
    const double m = std::floor(b / pow10int(e) + 0.5);
    if (m >= 1e6) continue;
    // At most a sign, six digits, the letter and a four-character exponent.
    char buf[16] = {'-'};
    char* p = buf + (neg ? 1 : 0);
    p = std::to_chars(p, buf + 7, static_cast<hxint>(m)).ptr;
    *p = 'e';
    p = std::to_chars(p + 1, buf + sizeof buf, e).ptr;
    if (p - buf <= 5) {
      puttext(f, 5, std::string_view(buf, static_cast<std::size_t>(p - buf)));
      return;
    }
  }
  stars(f, 5);
}

void realfmt5(char* f, double v) {
  if (v == 0.0) return putconst(f, "  0.0", 5);
  const double b = std::fabs(v);
  if (v > 0) {
    if (b < 0.001) return expfmt5(f, v);
    if (b + 0.0005 <= 1) return fieldf(f, 5, v, 3);
    if (b + 0.005 < 10) return fieldf(f, 5, v, 2);
    if (b + 0.05 < 100) return fieldf(f, 5, v, 1);
    if (b + 0.5 < 1000) return fieldf(f, 5, v, 0);
    return expfmt5(f, v);
  }
  if (b < 0.01) return expfmt5(f, v);
  if (0.005 + b <= 1) return fieldf(f, 5, v, 2);
  if (0.05 + b < 10) return fieldf(f, 5, v, 1);
  expfmt5(f, v);
}

void realfmt6(char* f, double v) {
  if (v == 0.0) return putconst(f, "   0.0", 6);
  const double b = std::fabs(v);
  if (b + 0.0005 < 1) return fieldf(f, 6, v, 3);
  if (b + 0.005 < 10) return fieldf(f, 6, v, 3);
  if (b + 0.05 < 100) return fieldf(f, 6, v, 2);
  if (b + 0.5 < 1000) return fieldf(f, 6, v, 1);
  if (b + 0.5 < 10000) return fieldf(f, 6, v, 0);
  if (!std::isfinite(v)) (void)realrefuse(v, "a real field of 6 columns");
  stars(f, 6);
}

void realfmt7(char* f, double v) {
  if (v == 0.0) return putconst(f, "    0.0", 7);
  const double b = std::fabs(v);
  if (b < 1e-4) return fielde(f, 7, v, 0);
  if (b + 5e-5 < 10) return fieldf(f, 7, v, 4);
  if (b + 5e-4 < 100) return fieldf(f, 7, v, 3);
  if (b + 0.005 < 1000) return fieldf(f, 7, v, 2);
  if (b + 0.05 < 10000) return fieldf(f, 7, v, 1);
  if (b + 0.5 < 100000) return fieldf(f, 7, v, 0);
  fielde(f, 7, v, 0);
}

namespace {

// The chain of the 8-column fields; k < 0 leaves the trailing zeros.
void fmt8chain(char* f, double v, bool trim) {
  const double b = std::fabs(v);
  int d = 0;
  if (b < 1e-5) return fielde(f, 8, v, 1);
  if (b + 5e-6 < 10)
    d = 5;
  else if (b + 5e-5 < 100)
    d = 4;
  else if (b + 5e-4 < 1000)
    d = 3;
  else if (b + 0.005 < 10000)
    d = 2;
  else if (b + 0.05 < 100000)
    return fieldf(f, 8, v, 1);
  else if (b + 0.5 < 1000000)
    return fieldf(f, 8, v, 0);
  else
    return fielde(f, 8, v, 1);
  fieldf(f, 8, v, d);
  if (trim) rule_rk(f, 8, d - 1);
}

}  // namespace

void realfmt8(char* f, double v) {
  if (v == 0.0) return putconst(f, "     0.0", 8);
  fmt8chain(f, v, true);
}

void realfmt8b(char* f, double v) {
  if (v == unsetreal) return putconst(f, "        ", 8);
  if (v == 0.0) return putconst(f, "     0.0", 8);
  fmt8chain(f, v, false);
}

void realfmt9(char* f, double v) {
  if (v == 0.0) return putconst(f, "      0.0", 9);
  const double b = std::fabs(v);
  if (b < 1e-5)
    fielde(f, 9, v, 2);
  else if (b + 5e-7 < 10)
    fieldf(f, 9, v, 6);
  else if (b + 5e-6 < 100)
    fieldf(f, 9, v, 5);
  else if (b + 5e-5 < 1000)
    fieldf(f, 9, v, 4);
  else if (b + 5e-4 < 1e4)
    fieldf(f, 9, v, 3);
  else if (b + 0.005 < 1e5)
    fieldf(f, 9, v, 2);
  else if (b + 0.05 < 1e6)
    fieldf(f, 9, v, 1);
  else if (b + 0.5 < 1e7)
    fieldf(f, 9, v, 0);
  else
    fielde(f, 9, v, 2);
  if (b >= 1e-5 && b < 1e7) rule_b(f, 9, 5);
}

void realfmt10(char* f, double v) {
  if (v == unsetreal) return putconst(f, "   NULL   ", 10);
  if (v == 0.0) return putconst(f, "       0.0", 10);
  const double b = std::fabs(v);
  int d = 0;
  if (b < 1e-5) return fielde(f, 10, v, 3);
  if (b + 5e-8 < 10)
    d = 7;
  else if (b + 5e-7 < 100)
    d = 6;
  else if (b + 5e-6 < 1000)
    d = 5;
  else if (b + 5e-5 < 1e4)
    d = 4;
  else if (b + 5e-4 < 1e5)
    d = 3;
  else if (b + 0.005 < 1e6)
    d = 2;
  else if (b + 0.05 < 1e7)
    return fieldf(f, 10, v, 1);
  else if (b + 0.5 < 1e8)
    return fieldf(f, 10, v, 0);
  else
    return fielde(f, 10, v, 3);
  fieldf(f, 10, v, d);
  rule_r(f, 10);
}

void realfmt12(char* f, double v) {
  if (v == 0.0) return putconst(f, "         0.0", 12);
  const double b = std::fabs(v);
  if (b < 1e-5) return fielde(f, 12, v, 5);
  int lead = 0;  // blanks before the fixed form
  int d = 0;
  if (b + 5e-10 < 0.1) {
    d = 9;
  } else if (b + 5e-9 < 1) {
    lead = 1, d = 8;
  } else if (b + 5e-8 < 10) {
    lead = 2, d = 7;
  } else if (b + 5e-7 < 100) {
    lead = 2, d = 6;
  } else if (b + 5e-6 < 1000) {
    lead = 2, d = 5;
  } else if (b + 5e-5 < 1e4) {
    lead = 2, d = 4;
  } else if (b + 5e-4 < 1e5) {
    lead = 2, d = 3;
  } else if (b + 0.005 < 1e6) {
    lead = 2, d = 2;
  } else if (b + 0.05 < 1e7) {
    lead = 2, d = 1;
  } else if (b + 0.5 < 1e9) {
    lead = 1, d = 0;
  } else if (b + 5e-10 < 1e10) {
    d = 0;
  } else {
    return fielde(f, 12, v, 5);
  }
  std::memset(f, ' ', static_cast<std::size_t>(lead));
  fieldf(f + lead, 12 - lead, v, d);
  rule_b(f, 12, 3);
}

void realfmt16(char* f, double v) {
  if (v == 0.0) return putconst(f, "             0.0", 16);
  const double b = std::fabs(v);
  // Rows of small magnitudes: n blanks, F(16 - n, d), then at most k zeros removed.
  struct Row {
    double half, limit;
    int lead, d, k;
  };
  static constexpr Row rows[] = {
      {5e-13, 1e-5, 1, 12, 12}, {5e-12, 1e-4, 2, 11, 11}, {5e-11, 0.001, 3, 10, 10},
      {5e-10, 0.01, 4, 9, 9},   {5e-9, 0.1, 5, 8, 8},     {5e-8, 1, 6, 7, 7},
      {5e-7, 10, 7, 6, 6},      {5e-6, 100, 7, 5, 6},     {5e-5, 1000, 7, 4, 6},
      {5e-4, 1e4, 7, 3, 6},     {0.005, 1e5, 7, 2, 6},    {0.05, 1e6, 7, 1, 6},
  };
  if (b < 1e-6) {
    putconst(f, "  ", 2);
    return fielde(f + 2, 14, v, 7);
  }
  for (const Row& r : rows) {
    if (b + r.half < r.limit) {
      std::memset(f, ' ', static_cast<std::size_t>(r.lead));
      fieldf(f + r.lead, 16 - r.lead, v, r.d);
      rule_rk(f, 16, r.k);
      return;
    }
  }
  if (b + 0.5 < 1e7) {
    std::memset(f, ' ', 7);
    return fieldf(f + 7, 9, v, 0);
  }
  if (b + 0.5 < 1e8) {
    std::memset(f, ' ', 6);
    return fieldf(f + 6, 10, v, 0);
  }
  // From 10^8 on eight significant digits show, the digits from the ninth on
  // zeros: the value rounded to eight figures (a product of an integer below
  // 10^8 and a power of ten up to 10^6, exact in a double).
  static constexpr double limits[] = {1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
  for (int r = 0; r < 6; ++r) {
    if (b + 0.5 < limits[r]) {
      const int lead = 5 - r;
      const double unit = pow10int(r + 1);
      std::memset(f, ' ', static_cast<std::size_t>(lead));
      fieldf(f + lead, 16 - lead, std::copysign(std::round(b / unit) * unit, v), 0);
      return;
    }
  }
  putconst(f, "  ", 2);
  fielde(f + 2, 14, v, 7);
}

void realfmt16full(char* f, double v) {
  if (v == 0.0 || !std::isfinite(v)) return realfmt16(f, v);
  char t[40];
  int n = 0;
  for (int digits = 15; digits >= 1; --digits) {
    char* e = std::to_chars(t, t + 32, v, std::chars_format::general, digits).ptr;
    char* const mark = std::find(t, e, 'e');
    if (mark != e) *mark = 'E';
    // A NASTRAN real needs its point: before the exponent, or at the end.
    if (std::find(t, mark, '.') == mark) {
      std::memmove(mark + 1, mark, static_cast<std::size_t>(e - mark));
      *mark = '.';
      ++e;
    }
    n = static_cast<int>(e - t);
    if (n <= 16) break;
  }
  std::memset(f, ' ', static_cast<std::size_t>(16 - n));
  std::memcpy(f + 16 - n, t, static_cast<std::size_t>(n));
}

void realfmt20(char* f, double v) {
  if (v == unsetreal) return putconst(f, "        NULL        ", 20);
  if (v == 0.0) return putconst(f, "                 0.0", 20);
  const double b = std::fabs(v);
  int d = 0;
  if (b < 1e-9) return fielde(f, 20, v, 13);
  if (b + 5e-18 < 10)
    d = 17;
  else if (b + 5e-17 < 100)
    d = 16;
  else if (b + 5e-16 < 1000)
    d = 15;
  else if (b + 5e-15 < 1e4)
    d = 14;
  else if (b + 5e-14 < 1e5)
    d = 13;
  else if (b + 5e-13 < 1e6)
    d = 12;
  else if (b + 5e-12 < 1e7)
    return fieldf(f, 20, v, 11);
  else if (b + 5e-11 < 1e8)
    return fieldf(f, 20, v, 10);
  else
    return fielde(f, 20, v, 13);
  fieldf(f, 20, v, d);
  rule_r(f, 20);
}

void realfmtw(hxint wide, char* f, double v) {
  if (v == unsetreal) return putconst(f, "        NULL        ", 20);
  const int w = static_cast<int>(wide < 8 ? 8 : (wide > 99 ? 99 : wide));
  std::memset(f, ' ', 20);
  const int dsig = w - 7;
  // The general form with dsig significant digits: fixed when the rounded
  // value lies in [0.1, 10^dsig), else the exponent form.
  const double b = std::fabs(v);
  bool fixed = true;
  int intd = 0;
  if (v == 0.0) {
    intd = 1;
  } else if (!std::isfinite(v)) {
    fixed = false;
  } else {
    char dig[100];
    int x = 0;
    sigdigits(b, dsig, dig, x);
    fixed = x >= -1 && x <= dsig - 1;
    intd = x + 1;
  }
  if (fixed) {
    fieldf(f, w - 4, v, dsig - intd);
    std::memset(f + (w - 4), ' ', 4);
  } else {
    fielde(f, w, v, dsig);
  }
  // The mantissa ends before the exponent; its trailing zeros go, and the
  // exponent closes up behind what is kept.
  int i = w;
  while (i > 0 && f[i - 1] == ' ') --i;
  if (i == 0) return;
  int mend = i;   // last position of the mantissa
  int estart = 0; // first position of the exponent, 0 for none
  for (int j = i; j >= 1; --j) {
    const char c = f[j - 1];
    if (c == '.') break;
    const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
    // A three-digit exponent has no letter: its sign follows a digit.
    const bool sign = (c == '+' || c == '-') && j >= 2 && f[j - 2] >= '0' && f[j - 2] <= '9';
    if (letter || sign) {
      mend = j - 1;
      estart = j;
      break;
    }
  }
  if (mend < 1 || f[mend - 1] != '0') return;
  int keep = mend;
  while (keep > 1 && f[keep - 1] == '0') --keep;
  if (estart > 0) {
    const int elen = i - estart + 1;
    std::memmove(f + keep, f + estart - 1, static_cast<std::size_t>(elen));
    std::memset(f + keep + elen, ' ', static_cast<std::size_t>(w - keep - elen));
  } else {
    std::memset(f + keep, ' ', static_cast<std::size_t>(w - keep));
  }
}

int freeexponent(char* text, int n, char letter) {
  // The last four characters a sign and three digits, after a digit or the
  // point of a mantissa.
  if (n < 6) return n;
  const char* e = text + n - 4;
  if ((e[0] != '+' && e[0] != '-') || !std::isdigit(static_cast<unsigned char>(e[1])) ||
      !std::isdigit(static_cast<unsigned char>(e[2])) || !std::isdigit(static_cast<unsigned char>(e[3])))
    return n;
  if (!std::isdigit(static_cast<unsigned char>(e[-1])) && e[-1] != '.') return n;
  const int at = n - 4;
  // The mantissa of the exponent form always has its point.
  if (std::memchr(text, '.', static_cast<std::size_t>(at)) == nullptr) return n;
  if (text[0] == ' ') {
    std::memmove(text, text + 1, static_cast<std::size_t>(at - 1));
    text[at - 1] = letter;
    return n;
  }
  std::memmove(text + at + 1, text + at, 4);
  text[at] = letter;
  return n + 1;
}

char* putpeletter(char* out, double v, int w, int d) {
  const char* end = putpe(out, v, w, d);
  return out + freeexponent(out, static_cast<int>(end - out));
}

std::string freeexponent(std::string text, char letter) {
  const int n = static_cast<int>(text.size());
  text.push_back(' ');
  text.resize(static_cast<std::size_t>(freeexponent(text.data(), n, letter)));
  return text;
}

int realwtext(hxint wide, char* text, double v) {
  const int w = static_cast<int>(wide < 8 ? 8 : (wide > 99 ? 99 : wide));
  const int dsig = w - 7;
  if (v != unsetreal && v != 0.0 && std::isfinite(v) && dsig <= 18) {
    // The rounding of realfmtw's fixed form to dsig - x - 1 decimals is
    // that of its dsig significant digits: the digits serve both.
    char dig[18];
    int x = 0;
    sigdigits(std::fabs(v), dsig, dig, x);
    if (x >= -1 && x <= dsig - 1) {
      char* p = text;
      if (std::signbit(v)) *p++ = '-';
      const int intd = x + 1;
      if (intd == 0) *p++ = '0';
      std::memcpy(p, dig, static_cast<std::size_t>(intd));
      p += intd;
      *p++ = '.';
      int last = dsig;  // the decimals less their trailing zeros
      while (last > intd && dig[last - 1] == '0') --last;
      std::memcpy(p, dig + intd, static_cast<std::size_t>(last - intd));
      return static_cast<int>(p - text) + last - intd;
    }
  }
  char f[99];
  std::memset(f, ' ', sizeof f);  // the unset real fills only 20 of a wider field
  realfmtw(wide, f, v);
  int n = 0;
  for (int i = 0; i < (w > 20 ? w : 20); ++i)
    if (f[i] != ' ') text[n++] = f[i];
  return n;
}

void rjustify(char* f, hxint n) {
  for (hxint p = 2; p <= n; ++p) {
    if (f[p - 1] == ' ') {
      std::memmove(f + (n - p + 1), f, static_cast<std::size_t>(p - 1));
      std::memset(f, ' ', static_cast<std::size_t>(n - p + 1));
      return;
    }
  }
}

void packtext(const char* text, hxint n, hxint* words, hxint m) {
  for (hxint i = 0; i < m; ++i) words[i] = 0;
  const hxint k = n < 8 * m ? n : 8 * m;
  for (hxint j = 0; j < k; ++j) {
    const u64 c = static_cast<unsigned char>(text[j]);
    words[j / 8] = std::bit_cast<hxint>(std::bit_cast<u64>(words[j / 8]) | (c << (8 * (j % 8))));
  }
}

void unpacktext(const hxint* words, hxint m, char* text, hxint& len) {
  const hxint cap = len;
  hxint k = 0;
  for (hxint i = 0; i < m; ++i) {
    const u64 w = std::bit_cast<u64>(words[i]);
    for (int b = 0; b < 8; ++b) {
      const char c = static_cast<char>((w >> (8 * b)) & 0x7f);
      if (c == 0) {
        len = k;
        return;
      }
      if (k == cap) return;  // more remain: len keeps the capacity
      text[k++] = c;
    }
  }
  len = k;
}

}  // namespace hx
