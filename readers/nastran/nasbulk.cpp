// The NASTRAN bulk-data entry parser: see nasbulk.h.
#include "readers/nastran/nasbulk.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/textfmt.h"

namespace hx {

namespace {

constexpr std::size_t fieldw = 16;
using Field = std::array<char, fieldw>;

Field blankfield() {
  Field f;
  f.fill(' ');
  return f;
}

// The first 8 characters packed into a word, the first in the lowest byte.
std::int64_t pack8(const char* t) {
  std::uint64_t w = 0;
  for (int i = 7; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(t[i]);
  return static_cast<std::int64_t>(w);
}

void unpack8(std::int64_t w, char* t) {
  auto u = static_cast<std::uint64_t>(w);
  for (int i = 0; i < 8; ++i, u >>= 8) t[i] = static_cast<char>(u & 0xff);
}

const std::int64_t blanklabel = [] {
  const char b[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  return pack8(b);
}();

bool digit(char c) { return c >= '0' && c <= '9'; }

// The text of a field up to its first blank.
std::string_view upto(const Field& f) {
  const std::string_view v(f.data(), fieldw);
  return v.substr(0, std::min(v.find(' '), v.size()));
}

// A real of the recognised form (sign, mantissa, exponent): the value, or
// false when the text is not one.
bool realvalue(std::string_view t, double& v, bool& ok) {
  ok = true;
  // The common forms ("1.5", "-0.25", "1.E+00") go to from_chars as they
  // stand, once the exponent is within the bounds the format takes.
  {
    std::size_t i = t[0] == '-' ? 1 : 0, digits = 0, exppos = 0;
    bool point = false, plain = true;
    for (; i < t.size() && plain; ++i) {
      const char c = t[i];
      if (digit(c)) {
        if (exppos == 0) ++digits;
      } else if (c == '.' && !point && exppos == 0) {
        point = true;
      } else if ((c == 'E' || c == 'e') && exppos == 0 && digits > 0 && i + 1 < t.size()) {
        exppos = i;
        if (t[i + 1] == '+' || t[i + 1] == '-') ++i;
        if (i + 1 == t.size()) plain = false;
      } else {
        plain = false;
      }
    }
    if (plain && digits > 0) {
      hxint e = 0;
      std::size_t nd = 0;
      bool eneg = false;
      if (exppos != 0) {
        std::size_t j = exppos + 1;
        if (t[j] == '+' || t[j] == '-') eneg = t[j++] == '-';
        for (; j < t.size(); ++j, ++nd) e = 10 * e + (t[j] - '0');
      }
      if (nd <= 3 && (eneg || e <= 38)) {
        if (eneg && e > 38) {
          v = 0.0;
          return true;
        }
        const auto f = std::from_chars(t.data(), t.data() + t.size(), v);
        if (f.ec == std::errc::result_out_of_range && eneg) v = 0.0;
        else if (f.ec != std::errc() || f.ptr != t.data() + t.size() || !std::isfinite(v)) ok = false;
        return true;
      }
    }
  }
  char buf[40];
  std::size_t k = 0, i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  bool digits = false;
  while (i < t.size() && digit(t[i])) {
    buf[k++] = t[i++];
    digits = true;
  }
  if (i < t.size() && t[i] == '.') {
    buf[k++] = t[i++];
    while (i < t.size() && digit(t[i])) {
      buf[k++] = t[i++];
      digits = true;
    }
  }
  if (!digits) return false;
  hxint e = 0;
  bool eneg = false;
  if (i < t.size()) {
    const char c = t[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++i;
      if (i == t.size()) return false;  // a letter with nothing after it
      if (t[i] == '+' || t[i] == '-') eneg = t[i++] == '-';
    } else if (c == '+' || c == '-') {
      eneg = c == '-';
      ++i;
    } else {
      return false;
    }
    std::size_t nd = 0;
    while (i < t.size() && digit(t[i])) {
      e = 10 * e + (t[i++] - '0');
      ++nd;
    }
    if (i != t.size() || nd > 3) return false;
    if (!eneg && e > 38) return false;
  }
  if (eneg && e > 38) {
    v = 0.0;
    return true;
  }
  buf[k++] = 'e';
  if (eneg) buf[k++] = '-';
  const auto r = std::to_chars(buf + k, buf + sizeof buf, e);
  k = static_cast<std::size_t>(r.ptr - buf);
  const auto f = std::from_chars(buf, buf + k, v);
  if (f.ec == std::errc::result_out_of_range && eneg) {
    v = 0.0;
  } else if (f.ec != std::errc() || !std::isfinite(v)) {
    ok = false;
    return true;
  }
  if (neg) v = -v;
  return true;
}

// An increment or a field value: kind 1 an integer, 2 a real; false when
// the text is no number or does not convert (ok false).
bool numvalue(std::string_view t, std::int8_t& kind, hxint& iv, double& rv, bool& ok) {
  ok = true;
  if (t.empty()) return false;
  const std::size_t s0 = t[0] == '+' || t[0] == '-' ? 1 : 0;
  if (s0 == t.size()) return false;
  bool integer = true;
  for (std::size_t i = s0; i < t.size() && integer; ++i) integer = digit(t[i]);
  if (integer) {
    kind = naskind::integer;
    const std::size_t s = t[0] == '+' || t[0] == '-' ? 1 : 0;
    const auto r = std::from_chars(t.data() + s, t.data() + t.size(), iv);
    // An identifier beyond what the format holds is an error, never cut.
    if (r.ec != std::errc() || iv > 2147483647) {
      ok = false;
      return true;
    }
    if (t[0] == '-') iv = -iv;
    return true;
  }
  kind = naskind::real;
  if (!realvalue(t, rv, ok)) return false;
  return true;
}

}  // namespace

int nasnumclass(std::string_view text) {
  const std::string_view t = text.substr(0, std::min(text.find(' '), text.size()));
  if (t.empty()) return 0;
  const std::size_t s = t[0] == '+' || t[0] == '-' ? 1 : 0;
  if (s == t.size()) return 0;
  if (std::all_of(t.begin() + static_cast<std::ptrdiff_t>(s), t.end(), digit)) return 1;
  double v = 0.0;
  bool ok = true;
  return realvalue(t, v, ok) ? 2 : 0;
}

bool nasinclabel(char label[8], hxint n) {
  hxint carry = n;
  for (int i = 7; i >= 0 && carry != 0; --i) {
    char c = label[i];
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    hxint d = 0;
    if (digit(c))
      d = c - '0';
    else if (c >= 'A' && c <= 'Z')
      d = c - 'A' + 10;
    else
      return false;
    const hxint s = d + carry;
    const hxint q = s % 36;
    label[i] = static_cast<char>(q < 10 ? '0' + q : 'A' + q - 10);
    carry = s / 36;
  }
  return true;
}

// A line as it is split and resolved.
struct Nasbulk::Line {
  enum Form { small, large, freefield } form = small;
  bool cont = false;
  int count = 10;          // fields of the line: 10, or 6 for a large-field line
  Field f[10];             // the texts
  std::int8_t kind[10] = {};
  std::int64_t value[10] = {};
  hxint parent = -1;       // the record it continues (found once); -1 not yet, 0 none
  std::uint64_t root = 0;  // the first record of the parent's entry (with parent)
  int shift = 0;           // 4 when it stands for fields 6-10 of a large-field entry
};

bool Nasbulk::rawline(Nasinput& input, std::string& line, hxint& st) {
  st = input.next(line);
  if (st != 0) return false;
  lines_.add();
  for (char* cr = static_cast<char*>(std::memchr(line.data(), '\r', line.size())); cr != nullptr;
       cr = static_cast<char*>(std::memchr(cr, '\r', static_cast<std::size_t>(line.data() + line.size() - cr))))
    *cr = ' ';
  return true;
}

void Nasbulk::card(std::string& line) {
  // A comment line is no text cut at column 80, however long it is; a "$"
  // after the first column begins a comment wherever it stands.
  if (!line.empty() && line[0] == '$') line.resize(1);
  if (line.size() > 1)
    if (const void* c = std::memchr(line.data() + 1, '$', line.size() - 1); c != nullptr)
      line.resize(static_cast<std::size_t>(static_cast<const char*>(c) - line.data()));
  // A free-field line is read whole; a fixed-field one ends at column 80,
  // where text past it is counted.
  if (line.size() > 80) {
    const std::string_view head(line.data(), 10);
    const bool free = head.find(',') != std::string_view::npos || head.find('=') != std::string_view::npos;
    if (!free) {
      if (line.find_first_not_of(' ', 80) != std::string::npos && cut_++ == 0) firstcut_ = lines_.lines();
      line.resize(80);
    }
  }
  if (line.size() < 80) line.resize(80, ' ');
}

bool Nasbulk::split(const std::string& text, Line& l) {
  for (Field& f : l.f) f = blankfield();
  const std::string_view head(text.data(), 10);
  if (head.find(',') != std::string_view::npos || head.find('=') != std::string_view::npos) {
    l.form = Line::freefield;
    l.cont = text[0] == '+' || text[0] == ',' || text[0] == '*';
    l.count = 10;
    // (A comment was cut off as the line was read.)
    std::size_t end = text.find_last_not_of(' ');
    end = end == std::string::npos ? 0 : end + 1;
    // A comma ends a field; so does a run of blanks between two other
    // characters, while blanks beside a comma, and at the ends of the
    // line, are not significant ('GRID, 1, , 0.' is 'GRID,1,,0.').
    int k = 0;
    std::size_t len = 0;
    std::size_t i = text.find_first_not_of(' ');
    for (; i < end; ++i) {
      const char c = text[i];
      if (c == ' ') {
        const std::size_t j = text.find_first_not_of(' ', i);
        const bool apart = j < end && text[j] != ',' && text[i - 1] != ',';
        i = j - 1;
        if (!apart) continue;
      }
      if (c == ',' || c == ' ') {
        if (++k == 10) return fail(naserr::toomany);
        len = 0;
        continue;
      }
      // A field holds 16 characters, as a large field does: writers put
      // reals of full precision into free fields.
      if (len == fieldw) return fail(naserr::toolong, k + 1);
      l.f[k][len++] = c;
    }
    auto dropplus = [](Field& f) {
      if (f[0] == '+') {
        std::copy(f.begin() + 1, f.end(), f.begin());
        f[fieldw - 1] = ' ';
      }
    };
    if (l.cont) dropplus(l.f[0]);
    dropplus(l.f[9]);
    // The large form: a name marked with "*" and four fields a line, its
    // continuations lines whose "*" stands before their labels, while the
    // entry of the last first line is of the large form (else the "*" is
    // the label's increment).
    const bool star = std::find(l.f[0].begin(), l.f[0].end(), '*') != l.f[0].end();
    const bool waits = last_ > 0 && (lastlarge_ || recs_[static_cast<std::size_t>(last_ - 1)].count == 6);
    if ((!l.cont && star) || (l.cont && text[0] == '*' && waits)) {
      // Past its four fields a label alone, marked with "+".
      for (int j = 6; j < 10; ++j)
        if (l.f[j] != blankfield()) return fail(naserr::toomany);
      if (l.f[5] != blankfield() && l.f[5][0] != '+') return fail(naserr::toomany);
      Field& f = l.f[0];
      const auto at = std::find(f.begin(), f.end(), '*');
      std::copy(at + 1, f.end(), at);
      f[fieldw - 1] = ' ';
      dropplus(l.f[5]);
      l.form = Line::large;
      l.count = 6;
    }
  } else {
    const bool large = std::string_view(text.data(), 8).find('*') != std::string_view::npos;
    l.form = large ? Line::large : Line::small;
    l.cont = large ? text[0] == '*' : (text.compare(0, 8, "        ") == 0 || text[0] == '+');
    l.count = large ? 6 : 10;
    const std::size_t w = large ? 16 : 8;
    const int data = large ? 4 : 8;
    // Field 1: columns 1-8 (2-8 on a continuation), the first "*" of a
    // large first line made blank; column 73 is never read.
    const std::size_t f1 = l.cont ? 1 : 0;
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(f1), text.begin() + 8, l.f[0].begin());
    if (large && !l.cont) {
      const auto star = std::find(l.f[0].begin(), l.f[0].begin() + 8, '*');
      if (star != l.f[0].begin() + 8) *star = ' ';
    }
    for (int j = 0; j < data; ++j)
      std::copy(text.begin() + static_cast<std::ptrdiff_t>(8 + w * static_cast<std::size_t>(j)),
                text.begin() + static_cast<std::ptrdiff_t>(8 + w * static_cast<std::size_t>(j + 1)),
                l.f[1 + j].begin());
    std::copy(text.begin() + 73, text.begin() + 80, l.f[l.count - 1].begin());
    // Blanks out, in place, over the columns the field came from.
    auto squeeze = [](Field& f, std::size_t width) {
      std::size_t n = 0;
      for (std::size_t i = 0; i < width; ++i)
        if (f[i] != ' ') f[n++] = f[i];
      for (; n < width; ++n) f[n] = ' ';
    };
    auto has = [](const Field& f, char c) { return std::memchr(f.data(), c, fieldw) != nullptr; };
    if (!l.cont || has(l.f[0], '*') || has(l.f[0], '=')) squeeze(l.f[0], 8);
    for (int j = 1; j < l.count - 1; ++j) squeeze(l.f[j], w);
    if (has(l.f[l.count - 1], '*') || has(l.f[l.count - 1], '=')) squeeze(l.f[l.count - 1], 8);
  }
  for (int j = 0; j < l.count; ++j) {
    Field& f = l.f[j];
    if ((f[0] == '*' || f[0] == '=') && f[1] == '(') {
      const auto close = std::find(f.begin() + 2, f.end(), ')');
      if (close == f.end()) return fail(naserr::noparen, j + 1);
      if (close == f.begin() + 2) return fail(naserr::emptyparen, j + 1);
      Field g = blankfield();
      g[0] = f[0];
      std::copy(f.begin() + 2, close, g.begin() + 1);
      f = g;
    }
  }
  auto leftjust = [](Field& f) {
    const auto first = std::find_if(f.begin(), f.begin() + 8, [](char c) { return c != ' '; });
    if (first == f.begin() || first == f.begin() + 8) return;
    char t[8];
    std::fill(t, t + 8, ' ');
    std::copy(first, f.begin() + 8, t);
    std::copy(t, t + 8, f.begin());
  };
  leftjust(l.f[0]);
  leftjust(l.f[l.count - 1]);
  if (l.form == Line::large && (l.f[0][0] == '*' || l.f[5][0] == '*')) return fail(naserr::largeinc);
  for (int j = 1; j < l.count - 1; ++j) {
    Field& f = l.f[j];
    const void* minus = std::memchr(f.data() + 1, '-', 14);
    if (minus == nullptr) continue;
    for (auto c = static_cast<std::size_t>(static_cast<const char*>(minus) - f.data()); c < 15; ++c) {
      if (f[c] != '-') continue;
      const char b = f[c - 1];
      if (b != 'E' && b != 'e' && b != 'D' && b != 'd') {
        std::copy_backward(f.begin() + static_cast<std::ptrdiff_t>(c), f.end() - 1, f.end());
        f[c] = 'E';
      }
      break;
    }
  }
  return true;
}

Nasbulk::Open Nasbulk::findparent(const Line& l) const {
  if (l.parent >= 0) return {l.root, static_cast<std::uint32_t>(l.parent)};
  const std::int64_t label = pack8(l.f[0].data());
  if (label == blanklabel) return {lastroot_, static_cast<std::uint32_t>(last_)};
  const auto it = open_.find(label);
  const Open* o = it == open_.end() || it->second.empty() ? nullptr : &it->second.back();
  if (haspend_ && pendlabel_ == label && (o == nullptr || pend_.age > o->age)) return pend_;
  return o == nullptr ? Open{0, 0} : *o;
}

bool Nasbulk::resolve(Line& l) {
  const hxint labelfield = l.count - 1;  // from 0
  auto label = [&](int j) { return j == labelfield || (j == 0 && l.cont); };
  auto needparent = [&]() -> bool {
    if (!l.cont || l.parent >= 0) return true;
    const Open o = findparent(l);
    l.parent = o.rec;
    l.root = o.age;
    if (l.parent == 0) return fail(naserr::noparent);
    if (recs_[static_cast<std::size_t>(l.parent - 1)].count == 6) {
      if (l.form != Line::large) return fail(naserr::largesmall);
      l.shift = 4;
    }
    return true;
  };
  const Nasrec* prev = previous_ > 0 ? &recs_[static_cast<std::size_t>(previous_ - 1)] : nullptr;
  for (int j = 0; j < l.count; ++j) {
    Field& f = l.f[j];
    if (f[0] == '=') {
      if (label(j)) {
        if (!needparent()) return false;
        return fail(naserr::labelrepl, j + 1);
      }
      if (!needparent()) return false;
      if (prev == nullptr) return fail(naserr::noprevious);
      if (f[1] == '=' || f[1] == ' ') {
        const int upto = f[1] == '=' ? l.count : j + 1;
        for (int q = j; q < upto; ++q) {
          const int src = std::min(q + l.shift, 9);
          l.kind[q] = prev->kind[src];
          l.value[q] = prev->value[src];
          if (l.kind[q] == naskind::text) unpack8(l.value[q], l.f[q].data());
        }
        if (f[1] == '=') return true;
        continue;
      }
      return fail(naserr::replfield, j + 1);
    }
    if (f[0] == '*') {
      // A label increment makes the label the parent is found by; a data
      // increment needs the parent's layout first.
      const bool lab = j == 0 || j == 9;
      if (!lab && !needparent()) return false;
      if (prev == nullptr) return fail(naserr::noprevious);
      if (lab) {
        char t[8];
        unpack8(prev->value[j], t);
        if (prev->kind[j] != naskind::text) std::fill(t, t + 8, ' ');
        if (!nasinclabel(t, 1)) return fail(naserr::badlabel, j + 1);
        l.kind[j] = naskind::text;
        l.value[j] = pack8(t);
        Field g = blankfield();
        std::copy(t, t + 8, g.begin());
        f = g;
        continue;
      }
      Field rest = blankfield();
      std::copy(f.begin() + 1, f.end(), rest.begin());
      const std::string_view inc = upto(rest);
      std::int8_t ik = 0;
      hxint iv = 0;
      double rv = 0.0;
      bool ok = true;
      if (inc.empty() || !numvalue(inc, ik, iv, rv, ok) || !ok) return fail(naserr::badinc, j + 1);
      const int src = std::min(j + l.shift, 9);
      const std::int8_t pk = prev->kind[src];
      const std::int64_t pv = prev->value[src];
      const bool ireal = ik == naskind::real;
      const double inc_r = ireal ? rv : static_cast<double>(iv);
      switch (pk) {
        case naskind::blank:
          l.kind[j] = ireal ? naskind::increal : naskind::incint;
          l.value[j] = ireal ? std::bit_cast<std::int64_t>(rv) : iv;
          break;
        case naskind::integer:
        case naskind::incint:
          if (ireal) {
            l.kind[j] = pk == naskind::integer ? naskind::real : naskind::increal;
            l.value[j] = std::bit_cast<std::int64_t>(static_cast<double>(pv) + inc_r);
          } else {
            l.kind[j] = pk;
            l.value[j] = pv + iv;
          }
          break;
        case naskind::real:
        case naskind::increal:
          l.kind[j] = pk;
          l.value[j] = std::bit_cast<std::int64_t>(std::bit_cast<double>(pv) + inc_r);
          break;
        default: return fail(naserr::inctext, j + 1);
      }
      continue;
    }
    if (label(j) || (j == 0)) {
      l.kind[j] = naskind::text;
      l.value[j] = pack8(f.data());
      continue;
    }
    if (f[0] == ' ') {
      l.kind[j] = naskind::blank;
      l.value[j] = 0;
      continue;
    }
    std::int8_t k = 0;
    hxint iv = 0;
    double rv = 0.0;
    bool ok = true;
    if (!numvalue(upto(f), k, iv, rv, ok)) {
      l.kind[j] = naskind::text;
      l.value[j] = pack8(f.data());
      continue;
    }
    if (!ok) return fail(naserr::badfield, j + 1);
    l.kind[j] = k;
    l.value[j] = k == naskind::integer ? iv : std::bit_cast<std::int64_t>(rv);
  }
  return true;
}

void Nasbulk::openput(std::int64_t label, std::uint32_t rec, std::uint64_t age) {
  if (label == blanklabel) return;
  // The newest open record waits in a slot of its own: most are continued
  // by the very next line and never reach the list.
  if (haspend_) openflush();
  pend_ = Open{age, rec};
  pendlabel_ = label;
  haspend_ = true;
}

void Nasbulk::openflush() {
  haspend_ = false;
  Wavector<Open>& v = open_[pendlabel_];
  const auto at =
      std::upper_bound(v.begin(), v.end(), pend_.age, [](std::uint64_t a, const Open& o) { return a < o.age; });
  v.insert(at, pend_);
}

void Nasbulk::opendrop(std::int64_t label, std::uint32_t rec) {
  if (haspend_ && pend_.rec == rec) {
    haspend_ = false;
    return;
  }
  const auto it = open_.find(label);
  if (it == open_.end()) return;
  Wavector<Open>& v = it->second;
  for (auto o = v.end(); o != v.begin();) {
    --o;
    if (o->rec != rec) continue;
    v.erase(o);
    if (v.empty()) open_.erase(it);
    return;
  }
}

bool Nasbulk::store(Line& l) {
  auto fill = [&](Nasrec& r, int from, int to, int at) {
    for (int q = from; q < to; ++q, ++at) {
      r.kind[at] = l.kind[q];
      r.value[at] = l.value[q];
    }
  };
  // A new record of the line's fields (a large-field line's label in the
  // field-10 pair too); blank fields are kind 0 and value 0.
  auto fresh = [&]() -> Nasrec& {
    Nasrec& r = recs_.add();
    fill(r, 0, l.count, 0);
    r.count = static_cast<std::int8_t>(l.count);
    if (l.count == 6) {
      r.kind[9] = r.kind[5];
      r.value[9] = r.value[5];
    }
    r.line = static_cast<std::uint32_t>(lines_.lines());
    return r;
  };
  if (!l.cont) {
    Nasrec& r = fresh();
    // The entry's name in capitals, as the passes compare it.
    char t[8];
    unpack8(r.value[0], t);
    r.value[0] = nasname(std::string_view(t, 8));
    const auto n = static_cast<std::uint32_t>(recs_.size());
    entnames_.push_back(r.value[0]);
    entfirst_.push_back(n);
    openput(r.value[9], n, n);
    last_ = n;
    lastroot_ = n;
    lastlarge_ = l.form == Line::large;
    if (r.count == 10) previous_ = n;
    return true;
  }
  // The age of a record in the open list is the first record of its
  // entry, which every record of the entry keeps there.
  const Open o = findparent(l);
  const hxint p = o.rec;
  const std::uint64_t age = o.age;
  if (p == 0) return fail(pack8(l.f[0].data()) == blanklabel ? naserr::noauto : naserr::noparent);
  Nasrec& parent = recs_[static_cast<std::size_t>(p - 1)];
  lastroot_ = age;
  if (parent.count == 6) {
    if (l.form != Line::large) return fail(naserr::largesmall);
    opendrop(parent.value[9], static_cast<std::uint32_t>(p));
    fill(parent, 1, 6, 5);
    parent.count = 10;
    openput(parent.value[9], static_cast<std::uint32_t>(p), age);
    last_ = previous_ = p;
    return true;
  }
  opendrop(parent.value[9], static_cast<std::uint32_t>(p));
  Nasrec& r = fresh();
  r.parent = static_cast<std::uint32_t>(p);
  const auto n = static_cast<std::uint32_t>(recs_.size());
  recs_[static_cast<std::size_t>(p - 1)].next = n;
  openput(r.value[9], n, age);
  last_ = previous_ = n;
  return true;
}

namespace {

// A field of a plain fixed-field line (no blank inside it, no "*", "=" or
// "(", a minus only as the sign or after an exponent letter) resolved at
// once: false when it is not plain.
bool plainfield(const char* f, std::size_t w, std::int8_t& kind, std::int64_t& value, bool& bad) {
  std::size_t a = 0, b = w;
  if (std::endian::native == std::endian::little && w == 8) {
    // A small field's blanks before and after its text found at once: the
    // bytes of the word that differ from a blank.
    std::uint64_t x = 0;
    std::memcpy(&x, f, 8);
    x ^= 0x2020202020202020u;
    if (x != 0) {
      a = static_cast<std::size_t>(std::countr_zero(x)) / 8;
      b = 8 - static_cast<std::size_t>(std::countl_zero(x)) / 8;
    } else {
      a = w;
    }
  } else {
    while (a < w && f[a] == ' ') ++a;
  }
  if (a == w) {
    kind = naskind::blank;
    value = 0;
    return true;
  }
  // A field that begins with a blank is blank to the general rules only
  // when all of it is; one that does not begin at its first column is
  // squeezed by them, which gives the same text.
  while (b > a && f[b - 1] == ' ') --b;
  {
    // Most fields are unsigned integers of a few digits: read at once, with
    // the bound numvalue holds them to.
    std::uint64_t v = 0;
    std::size_t i = a;
    for (; i < b && i - a < 10; ++i) {
      const unsigned d = static_cast<unsigned char>(f[i]) - unsigned{'0'};
      if (d > 9) break;
      v = 10 * v + d;
    }
    if (i == b) {
      kind = naskind::integer;
      value = static_cast<std::int64_t>(v);
      bad = v > 2147483647;
      return true;
    }
  }
  for (std::size_t i = a; i < b; ++i) {
    const char c = f[i];
    if (c == ' ' || c == '*' || c == '=' || c == '(') return false;
    if (c == '-' && i > a && f[i - 1] != 'E' && f[i - 1] != 'e' && f[i - 1] != 'D' && f[i - 1] != 'd') return false;
  }
  const std::string_view t(f + a, b - a);
  hxint iv = 0;
  double rv = 0.0;
  bool ok = true;
  if (!numvalue(t, kind, iv, rv, ok)) {
    if (t.size() > 8) return false;
    char p[8];
    std::fill(p, p + 8, ' ');
    std::copy(t.begin(), t.end(), p);
    kind = naskind::text;
    value = pack8(p);
    return true;
  }
  bad = !ok;
  value = kind == naskind::integer ? iv : std::bit_cast<std::int64_t>(rv);
  return true;
}

}  // namespace

bool Nasbulk::plainline(const std::string& text, Line& l) {
  const std::string_view head(text.data(), 10);
  if (head.find(',') != std::string_view::npos || head.find('=') != std::string_view::npos) return false;
  const bool large = std::string_view(text.data(), 8).find('*') != std::string_view::npos;
  l.form = large ? Line::large : Line::small;
  l.cont = large ? text[0] == '*' : (text.compare(0, 8, "        ") == 0 || text[0] == '+');
  if (large && !l.cont) return false;
  l.count = large ? 6 : 10;
  const std::size_t w = large ? 16 : 8;
  const int data = large ? 4 : 8;
  bool bad = false;
  for (int j = 0; j < data; ++j) {
    const char* f = text.data() + 8 + w * static_cast<std::size_t>(j);
    if (!plainfield(f, w, l.kind[1 + j], l.value[1 + j], bad)) return false;
    if (bad) return false;
  }
  // The name or label of field 1 and the label of the last field,
  // left-justified, blanks kept inside.
  // (An entry name with a blank inside it is left to the general rules,
  // which take the blank out.)
  auto label = [&](Field& to, const char* from, std::size_t n, bool name) {
    to = blankfield();
    std::size_t a = 0, b = n;
    while (a < n && from[a] == ' ') ++a;
    while (b > a && from[b - 1] == ' ') --b;
    for (std::size_t i = a; i < b; ++i)
      if (from[i] == '*' || from[i] == '=' || (name && from[i] == ' ')) return false;
    std::copy(from + a, from + b, to.begin());
    return true;
  };
  if (!label(l.f[0], text.data() + (l.cont ? 1 : 0), l.cont ? 7 : 8, !l.cont) ||
      !label(l.f[l.count - 1], text.data() + 73, 7, false))
    return false;
  l.kind[0] = l.kind[l.count - 1] = naskind::text;
  l.value[0] = pack8(l.f[0].data());
  l.value[l.count - 1] = pack8(l.f[l.count - 1].data());
  return true;
}

bool Nasbulk::repeatsid(const Line& l) {
  if (unique_.empty() || last_ == 0) return false;
  auto own = [&](std::int64_t name) { return std::find(unique_.begin(), unique_.end(), name) != unique_.end(); };
  // The entry named by its name and field 2.
  auto entry = [](const Nasrec& r) {
    char t[8];
    unpack8(r.value[0], t);
    std::string_view n(t, 8);
    n = n.substr(0, n.find(' '));
    return std::string(n) + (r.kind[1] == naskind::integer ? " " + std::to_string(r.value[1]) : " id");
  };
  if (l.cont) {
    // Every copy continues the entry of the line it copies, and the next
    // copy that one again.
    const Open o = findparent(l);
    if (o.rec == 0) return false;  // store names the missing parent
    const Nasrec& first = recs_[static_cast<std::size_t>(o.age - 1)];
    if (!own(first.value[0]) || std::find(lists_.begin(), lists_.end(), first.value[0]) != lists_.end())
      return false;
    idtext_ = entry(first) + " given twice, at lines " + placetext(first.line) + " and " + placetext(lines_.lines()) +
              ": a copy of a continuation line continues its entry";
    return true;
  }
  const Nasrec& before = recs_[static_cast<std::size_t>(last_ - 1)];
  const std::int64_t name = nasname(std::string_view(l.f[0].data(), 8));
  if (before.parent != 0 || before.value[0] != name || !own(name)) return false;
  if (l.kind[1] != before.kind[1] || l.value[1] != before.value[1]) return false;
  // The id is the same in the next copy and in every one after it.
  idtext_ = entry(before) + " given twice, at lines " + placetext(before.line) + " and " + placetext(lines_.lines());
  return true;
}

bool Nasbulk::keep(Line& l, bool copy) {
  if (copy && repeatsid(l)) return fail(naserr::replid);
  if (!store(l)) return false;
  anystored_ = true;
  return true;
}

bool Nasbulk::prepare(const std::string& text, Line& l) {
  // Most lines are plain fixed-field ones, resolved as they are split.
  if (plainline(text, l)) return true;
  l = Line{};
  return split(text, l) && resolve(l);
}

bool Nasbulk::storeline(const std::string& text, bool replicate) {
  Line l;
  if (plainline(text, l)) return keep(l, replicate);
  l = Line{};
  if (!split(text, l)) return false;
  if (!replicate && l.f[0][0] == '=' && l.f[0][1] != ' ' && l.f[0][1] != '=') {
    // "=n": the previous stored line n times more, each against the entry
    // stored just before it.
    hxint n = 0;
    Field rest = blankfield();
    std::copy(l.f[0].begin() + 1, l.f[0].end(), rest.begin());
    const std::string_view t = upto(rest);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || n < 1) return fail(naserr::badrepl, 1);
    if (!anystored_) return fail(naserr::noprevious);
    // Each copy is an entry of its own: more than the ids of eight digits
    // tell apart, or than the memory holds records of, mean nothing a deck
    // can use, and are refused before any is made.
    constexpr hxint idmax = 99999999;
    if (n > idmax || static_cast<std::size_t>(n) > maxrecs_ - std::min(maxrecs_, recs_.size()))
      return fail(naserr::replcount, 1);
    isrepl_ = true;
    // The first copy as it would be made: one that repeats an id is
    // refused before the room of the copies is asked for.
    Line first;
    if (!prepare(prevline_, first)) return false;
    if (repeatsid(first)) return fail(naserr::replid);
    if (room_) room_(wabytewords(static_cast<std::size_t>(n), copybytes));
    for (hxint k = 0; k < n; ++k)
      if (!storeline(prevline_, true)) return false;
    return true;
  }
  if (!resolve(l)) return false;
  return keep(l, replicate);
}

namespace {

// A deck of one source, which includes no file.
class Oneinput final : public Nasinput {
 public:
  explicit Oneinput(const Nasbulk::Source& s) : source_(s) {}
  int next(std::string& line) override { return source_(line); }
  std::string enter(std::string_view, std::string&) override { return "no file is included here"; }
  void leave() override {}

