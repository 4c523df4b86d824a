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
#include "core/realguard.h"

namespace hx {

namespace {

std::string fitright(std::string s, int w) {
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Text of n characters right-justified in w columns at out; w asterisks
// when it does not fit. (Fields are a few columns wide: plain loops, no
// call a field.)
char* putright(char* out, const char* text, int n, int w) {
  if (n > w) {
    for (int k = 0; k < w; ++k) out[k] = '*';
  } else {
    const int pad = w - n;
    for (int k = 0; k < pad; ++k) out[k] = ' ';
    for (int k = 0; k < n; ++k) out[pad + k] = text[k];
  }
  return out + w;
}

// The digits of the 1P exponent form at buf (room for 400): the length.
int petext(char* buf, double v, int d, char letter) {
  if (!std::isfinite(v)) {
    // Refused while a deck is written: a star, which no reader takes for
    // a number.
    const char* t = realrefuse(v, "a real field of the exponent form") ? "*"
                    : std::isnan(v)                                     ? "NaN"
                                                                        : (v < 0 ? "-Infinity" : "Infinity");
    const int n = static_cast<int>(std::strlen(t));
    std::memcpy(buf, t, static_cast<std::size_t>(n));
    return n;
  }
  // std::to_chars with a precision gives the digits of printf's "%.*e".
  // The shortest form S that reads back as v lies, with v, inside the
  // interval of the reals that read back as v. For a normal number (or
  // zero) with at most d + 1 <= 15 digits it is the value rounded to d + 1
  // digits already: padded with zeros it is the same text, made much
  // faster. With more digits, S rounded to d + 1 digits is v rounded: a
  // rounding midpoint (d + 2 digits, the last a 5) between v and S would lie
  // in the interval with no more digits than S and nearer v, and the
  // shortest form would be it. Only S that is such a midpoint itself leaves
  // the side of v open, and is made the slow way. A subnormal's last place
  // is too coarse for any of this.
  char tmp[400];
  int n = 0;
  int exp10 = 0;
  bool made = false;
  if (d >= 0 && d <= 14 && (v == 0.0 || std::fabs(v) >= std::numeric_limits<double>::min())) {
    const std::to_chars_result r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::scientific);
    // The exponent ends the text: "e", a sign and two or three digits.
    const char* e = r.ptr - 4;
    if (*e != 'e') --e;
    for (const char* q = e + 2; q < r.ptr; ++q) exp10 = 10 * exp10 + (*q - '0');
    if (e[1] == '-') exp10 = -exp10;
    const int sign = tmp[0] == '-' ? 1 : 0;
    // The significant digits, the point taken out.
    char dig[24];
    dig[0] = '0';
    int digits = 0;
    for (const char* q = tmp + sign; q < e; ++q)
      if (*q != '.') dig[digits++] = *q;
    const int keep = d + 1;
    if (digits > keep && !(digits == keep + 1 && dig[keep] == '5')) {
      bool up = dig[keep] >= '5';
      digits = keep;
      for (int k = keep - 1; up && k >= 0; --k) {
        up = dig[k] == '9';
        dig[k] = up ? '0' : static_cast<char>(dig[k] + 1);
      }
      if (up) {
        // 9.99... rounded up: 1.00... of the next power.
        dig[0] = '1';
        ++exp10;
      }
    }
    if (digits <= keep) {
      if (sign != 0) buf[n++] = '-';
      buf[n++] = dig[0];
      if (d > 0) buf[n++] = '.';
      for (int k = 1; k < keep; ++k) buf[n++] = k < digits ? dig[k] : '0';
      made = true;
    }
  }
  if (!made) {
    const std::to_chars_result r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::scientific, d < 0 ? 0 : d);
    const char* e = r.ptr - 4;
    if (*e != 'e') --e;
    n = static_cast<int>(e - tmp);
    std::memcpy(buf, tmp, static_cast<std::size_t>(n));
    exp10 = 0;
    for (const char* q = e + 2; q < r.ptr; ++q) exp10 = 10 * exp10 + (*q - '0');
    if (e[1] == '-') exp10 = -exp10;
  }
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
  // The digits from the field's right end on: no text made first.
  const auto stars = [out, w] {
    for (int k = 0; k < w; ++k) out[k] = '*';
    return out + w;
  };
  const bool negative = v < 0;
  std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char* p = out + w;
  do {
    if (p == out) return stars();
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (negative) {
    if (p == out) return stars();
    *--p = '-';
  }
  while (p > out) *--p = ' ';
  return out + w;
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

std::string msgi(hxint v, int w) {
  const std::string digits = std::to_string(v);
  return std::string(static_cast<std::size_t>(std::max<int>(w - static_cast<int>(digits.size()), 0)), ' ') + digits;
}

std::vector<std::string> cutlist(std::string text, std::size_t width, std::string_view lead) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    const std::size_t cut = text.rfind(", ", width - 1);
    if (cut == std::string::npos || cut <= lead.size()) break;
    lines.push_back(text.substr(0, cut + 1));
    text = std::string(lead) + text.substr(cut + 2);
  }
  lines.push_back(std::move(text));
  return lines;
}

std::string fmtiz(hxint v, int w) {
  std::string s = fmti(v, w);
  for (char& c : s)
    if (c == ' ') c = '0';
  return s;
}

std::string counted(hxint n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string andlist(std::span<const std::string> parts) {
  std::string s;
  for (std::size_t k = 0; k < parts.size(); ++k) s += (k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ") + parts[k];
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
  if (!std::isfinite(v)) {
    if (realrefuse(v, "a real field of " + std::to_string(w) + " columns")) return std::string(static_cast<std::size_t>(std::max(w, 1)), '*');
    return fitright(std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"), w);
  }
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

std::string blankless(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name)
    if (c != ' ') out += c;
  return out;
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
