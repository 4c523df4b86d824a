// Lexical utilities and number conversion: see lexutil.h.
#include "input/lexutil.h"

#include <algorithm>

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "input/numform.h"

namespace hx {

namespace {

// The token of a 24-character field: left-justified, up to its first blank.
// False when anything but blanks follows that first blank.
bool fieldtoken(const char* text24, std::string& tok) {
  char buf[24];
  leftjust24(buf, text24);
  const hxint n = wordlen(buf, 24);
  for (hxint i = n; i < 24; ++i)
    if (buf[i] != ' ') return false;
  tok.assign(buf, static_cast<std::size_t>(n));
  return true;
}

constexpr double two63 = 9223372036854775808.0;

bool fitsint(double t) { return t >= -two63 && t < two63; }

}  // namespace

void lowercopy(const char* src, char* dst, hxint n) {
  for (hxint i = 0; i < n; ++i) lowerchar(src[i], dst[i]);
}

void lowerchar(const char& src, char& dst) {
  dst = (src >= 'A' && src <= 'Z') ? static_cast<char>(src - 'A' + 'a') : src;
}

void blankcols(char* line256, hxint from, hxint to) {
  for (hxint c = std::max<hxint>(from, 1); c <= std::min<hxint>(to, linelen); ++c) line256[c - 1] = ' ';
}

void tabtoblank(char* text, hxint n) {
  for (hxint i = 0; i < n; ++i)
    if (text[i] == tabchar) text[i] = ' ';
}

void leftjust24(char* dst, const char* src) {
  hxint b = 0;
  while (b < 24 && src[b] == ' ') ++b;
  if (b == 24) {
    std::memmove(dst, src, 24);
    return;
  }
  char tmp[24];
  for (hxint i = 0; i < 24; ++i) tmp[i] = (b + i < 24) ? src[b + i] : ' ';
  std::memcpy(dst, tmp, 24);
}

bool numtoreal(std::string_view tok, double& value) {
  if (numclass(tok) == numnone) return false;
  std::string s(tok);
  bool neg = false;
  std::size_t i = 0;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    i = 1;
  }
  std::size_t e = i;
  while (e < s.size() && !isexpletter(s[e])) ++e;
  bool digits = false;
  for (std::size_t k = i; k < e; ++k) digits = digits || (s[k] >= '0' && s[k] <= '9');
  if (!digits) {
    // A number form without mantissa digits ("." or "e5") reads as zero.
    value = 0.0;
    return true;
  }
  std::string t = s.substr(i, e - i);
  bool negexp = false;
  if (e < s.size()) {
    std::string ex = s.substr(e + 1);
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
      negexp = ex[0] == '-';
      ex.erase(0, 1);
    }
    if (ex.empty()) ex = "0";
    t += 'e';
    if (negexp) t += '-';
    t += ex;
  }
  double v = 0.0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!negexp) return false;
    v = 0.0;
  } else if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    return false;
  }
  value = neg ? -v : v;
  return true;
}

bool numtoint(std::string_view tok, hxint& value) {
  const hxint c = numclass(tok);
  if (c == numnone) return false;
  if (c == numint) {
    const char* b = tok.data();
    const char* e = b + tok.size();
    if (*b == '+') ++b;
    hxint v = 0;
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return false;
    value = v;
    return true;
  }
  double x = 0.0;
  if (!numtoreal(tok, x)) return false;
  const double t = std::trunc(x);
  if (!fitsint(t)) return false;
  value = static_cast<hxint>(t);
  return true;
}

hxint realtoint(double x, bool& fits) {
  // From 2^52 on every double is a whole number: the nudge would only move
  // it to the next one.
  const double t = std::fabs(x) >= 4503599627370496.0 ? x : std::trunc(x + 1.110223e-16 * x);
  if (std::isnan(t)) {
    fits = false;
    return 0;
  }
  fits = fitsint(t);
  if (!fits) return t < 0 ? INT64_MIN : INT64_MAX;
  return static_cast<hxint>(t);
}