 private:
  const Nasbulk::Source& source_;
};

bool isline(const std::string& line, std::string_view word) {
  return line.compare(0, word.size(), word) == 0 && line.find_first_not_of(' ', word.size()) == std::string::npos;
}

// An INCLUDE statement: "INCLUDE" in columns 1-7, in either case, then a
// blank or a quote.
bool isinclude(const std::string& line) {
  if (line.size() < 7) return false;
  for (std::size_t k = 0; k < 7; ++k)
    if ((line[k] & ~0x20) != "INCLUDE"[k]) return false;
  return line.size() == 7 || line[7] == ' ' || line[7] == '\'' || line[7] == '"';
}

}  // namespace

bool Nasbulk::include(Nasinput& input, std::string& line) {
  // The name: quoted, and then continued on the lines after it until its
  // closing quote (each line's text trimmed), or the word after INCLUDE.
  const std::size_t at = line.find_first_not_of(' ', 7);
  std::string name;
  const auto refuse = [&](std::string why) {
    incltext_ = std::move(why);
    return fail(naserr::include);
  };
  if (at != std::string::npos && (line[at] == '\'' || line[at] == '"')) {
    const char quote = line[at];
    std::string rest = line.substr(at + 1);
    for (;;) {
      const std::size_t close = rest.find(quote);
      if (close != std::string::npos) {
        name += rest.substr(0, close);
        break;
      }
      name += rest.substr(0, rest.find_last_not_of(' ') + 1);
      if (name.size() > rdincnamemax) return refuse(rdincrefusal("INCLUDE", name, 1));
      hxint st = 0;
      if (!rawline(input, line, st)) return refuse("INCLUDE of a name whose quote does not close");
      const std::size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
      rest = a == std::string::npos ? std::string() : line.substr(a, b - a + 1);
    }
  } else if (at != std::string::npos) {
    name = line.substr(at, line.find_first_of(" $", at) - at);
  }
  if (std::string why = rdincrefusal("INCLUDE", name, lines_.reading()); !why.empty()) return refuse(std::move(why));
  std::string shown;
  if (std::string why = input.enter(name, shown); !why.empty()) return refuse(std::move(why));
  lines_.enter(std::move(shown));
  return true;
}

void Nasbulk::leave(Nasinput& input) {
  input.leave();
  // The file that included it goes on after the last line of its INCLUDE.
  lines_.leave();
}

Nasplace Nasbulk::place(hxint l) const { return lines_.place(l); }

std::string Nasbulk::placetext(hxint l) const { return lines_.text(l); }

bool Nasbulk::parse(const Source& source) {
  Oneinput one(source);
  return parse(one);
}

bool Nasbulk::parse(Nasinput& input) {
  clear();
  // The line is read into the last-read buffer (the messages show it); a
  // line stored changes places with the previous stored one, which "=n"
  // repeats. An INCLUDE is followed wherever it stands; an included file
  // ends at its end or at its ENDDATA, and a "BEGIN BULK" in it is passed
  // over.
  std::string& line = lastread_;
  hxint st = 0;
  bool bulk = false;
  for (;;) {
    if (!rawline(input, line, st)) {
      if (lines_.reading() > 1 && (st == -1 || !bulk)) {
        leave(input);
        continue;
      }
      // A read that fails before the section ends the search as its end
      // does.
      if (!bulk) return fail(naserr::nobulk);
      if (st == -1) return true;
      iostat_ = st;
      return fail(naserr::readfail);
    }
    if (isinclude(line)) {
      if (!include(input, line)) return false;
      continue;
    }
    if (!bulk && line.find_first_not_of(' ') != std::string::npos) caselines_.push_back({line, lines_.lines()});
    card(line);
    if (isline(line, "BEGIN BULK")) {
      if (!bulk) caselines_.pop_back();
      bulk = true;
      continue;
    }
    if (!bulk) continue;
    if (isline(line, "ENDDATA")) {
      if (lines_.reading() == 1) return true;
      leave(input);
      continue;
    }
    if (line[0] == '$') continue;
    if (!storeline(line, false)) return false;
    // An "=n" line is not the previous stored line (and the messages of
    // its copies show it).
    if (!isrepl_) std::swap(prevline_, lastread_);
    isrepl_ = false;
  }
}

void Nasbulk::clear() {
  recs_ = Nasstore();
  entnames_.clear();
  entfirst_.clear();
  open_.clear();
  haspend_ = false;
  last_ = previous_ = 0;
  lastroot_ = 0;
  prevline_.clear();
  anystored_ = false;
  error_ = field_ = iostat_ = 0;
  cut_ = firstcut_ = 0;
  lines_.clear();
  lastread_.clear();
  caselines_.clear();
  rewind();
}

int Nasbulk::peek() const {
  if (pending_ != 0) return 0;
  return nextent_ < entfirst_.size() ? 1 : -1;
}

std::int64_t Nasbulk::peekname() const { return nextent_ < entnames_.size() ? entnames_[nextent_] : 0; }

hxint Nasbulk::peekline() const {
  const hxint r = pending_ != 0 ? pending_ : nextent_ < entfirst_.size() ? entfirst_[nextent_] : 0;
  return r == 0 ? 0 : recs_[static_cast<std::size_t>(r - 1)].line;
}

void Nasbulk::skip() {
  if (pending_ != 0) {
    pending_ = recs_[static_cast<std::size_t>(pending_ - 1)].next;
    return;
  }
  if (nextent_ < entfirst_.size()) ++nextent_;
}

namespace {

// The letters of eight packed characters in capitals, all at once: a byte
// from 'a' to 'z' loses its 0x20 bit.
std::uint64_t capitals(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
  const std::uint64_t low7 = w & ~high;
  const std::uint64_t from_a = low7 + ones * (0x80 - 'a');   // high bit: at least 'a'
  const std::uint64_t past_z = low7 + ones * (0x80 - 'z' - 1);  // high bit: beyond 'z'
  const std::uint64_t lower = from_a & ~past_z & ~w & high;
  return w ^ (lower >> 2);
}

}  // namespace

int Nasbulk::next(Nasentry& e) {
  hxint r = 0;
  if (pending_ != 0) {
    r = pending_;
    e.first = false;
  } else {
    if (nextent_ >= entfirst_.size()) return -1;
    r = entfirst_[nextent_++];
    e.first = true;
  }
  const Nasrec& rec = recs_[static_cast<std::size_t>(r - 1)];
  pending_ = rec.next;
  e.rec = &rec;
  e.count = rec.count;
  e.line = rec.line;
  if (e.first) e.name = rec.value[0];
  for (std::size_t k = 0; k < 10; ++k) {
    if (e.kind[k] != naskind::text) continue;
    const std::uint64_t w = capitals(static_cast<std::uint64_t>(rec.value[k]));
    if constexpr (std::endian::native == std::endian::little) std::memcpy(e.text[k].data(), &w, 8);
    else unpack8(static_cast<std::int64_t>(w), e.text[k].data());
  }
  return e.first ? 1 : 0;
}

std::vector<std::string> Nasbulk::errorlines(std::string_view file) const {
  struct Msg {
    hxint code;
    const char* text;
    bool position, field;
  };
  static constexpr Msg msgs[] = {
      {naserr::noparent, "Invalid continuation field - no parent entry found", true, false},
      {naserr::toomany, "Invalid NASTRAN record - too many fields", true, false},
      {naserr::toolong, "Invalid NASTRAN field - exceeds 16 characters", true, true},
      {naserr::emptyparen, "Invalid NASTRAN replication - () is an illegal specifier", true, true},
      {naserr::badrepl, "Invalid NASTRAN replication specified", true, true},
      {naserr::labelrepl, "\"=\" Replication of continuation fields not allowed", true, true},
      {naserr::noprevious, "\"=\" Replication error - no previous record", false, false},
      {naserr::replfield, "\"=n\" Replication specified in other than first field", true, true},
      {naserr::inctext, "Increment not supported for default or character type", true, true},
      {naserr::badinc, "Illegal format for increment specifier \"*\"", true, true},
      {naserr::badfield, "Bad field format", true, true},
      {naserr::noauto, "Automatic Continuation with no parent record", true, false},
      {naserr::largesmall, "Incomplete large field logical entry continued by small field", true, false},
      {naserr::largeinc, "Large Field continuation fields (1,10) cannot be incremented", true, false},
      {naserr::nobulk, "File does not contain a BULK DATA section", false, false},
      {naserr::noparen, "Missing matching delimiter \")\" for an increment", true, true},
      {naserr::badlabel, "Invalid NASTRAN label for an increment", true, true},
      {naserr::replcount, "Invalid NASTRAN replication - more copies than ids of 8 digits or the memory allow", true,
       true},
      {naserr::replid, nullptr, true, false},
      {naserr::include, nullptr, true, false},
      {naserr::scratch, "Internal I/O error for NASTRAN temporary file", false, false},
      {naserr::readfail, "Error while reading NASTRAN input file", false, false},
  };
  std::vector<std::string> out;
  for (const Msg& m : msgs) {
    if (m.code != error_) continue;
    out.push_back(std::string(" error - ") +
                  (m.text != nullptr ? std::string(m.text) : m.code == naserr::include ? incltext_ : idtext_));
    if (m.code == naserr::nobulk) {
      // The line looked for, exactly as it must stand; Gmsh and others
      // write bulk data without it.
      out.back() += ": ";
      if (!file.empty()) out.back().append(file).append(" has ");
      out.back() += "no line \"BEGIN BULK\" (in capitals, from column 1)";
    }
    if (m.position) {
      // In an included file: the file, and where it is included.
      const Nasplace p = place(lines_.lines());
      std::string where = " of the NASTRAN input file:";
      if (p.file != 0) {
        const Rdlines::File& f = lines_.file(p.file);
        where = " of " + f.name + ", included at line " + std::to_string(f.line) +
                (f.parent == 0 ? std::string() : " of " + lines_.file(f.parent).name) + ":";
      }
      out.push_back("    This error occurred on line " + std::to_string(p.line) + where);
      out.push_back(lastread_);
    }
    if (m.field) out.push_back("    Offending field number: " + std::to_string(field_));
  }
  return out;
}

}  // namespace hx
