// Number fields of the foreign files' cards: see cardfields.h.
#include "readers/frame/cardfields.h"

#include <charconv>
#include <cmath>

namespace hx {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The field without its blanks, in buf (at most 64 characters); false when
// longer.
bool squeeze(std::string_view f, char* buf, std::size_t& n) {
  n = 0;
  for (const char c : f) {
    if (c == ' ' || c == '\t') continue;
    if (n == 64) return false;
    buf[n++] = c;
  }
  return true;
}

bool realtext(const char* s, std::size_t n, double& v) {
  // The mantissa and the exponent, checked, then handed to from_chars in
  // its own form: "d" and a bare sign become "e", a leading "+" goes.
  char t[80];
  std::size_t k = 0, i = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') t[k++] = '-';
    ++i;
  }
  bool mant = false, point = false, negexp = false;
  for (; i < n; ++i) {
    if (digit(s[i])) {
      mant = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    t[k++] = s[i];
  }
  if (!mant) return false;
  if (i < n) {
    char c = s[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      ++i;
      if (i < n && (s[i] == '+' || s[i] == '-')) c = s[i++];
      else c = '+';
    } else if (c == '+' || c == '-') {
      ++i;
    } else {
      return false;
    }
    t[k++] = 'e';
    t[k++] = c;
    negexp = c == '-';
    bool ed = false;
    for (; i < n && digit(s[i]); ++i) {
      t[k++] = s[i];
      ed = true;
    }
    if (!ed || i != n) return false;
  }
  const auto r = std::from_chars(t, t + k, v);
  if (r.ptr != t + k) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Below the smallest number: zero; above the largest: no number.
    if (!negexp) return false;
    v = 0.0;
  } else if (r.ec != std::errc() || !std::isfinite(v)) {
    return false;
  }
  return true;
}

bool inttext(const char* s, std::size_t n, hxint& v) {
  if (n == 0) {
    v = 0;
    return true;
  }
  // from_chars takes a minus and digits; a plus is passed over first.
  const char* b = s + (s[0] == '+' ? 1 : 0);
  if (b == s + n || (b[0] == '-' && s[0] == '+')) return false;
  const auto r = std::from_chars(b, s + n, v);
  return r.ec == std::errc() && r.ptr == s + n && digit(s[n - 1]);
}

}  // namespace

bool cardint(std::string_view field, hxint& v) {
  v = 0;
  char buf[64];
  std::size_t n = 0;
  if (!squeeze(field, buf, n) || !inttext(buf, n, v)) {
    v = 0;
    return false;
  }
  return true;
}

bool cardreal(std::string_view field, double& v) {
  v = 0.0;
  char buf[64];
  std::size_t n = 0;
  if (!squeeze(field, buf, n)) return false;
  if (n == 0) return true;
  if (!realtext(buf, n, v)) {
    v = 0.0;
    return false;
  }
  return true;
}

bool freeint(std::string_view token, hxint& v) {
  v = 0;
  if (token.size() > 64) return false;
  {
    // Digits with a minus or none, short enough that they cannot overflow:
    // the value at once (as the integer form gives it).
    const std::size_t s = !token.empty() && token[0] == '-' ? 1 : 0;
    if (token.size() > s && token.size() - s <= 18) {
      hxint x = 0;
      std::size_t k = s;
      for (; k < token.size(); ++k) {
        const unsigned d = static_cast<unsigned char>(token[k]) - unsigned{'0'};
        if (d > 9) break;
        x = 10 * x + static_cast<hxint>(d);
      }
      if (k == token.size()) {
        v = s == 1 ? -x : x;
        return true;
      }
    }
  }
  hxint i = 0;
  if (inttext(token.data(), token.size(), i) && !token.empty()) {
    v = i;
    return true;
  }
  double x = 0.0;
  if (token.empty() || !realtext(token.data(), token.size(), x) || !(std::fabs(x) < 1.07e9)) return false;
  v = static_cast<hxint>(std::trunc(x));
  return true;
}

bool cardblank(std::string_view field) {
  for (const char c : field)
    if (c != ' ') return false;
  return true;
}

}  // namespace hx
