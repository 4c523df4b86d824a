// Fixed-width text helpers: see textfmt.h.
#include "core/textfmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/numfield.h"

namespace hx {

namespace {

std::string fitright(std::string s, int w) {
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Text of n characters right-justified in w columns at out; w asterisks
// when it does not fit.
char* putright(char* out, const char* text, int n, int w) {
  if (n > w) {
    std::memset(out, '*', static_cast<std::size_t>(w));
  } else {
    std::memset(out, ' ', static_cast<std::size_t>(w - n));
    std::memcpy(out + (w - n), text, static_cast<std::size_t>(n));
  }
  return out + w;
}

// The digits of the 1P exponent form at buf (room for 400): the length.
int petext(char* buf, double v, int d, char letter) {
  if (!std::isfinite(v)) {
    const char* t = std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    const int n = static_cast<int>(std::strlen(t));
    std::memcpy(buf, t, static_cast<std::size_t>(n));
    return n;
  }
  // std::to_chars with a precision gives the digits of printf's "%.*e".
  // The shortest form that reads back as v is within half a unit of the
  // last place of v, so for a normal number (or zero) with at most d + 1
  // <= 15 digits it is the value rounded to d + 1 digits already: padded
  // with zeros it is the same text, made much faster. A subnormal's last
  // place is too coarse for that.
  char tmp[400];
  int n = 0;
  const char* e = nullptr;
  std::to_chars_result r{};
  if (d >= 0 && d <= 14 && (v == 0.0 || std::fabs(v) >= std::numeric_limits<double>::min())) {
    r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::scientific);
    e = static_cast<const char*>(std::memchr(tmp, 'e', static_cast<std::size_t>(r.ptr - tmp)));
    const int sign = tmp[0] == '-' ? 1 : 0;
    const bool point = e - tmp > sign + 1;
    const int digits = static_cast<int>(e - tmp) - sign - (point ? 1 : 0);
    if (digits <= d + 1) {
      n = static_cast<int>(e - tmp);
      std::memcpy(buf, tmp, static_cast<std::size_t>(n));
      if (d > 0 && !point) buf[n++] = '.';
      for (int k = digits; k < d + 1; ++k) buf[n++] = '0';
    } else {
      e = nullptr;
    }
  }
  if (e == nullptr) {
    r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::scientific, d < 0 ? 0 : d);
    e = static_cast<const char*>(std::memchr(tmp, 'e', static_cast<std::size_t>(r.ptr - tmp)));
    n = static_cast<int>(e - tmp);
    std::memcpy(buf, tmp, static_cast<std::size_t>(n));
  }
  int exp10 = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exp10);
  // The letter, sign and two digits; a three-digit exponent drops the letter.
  const int a = std::abs(exp10);
  if (a <= 99) buf[n++] = letter;
  buf[n++] = exp10 < 0 ? '-' : '+';
  if (a > 99) buf[n++] = static_cast<char>('0' + a / 100);
  buf[n++] = static_cast<char>('0' + a / 10 % 10);
  buf[n++] = static_cast<char>('0' + a % 10);
  return n;
}

}  // namespace

char* putiw(char* out, hxint v, int w) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return putright(out, buf, static_cast<int>(r.ptr - buf), w);
}

char* putpe(char* out, double v, int w, int d, char letter) {
  char buf[400];
  return putright(out, buf, petext(buf, v, d, letter), w);
}

std::string fmti(hxint v, int w) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return fitright(std::string(buf, r.ptr), w);
}

std::string fmtiz(hxint v, int w) {
  std::string s = fmti(v, w);
  for (char& c : s)
    if (c == ' ') c = '0';
  return s;
}

std::string fmtf(double v, int w, int d) {
  // The deck fields' fixed form; a width of 0 or less takes what the number needs.
  if (w > 0) {
    std::string s(static_cast<std::size_t>(w), ' ');
    fieldf(s.data(), w, v, d);
    return s;
  }
  const int wide = 330 + (d > 0 ? d : 0);
  std::string s(static_cast<std::size_t>(wide), ' ');
  fieldf(s.data(), wide, v, d);
  return s.substr(s.find_first_not_of(' '));
}