namespace {

// The tokens of the blank-separated runs of card[i, e), after count of them;
// false when a "$" followed by a blank (or the card's end) ended the card.
bool blankruns(std::string_view card, std::size_t i, std::size_t e, Linetoken* out, hxint max, hxint& count) {
  while (i < e && count < max) {
    if (card[i] == ' ') {
      ++i;
      continue;
    }
    if (card[i] == '$' && (i + 1 == card.size() || card[i + 1] == ' ')) return false;
    const std::size_t s = i;
    while (i < e && card[i] != ' ') ++i;
    out[count++] = {static_cast<hxint>(s), static_cast<hxint>(i - s)};
  }
  return true;
}

}  // namespace

hxint linetokens(std::string_view card, std::string_view delims, Linetoken* out, hxint max) {
  if (card.size() >= 2 && (card[0] == 'c' || card[0] == '$') && card[1] == ' ') return 0;
  const std::size_t n = card.size();
  hxint count = 0;
  std::size_t i = 0;
  if (delims.size() == 1) {
    // One delimiter (the usual comma): the card walked once, a character
    // at a time (its tokens are short: a search per token costs more).
    const char dl = delims[0];
    while (i < n && count < max) {
      const char c = card[i];
      if (c == ' ') {
        ++i;
      } else if (c == dl) {
        out[count++] = {static_cast<hxint>(i), 1};
        ++i;
      } else if (c == '$' && (i + 1 == n || card[i + 1] == ' ')) {
        break;
      } else {
        const std::size_t s = i;
        while (i < n && card[i] != ' ' && card[i] != dl) ++i;
        out[count++] = {static_cast<hxint>(s), static_cast<hxint>(i - s)};
      }
    }
    return count;
  }
  // The runs between two delimiters, each delimiter a token of its own;
  // the next delimiter found by a search of the set.
  while (i < n && count < max) {
    const std::size_t d = std::min(card.find_first_of(delims, i), n);
    if (!blankruns(card, i, d, out, max, count) || d == n || count == max) break;
    if (card[d] != ' ') out[count++] = {static_cast<hxint>(d), 1};
    i = d + 1;
  }
  return count;
}

void textnum(const char* text24, hxint& value, hxint& status) {
  status = 0;
  std::string tok;
  if (!fieldtoken(text24, tok) || numclass(tok) == numnone) {
    status = 1;
    return;
  }
  if (numclass(tok) == numint) {
    if (!numtoint(tok, value)) status = 1;
    return;
  }
  double x = 0.0;
  if (!numtoreal(tok, x) || !(std::fabs(x) < 1.07e9)) {
    status = 1;
    return;
  }
  value = static_cast<hxint>(std::trunc(x));
}

void textreal(const char* text24, double& value, hxint& status) {
  status = 0;
  std::string tok;
  if (!fieldtoken(text24, tok) || !numtoreal(tok, value)) status = 1;
}

void textreal2(const char* text24, double& value, hxint& status) {
  textreal(text24, value, status);
}

namespace {

// The digit-by-digit conversion of parsereal and parsereal2: sign, whole
// digits, fraction digits each weighted by a running 0.1, then the
// exponent, which the two apply their own way (scale(x, e, negative)).
template <class Scale>
void parsedecimal(const char* text, hxint n, double& x, Scale scale) {
  hxint i = 0;
  if (n > 0 && (text[0] == '-' || text[0] == '+')) i = 1;
  double acc = 0.0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == '.' || isexpletter(c)) break;
    acc = acc * 10.0 + static_cast<double>(c - 48);
  }
  x = acc;
  if (i < n && text[i] == '.') {
    ++i;
    double frac = 0.0;
    double w = 1.0;
    for (; i < n && !isexpletter(text[i]); ++i) {
      w = w * 0.1;
      frac = frac + static_cast<double>(text[i] - 48) * w;
    }
    x = x + frac;
  }
  if (i < n && isexpletter(text[i])) {
    ++i;
    bool neg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      neg = text[i] == '-';
      ++i;
    }
    double e = 0.0;
    for (; i < n; ++i) e = e * 10.0 + static_cast<double>(text[i] - 48);
    if (e != 0.0) x = scale(x, e, neg);
  }
  if (n > 0 && text[0] == '-') x = -x;
}

}  // namespace

void parsereal(const char* text, hxint n, double& x) {
  parsedecimal(text, n, x, [](double v, double e, bool neg) {
    // A power beyond the doubles' makes an infinity, which the callers
    // refuse as out of range (or 0, below them).
    return neg ? v / std::pow(10.0, e) : v * std::pow(10.0, e);
  });
}