std::string fmtg(double v, int w, int d, bool scaled) {
  if (v == 0.0) return fmtf(0.0, w - 4, d - 1) + "    ";
  const double a = std::fabs(v);
  const double p = std::pow(10.0, -d);
  if (std::isfinite(a) && a >= 0.1 - 0.05 * p && a < std::pow(10.0, d) - 0.5) {
    // e digits before the point once rounded to d significant digits.
    int e = 0;
    while (e < d && a >= std::pow(10.0, e) - 0.5 * std::pow(10.0, e - d)) ++e;
    return fmtf(v, w - 4, d - e) + "    ";
  }
  return scaled ? fmtpe(v, w, d) : fmte(v, w, d);
}

std::string fmte(double v, int w, int d) {
  if (!std::isfinite(v)) return fitright(std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"), w);
  // printf gives d.ddd e; the exponent form wants 0.dddd with the exponent one higher.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", d > 0 ? d - 1 : 0, v);
  const char* e = std::strchr(buf, 'e');
  int exp10 = std::atoi(e + 1);
  std::string mant(static_cast<const char*>(buf), e);
  bool neg = false;
  if (!mant.empty() && mant[0] == '-') {
    neg = true;
    mant.erase(0, 1);
  }
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  if (v != 0.0) ++exp10;
  digits.resize(static_cast<std::size_t>(d > 0 ? d : 0), '0');
  char ex[16];
  // A three-digit exponent takes the place of the letter, as the E field does.
  if (std::abs(exp10) > 99)
    std::snprintf(ex, sizeof ex, "%c%03d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  else
    std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  std::string s = std::string(neg ? "-" : "") + "0." + digits + ex;
  if (static_cast<int>(s.size()) > w && s.rfind("0.", neg ? 1 : 0) == (neg ? 1u : 0u))
    s.erase(neg ? 1 : 0, 1);
  return fitright(s, w);
}

std::string fmtpe(double v, int w, int d, char letter) {
  char buf[400];
  return fitright(std::string(buf, static_cast<std::size_t>(petext(buf, v, d, letter))), w);
}

void putfield(char* field, std::size_t width, std::string_view text) {
  const std::size_t n = text.size() < width ? text.size() : width;
  std::memcpy(field, text.data(), n);
  std::memset(field + n, ' ', width - n);
}

hxint squeezeblanks(char* text, hxint n) {
  hxint w = 0;
  for (hxint r = 0; r < n; ++r) {
    const char ch = text[r];
    if (ch == ' ' && (w == 0 || text[w - 1] == ' ')) continue;
    text[w++] = ch;
  }
  if (n > w) std::fill(text + w, text + n, ' ');
  return w;
}

hxint stripblanks(char* text, hxint n) {
  hxint w = 0;
  for (hxint r = 0; r < n; ++r)
    if (text[r] != ' ') text[w++] = text[r];
  return w;
}

std::size_t trimlen(const char* field, std::size_t width) {
  while (width > 0 && field[width - 1] == ' ') --width;
  return width;
}

void unscorename(const char* name, hxint n, char* out, hxint& len) {
  hxint j = 0;
  for (hxint i = 0; i < n; ++i) {
    if (name[i] == ' ') continue;
    out[j++] = name[i] == '_' ? ' ' : name[i];
  }
  len = j;
}

bool wordis(const char* word8, std::string_view keyword) {
  if (keyword.size() > 8) return false;
  if (std::memcmp(word8, keyword.data(), keyword.size()) != 0) return false;
  for (std::size_t i = keyword.size(); i < 8; ++i)
    if (word8[i] != ' ') return false;
  return true;
}

bool wordin(const char* word8, std::initializer_list<std::string_view> keywords) {
  for (std::string_view k : keywords)
    if (wordis(word8, k)) return true;
  return false;
}

}  // namespace hx