void parsereal2(const char* text, hxint n, double& x) {
  parsedecimal(text, n, x, [](double v, double e, bool neg) {
    if (neg && e > 2047.0) return 0.0;
    return v * std::pow(10.0, neg ? -e : e);
  });
}

void parsereal3(const char* text, hxint n, double& x) {
  static constexpr char digits[] = "0123456789";
  auto digit = [&](char c) -> int {
    const char* p = std::strchr(digits, c);
    return (p != nullptr && c != '\0') ? static_cast<int>(p - digits) : -1;
  };
  hxint i = 0;
  if (n > 0 && (text[0] == '-' || text[0] == '+')) i = 1;
  double acc = 0.0;
  bool stop = false;
  for (; i < n; ++i) {
    const int d = digit(text[i]);
    if (d < 0) break;
    acc = acc * 10.0 + d;
  }
  x = acc;
  if (i < n && text[i] == '.') {
    ++i;
    double frac = 0.0;
    double w = 1.0;
    for (; i < n; ++i) {
      const int d = digit(text[i]);
      if (d < 0) break;
      w = w * 0.1;
      frac = frac + d * w;
    }
    x = x + frac;
  }
  if (i < n && !isexpletter(text[i])) stop = true;
  if (!stop && i < n) {
    ++i;
    bool neg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      neg = text[i] == '-';
      ++i;
    }
    double e = 0.0;
    for (; i < n; ++i) {
      const int d = digit(text[i]);
      if (d < 0) break;
      e = e * 10.0 + d;
    }
    if (e != 0.0) x = x * std::pow(10.0, neg ? -e : e);
  }
  if (n > 0 && text[0] == '-') x = -x;
}

bool parseint(const char* text, hxint n, hxint& v) {
  // All digits are taken: a number is never silently cut to its first digits.
  v = 0;
  hxint i = 0;
  const bool neg = n > 0 && text[0] == '-';
  if (n > 0 && (text[0] == '-' || text[0] == '+')) i = 1;
  for (; i < n; ++i) {
    if (!isdigitch(text[i])) break;
    const int d = text[i] - '0';
    // Accumulate negatively so that the most negative value fits too.
    if (v < (std::numeric_limits<hxint>::min() + d) / 10) return false;
    v = v * 10 - d;
  }
  if (!neg) {
    if (v == std::numeric_limits<hxint>::min()) return false;
    v = -v;
  }
  return true;
}

void tokennum(const char* text, hxint n, hxint kind, double& rvalue, hxint& ivalue,
              hxint& status) {
  status = 1;
  const hxint c = numclass(text, n);
  if (c == numnone) return;
  hxint v = 0;
  double x = 0.0;
  bool intfits = true;
  if (c == numint) {
    intfits = parseint(text, n, v);
    if (!intfits) {
      // Too many digits for an integer: an integer is refused, a real is
      // read from all of them.
      if (kind == 2) return;
      parsereal(text, n, x);
    }
  } else if (kind == 3 && (c == numpoint || c == numdexp)) {
    parsereal2(text, n, rvalue);
    ivalue = 0;
    status = 0;
    return;
  } else if (kind == 3 && (c == numexp || c == numexpwhole)) {
    // Its own conversion alone gives the value: no first pass to discard.
    parsereal3(text, n, rvalue);
    ivalue = 0;
    status = 0;
    return;
  } else {
    parsereal(text, n, x);
  }
  switch (kind) {
    case 1:
      rvalue = c == numint && intfits ? static_cast<double>(v) : x;
      ivalue = 0;
      break;
    case 2: {
      if (c != numint) {
        // A real form given for an integer is truncated, when it fits.
        const double t = std::trunc(x);
        if (!fitsint(t)) return;
        v = static_cast<hxint>(t);
      }
      ivalue = v;
      rvalue = static_cast<double>(v);
      break;
    }
    case 3:
      if (c == numint) rvalue = intfits ? static_cast<double>(v) : x;
      else if (c == numexp || c == numexpwhole) parsereal3(text, n, rvalue);
      else rvalue = x;
      ivalue = 0;
      break;
    default:
      if (c == numint && intfits) {
        ivalue = v;
        rvalue = static_cast<double>(v);
      } else {
        rvalue = x;
        ivalue = 0;
      }
      break;
  }
  status = 0;
}

}  // namespace hx
