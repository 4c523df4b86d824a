// Card text of the keyword deck: see cardtext.h.
#include "output/cardtext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "analysis/deckdata.h"
#include "core/ioerr.h"
#include "core/numfield.h"
#include "core/realbest.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "input/comments.h"
#include "input/numform.h"
#include "output/figurekeep.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

struct Scopestate {
  Deck* deck = nullptr;
};
Scopestate scope;

}  // namespace

Deckscope::Deckscope(Deck& deck, const Mergedmesh& mesh) : deck_(scope.deck), mesh_(output::scopemesh) {
  scope.deck = &deck;
  output::scopemesh = &mesh;
}
Deckscope::~Deckscope() {
  scope.deck = deck_;
  output::scopemesh = mesh_;
}
Deck* curdeck() { return scope.deck; }

namespace {

// The name of the card being written (deckcard).
struct Cardname {
  char text[40] = {};
  std::size_t len = 0;
};
Cardname cardname;

void notecard(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && n < sizeof cardname.text && line[n] != ' ' && line[n] != ',') ++n;
  std::memcpy(cardname.text, line.data(), n);
  cardname.len = n;
}

}  // namespace

std::string_view deckcard() { return std::string_view(cardname.text, cardname.len); }

void deckput(std::string_view line) {
  if (!line.empty() && line.front() == '*') notecard(line);
  if (scope.deck != nullptr) return scope.deck->line(line);
  if (const hxint st = unitwriteline(deckunit, line); st != 0) ioerrwrite(deckunit, st, true);
}

void decktextput(std::string_view text) {
  if (scope.deck != nullptr) return scope.deck->text(text);
  if (const hxint st = unitwritetext(deckunit, text); st != 0) ioerrwrite(deckunit, st, true);
}

void deckheading(std::string_view text) {
  if (text.empty() || (text.front() != '$' && text.front() != '*')) return deckput(text);
  std::string line(1, ' ');
  line.append(text.substr(0, deckcols - 1));
  deckput(line);
}

hxint commapack(std::string& line) {
  std::size_t last = line.find_last_not_of(' ');
  if (last == std::string::npos) {
    line.clear();
    return 0;
  }
  std::string out;
  out.reserve(last + 1);
  for (std::size_t i = 0; i <= last; ++i) {
    const char c = line[i];
    if (c != ' ') {
      out += c;
    } else if (out.empty() || out.back() == ',') {
      continue;
    } else if (out.back() == '|') {
      out.back() = ',';
    } else {
      out += ',';
    }
  }
  if (!out.empty() && out.back() == '|') out.pop_back();
  line = std::move(out);
  return static_cast<hxint>(line.size());
}

void deckpacked(std::string line) {
  commapack(line);
  deckput(line);
}

void inttext(std::string& line, hxint v) {
  char buf[24];
  line.append(buf, static_cast<std::size_t>(putint(buf, v) - buf));
}

bool intfield(std::string& line, hxint v, int w) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const int len = static_cast<int>(r.ptr - buf);
  if (len > w) return false;
  line.append(static_cast<std::size_t>(w - len), ' ');
  line.append(buf, static_cast<std::size_t>(r.ptr - buf));
  return true;
}

namespace {

// E14.7 without a scale factor: 0.ddddddd, "E", the exponent's sign and two
// digits, right-aligned in 14 columns.
char* e147(char* p, double x) {
  char f[20];
  fielde(f, 14, x, 6);  // d.ddddddE+xx: one digit before the point
  std::string_view s(f, 14);
  const std::size_t pt = s.find('.');
  const std::size_t e = s.find_first_of("E+-", pt);
  if (pt == std::string_view::npos || e == std::string_view::npos || pt == 0) {
    std::memcpy(p, f, 14);
    return p + 14;
  }
  const bool neg = s.find('-') < pt;
  char t[24];
  int n = 0;
  if (neg) t[n++] = '-';
  t[n++] = '0';
  t[n++] = '.';
  t[n++] = s[pt - 1];
  for (std::size_t q = pt + 1; q < e; ++q) t[n++] = s[q];
  const std::size_t ep = s[e] == 'E' ? e + 1 : e;
  int ex = 0;
  std::from_chars(s.data() + ep + (s[ep] == '+' ? 1 : 0), s.data() + s.size(), ex);
  ++ex;
  t[n++] = 'E';
  t[n++] = ex < 0 ? '-' : '+';
  const int a = ex < 0 ? -ex : ex;
  if (a < 10) t[n++] = '0';
  n = static_cast<int>(std::to_chars(t + n, t + sizeof t, a).ptr - t);
  if (n < 14) {
    std::memset(p, ' ', static_cast<std::size_t>(14 - n));
    p += 14 - n;
  }
  std::memcpy(p, t, static_cast<std::size_t>(n));
  return p + n;
}

// n = round(b * 10^d) of the exact value, ties to even, for 0 <= b * 10^d
// below 2^52 and d at most 22: the product is taken exactly as a sum of two
// doubles (split in halves, as no fused multiply-add is used); false when
// out of that range.
[[gnu::always_inline]] inline bool roundscaled(double b, int d, std::uint64_t& n) {
  static constexpr double p10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (d < 0 || d > 22) return false;
  const double t = p10[d];
  const double p = b * t;
  if (!(p < 0x1p52) || b < 0x1p-900) return false;
  // p below 2^52 and not negative: truncation is its floor, and p less its
  // floor is exact. The rounding error of p is below half a unit of p's
  // last place, and the fraction a multiple of that unit, so it decides
  // only an exact half.
  n = static_cast<std::uint64_t>(static_cast<std::int64_t>(p));
  const double frac = p - static_cast<double>(static_cast<std::int64_t>(n));
  n += frac > 0.5 ? 1 : 0;
  if (frac == 0.5) {
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double cb = split * b, bh = cb - (cb - b), bl = b - bh;
    const double ct = split * t, th = ct - (ct - t), tl = t - th;
    const double e = ((bh * th - p) + bh * tl + bl * th) + bl * tl;  // b * t = p + e exactly
    if (e > 0.0 || (e == 0.0 && (n & 1) != 0)) ++n;
  }
  return true;
}

// The count of '0' characters that end the n characters before end (n at
// most 16; the 8 characters before end lie in the caller's buffer).
int zerotail(const char* end, int n) {
  constexpr std::uint64_t zeros8 = 0x3030303030303030ull;
  std::uint64_t w = 0;
  std::memcpy(&w, end - 8, 8);
  w ^= zeros8;
  if (w != 0 || n <= 8) {
    const int t = w == 0 ? 8 : std::countl_zero(w) / 8;
    return t < n ? t : n;
  }
  // The first n - 8 characters, moved to the top of the word.
  const int rest = n - 8;
  std::memcpy(&w, end - n, 8);
  w ^= zeros8;
  w <<= 8 * (8 - rest);
  return 8 + (w == 0 ? rest : std::countl_zero(w) / 8);
}

// The field F(w, d) with at most trim trailing zeros dropped (the first
// character always kept) and zeros appended. Inline where its form is
// given by constants (putreal's forms): the lengths fold.
[[gnu::always_inline]] inline char* fixed(char* p, double x, int w, int d, int trim, int zeros) {
  static constexpr char blanks[] = "                ";
  static constexpr char zeroes[] = "00000000";
  std::uint64_t v = 0;
  if (std::isfinite(x) && roundscaled(std::fabs(x), d, v)) {
    // The digits of v: below 10^8 in one word, leading zeros included (the
    // first in its lowest byte), stored in pieces that each later one partly
    // overwrites, with nothing read back; else in a buffer with room past
    // them, at least d of them, copied in blocks.
    const bool word = wordtext && v < 100000000 && d <= 16;
    std::uint64_t digits = 0;
    char dig[48];
    char* const end = dig + 24;
    char* q = end;
    int nv = 0;
    if (word) {
      digits = digits8(static_cast<std::uint32_t>(v));
      nv = digits10(v);
    } else {
      q = putdigitsat(end, v);
      nv = static_cast<int>(end - q);
      while (end - q < d) *--q = '0';
    }
    const bool neg = std::signbit(x);
    const int intd = nv > d ? nv - d : 0;
    int len = (neg ? 1 : 0) + intd + 1 + d;
    const bool lead0 = intd == 0 && len < w;
    if (lead0) ++len;
    if (len <= w && w <= 16 && zeros <= 8) {
      // Whole blocks of 8 and 16 characters are written: the field and its
      // zeros end by p + 24 and no block passes p + 32 (realroom).
      std::memcpy(p, blanks, 16);
      char* o = p + (w - len);
      *o = '-';
      o += neg ? 1 : 0;
      *o = '0';
      o += lead0 ? 1 : 0;
      // The integer digits, the point, the decimals, and the count of the
      // zeros that end the decimals.
      int t = 0;
      if (word) {
        const std::uint64_t lead = digits >> (8 * (8 - nv));
        std::memcpy(o, &lead, 8);
        o += intd;
        *o++ = '.';
        // The last d digits, after d - 8 zeros where d passes 8.
        if (d > 8) {
          std::memcpy(o, zeroes, 8);
          std::memcpy(o + (d - 8), &digits, 8);
        } else if (d > 0) {
          const std::uint64_t tail = digits >> (8 * (8 - d));
          std::memcpy(o, &tail, 8);
        }
        // The zero characters at the top of the word.
        const std::uint64_t nonzero = digits ^ 0x3030303030303030ull;
        t = nonzero == 0 ? d : std::min(std::countl_zero(nonzero) / 8, d);
      } else {
        std::memcpy(o, q, 16);
        o += intd;
        *o++ = '.';
        std::memcpy(o, q + intd, 16);
        t = d > 0 ? zerotail(end, d) : 0;
      }
      // The decimals' trailing zeros dropped as far as trim allows (the
      // point stops the trimming).
      int keep = d;
      if (trim > 0 && d > 0) keep -= t < trim ? t : trim;
      o += keep;
      std::memcpy(o, zeroes, 8);
      return o + zeros;
    }
  }
  fieldf(p, w, x, d);
  int n = w;
  for (int k = 0; k < trim && n > 1 && p[n - 1] == '0'; ++k) --n;
  std::memset(p + n, '0', static_cast<std::size_t>(zeros));
  return p + n + zeros;
}

}  // namespace

namespace {

// The fixed forms of putreal by magnitude: a magnitude within margin of
// limit takes the next row (its rounding would reach limit); w, d the
// field, trim the trailing zeros it may drop.
struct Realrow {
  double margin, limit;
  int w, d, trim;
};
constexpr Realrow realrows[] = {
    {5e-13, 0.00001, 15, 12, 12}, {5e-12, 0.0001, 14, 11, 11}, {5e-11, 0.001, 13, 10, 10},
    {5e-10, 0.01, 12, 9, 9},      {5e-9, 0.1, 11, 8, 8},       {5e-8, 1.0, 10, 7, 7},
    {5e-7, 10.0, 9, 6, 6},        {5e-6, 100.0, 9, 5, 6},      {5e-5, 1000.0, 9, 4, 6},
    {5e-4, 1e4, 9, 3, 6},         {0.005, 1e5, 9, 2, 6},       {0.05, 1e6, 9, 1, 6},
    {0.5, 1e7, 9, 0, 0},          {0.5, 1e8, 10, 0, 0}};
// Above them, whole numbers in wider fields up to 10^14.
constexpr double realbig[] = {1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

constexpr int nrealrows = static_cast<int>(sizeof realrows / sizeof realrows[0]);
constexpr int nrealbig = static_cast<int>(sizeof realbig / sizeof realbig[0]);

// The fixed forms by number: the rows, then the whole numbers above them
// (form nrealrows + k below realbig[k]), each made with its field's
// constants.
template <int f>
char* realform(char* p, double x) {
  if constexpr (f < nrealrows) {
    return fixed(p, x, realrows[f].w, realrows[f].d, realrows[f].trim, 0);
  } else {
    constexpr int k = f - nrealrows;
    return fixed(p, x, 11 + k, 0, 0, 1 + k);
  }
}
using Realformfn = char* (*)(char*, double);
template <int... f>
constexpr std::array<Realformfn, sizeof...(f)> realformtable(std::integer_sequence<int, f...>) {
  return {realform<f>...};
}
constexpr auto realforms = realformtable(std::make_integer_sequence<int, nrealrows + nrealbig>{});

// The fixed form of magnitude a; -1 for the exponent form.
[[gnu::always_inline]] inline int realformof(double a) {
  if (!(a >= 0.000001)) return -1;
  // The rows are searched from the one after the limit 10^k at or below a
  // (every row before it fails): a >= 2^e (e its binary exponent, a being
  // normal here), and 10^k <= 2^e for k = floor(e log10 2) - 1; the row of
  // limit 10^k is number k + 5.
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
  const int from = std::max(((e * 1233) >> 12) + 5, 0);
  for (int r = from; r < nrealrows; ++r)
    if (a + realrows[r].margin < realrows[r].limit) return r;
  for (int k = 0; k < nrealbig; ++k)
    if (a + 0.5 < realbig[k]) return nrealrows + k;
  return -1;
}

}  // namespace

char* putreal(char* p, double x) {
  if (x == 0.0) {
    std::memcpy(p, "0.0", 3);
    return p + 3;
  }
  const int f = realformof(std::fabs(x));
  if (f < 0) return e147(p, x);
  return realforms[static_cast<std::size_t>(f)](p, x);
}

double putrealerror(double x) {
  const double a = std::fabs(x);
  if (x == 0.0 || !std::isfinite(x)) return 0.0;
  const int f = realformof(a);
  const int d = f < 0 ? -1 : f < nrealrows ? realrows[f].d : 0;
  // The fixed forms: the rounding of the scaled value, to within a unit or
  // two of the last place of x (the scaled product is not taken exactly).
  static constexpr double p10[13] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  if (d >= 0 && d <= 12 && a * p10[d] < 0x1p52) {
    const double p = a * p10[d];
    return std::fabs(p - std::floor(p + 0.5)) / p10[d];
  }
  // The exponent form (and a fixed form past the exact rounding): its text
  // read back.
  char t[realroom];
  const char* b = t;
  const char* const end = putreal(t, x);
  while (b < end && *b == ' ') ++b;
  double back = 0.0;
  if (std::from_chars(b, end, back).ec != std::errc{}) return a;
  return std::fabs(back - x);
}

void realtext(std::string& line, double x) {
  char buf[realroom];
  line.append(buf, static_cast<std::size_t>(putreal(buf, x) - buf));
}

namespace {

// The field kwkeep made last: a card's reals mostly repeat from card to
// card (a pressure on every segment, a thickness on every shell), and a
// repeat takes the kept text again.
struct Keptfield {
  double v = 0.0;
  int w = 0;
  bool noted = false;  // the value is one the warning counts
  char given[40], kept[40];
};
Keptfield lastkept;

}  // namespace

void kwkeep(char* field, int w, double v, std::string_view card) {
  if (v == 0.0 || v == unsetreal || w < 1 || w > 40) return;
  Keptfield& k = lastkept;
  const auto n = static_cast<std::size_t>(w);
  if (k.w == w && std::bit_cast<std::uint64_t>(k.v) == std::bit_cast<std::uint64_t>(v) &&
      std::memcmp(k.given, field, n) == 0 && !k.noted) {
    std::memcpy(field, k.kept, n);
    return;
  }
  k.v = v;
  k.w = w;
  std::memcpy(k.given, field, n);
  keepfield(field, w, v, Realform::letter, card);
  std::memcpy(k.kept, field, n);
  // A value the field cannot hold is noted again at every repeat (not
  // taken from here), so that the warning counts each.
  const double back = fieldvalue(std::string_view(field, n));
  k.noted = !(std::fabs(back - v) <= figurelimit * std::fabs(v));
}

void realfield10(std::string& line, double v) {
  char f[10];
  realfmt10(f, v);
  kwkeep(f, 10, v);
  line.append(f, 10);
}

void Cardline::sep() {
  if (!first) line += ' ';
  first = false;
  starts_.push_back(line.size());
}
Cardline& Cardline::i(hxint v, int w) {
  sep();
  intcol(line, v, w);
  return *this;
}
Cardline& Cardline::r(double v) {
  if (v == unsetreal) return empty();
  sep();
  realfield10(line, v);
  return *this;
}
Cardline& Cardline::r(double v, int w) {
  if (v == unsetreal) return empty();
  sep();
  char f[40];
  w = std::clamp(w, 10, 40);
  std::fill(f, f + w - 10, ' ');
  realfmt10(f + w - 10, v);
  kwkeep(f, w, v);
  line.append(f, static_cast<std::size_t>(w));
  return *this;
}
Cardline& Cardline::r0(double v) { return v == 0.0 ? empty() : r(v); }
Cardline& Cardline::r20(double v) {
  if (v == unsetreal) return empty();
  sep();
  char f[20];
  realfmt20(f, v);
  kwkeep(f, 20, v);
  line.append(f, 20);
  return *this;
}
Cardline& Cardline::g(double v, bool scaled) {
  sep();
  std::string f = fmtg(v, 10, 3, scaled);
  if (f.size() == 10) kwkeep(f.data(), 10, v);
  line += f;
  return *this;
}
Cardline& Cardline::n(hxint v, int w) {
  if (v == 0) return empty();
  sep();
  std::string f = fmti(v, w);
  f.resize(std::max<std::size_t>(f.size(), 10), ' ');
  line += f;
  return *this;
}
Cardline& Cardline::empty() {
  sep();
  line += "|";
  return *this;
}
Cardline& Cardline::text(std::string_view t) {
  sep();
  line += t;
  return *this;
}
void Cardline::put() {
  if (starts_.size() != 8) return deckpacked(line);
  fit(10);
}
std::string Cardline::packed() const {
  std::string p = line;
  commapack(p);
  return p;
}
std::string Cardline::fixed(std::size_t width) const {
  std::string out;
  for (std::size_t f = 0; f < starts_.size(); ++f) {
    const std::size_t end = f + 1 < starts_.size() ? starts_[f + 1] - 1 : line.size();
    std::string_view t(line.data() + starts_[f], end - starts_[f]);
    const std::size_t a = t.find_first_not_of(' ');
    t = a == std::string_view::npos ? std::string_view() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    if (t == "|") t = {};
    // A field of several (a text of blanks) has no one place of its own.
    if (t.size() > width || t.find(' ') != std::string_view::npos) return {};
    out.append(width - t.size(), ' ').append(t);
  }
  return out;
}
void Cardline::fit(std::size_t width) {
  const std::string p = packed();
  const std::string f = p.size() > deckcols ? fixed(width) : std::string();
  deckput(f.empty() ? p : f);
}

namespace {

void savedcomment(hxint type, hxint object, const char* marker) {
  const std::string line = commenttext(type, object, marker);
  if (!line.empty()) deckput(line);
}

}  // namespace

std::string commenttext(hxint type, hxint object, std::string_view marker) {
  char text[78];
  hxint st = 0;
  commentget(type, object, text, 78, st);
  if (st != 0) return {};
  std::string line(marker);
  line += ' ';
  line.append(text, 78);
  line.resize(std::min(line.find_last_not_of(' ') + 1, deckcols));
  return line;
}

void kwcomment(hxint type, hxint object) { savedcomment(type, object, "$"); }
void commentcard(hxint type, hxint object) { savedcomment(type, object, "$"); }

void kwheading(std::string_view heading) {
  deckput("$");
  deckput(std::string("$ ") + std::string(heading));
  deckput("$");
}

void setidoffset(hxint Idoffsets::*field, hxint v) { output::idoffsets.*field = v; }
void clearidoffsets() { output::idoffsets = Idoffsets{}; }

void decktext() {
  for (const std::string& line : verbatimlines()) deckput(line);
}

namespace {

// The identifier map: per kind a started flag, the next number and the
// numbers given while started, by local number; per excluded part and kind
// the local number of its first item, set when the kind is started.
struct Idmap {
  bool started[6] = {};
  bool begun[6] = {};  // started before in this deck
  hxint counter[6] = {};
  std::vector<hxint> cache[6];
  std::vector<std::array<hxint, 6>> exclfirst;
};
Idmap idmap;

int ki(Idkind k) { return static_cast<int>(k); }

// The three words of kind k in an excluded-part record: count, list offset
// in work array exclnodemap (local order, then sorted), first local number.
hxint exclcount(hxint r, Idkind k) { return deckmesh().excl.word(r, 3 * ki(k) - 1); }
hxint excloffset(hxint r, Idkind k) { return deckmesh().excl.word(r, 3 * ki(k)); }
hxint exclfirst(hxint r, Idkind k) {
  const std::size_t q = static_cast<std::size_t>(r - 1);
  return q < idmap.exclfirst.size() ? idmap.exclfirst[q][static_cast<std::size_t>(ki(k))] : 0;
}

// True when candidate c is a file number of kind k of an excluded part.
bool exclused(Idkind k, hxint c) {
  for (hxint r = 1; r <= deckmesh().excl.count; ++r) {
    const hxint n = exclcount(r, k);
    if (n <= 0) continue;
    const hxint sorted = excloffset(r, k) + n;  // the sorted list, from word offset + n
    auto at = [&](hxint i) { return deckmesh().excl.list(sorted + i + 1); };
    if (c < at(0) || c > at(n - 1)) continue;
    hxint lo = 0, hi = n - 1;
    while (lo <= hi) {
      const hxint mid = lo + (hi - lo) / 2;
      const hxint v = at(mid);
      if (v == c) return true;
      if (v < c) lo = mid + 1;
      else hi = mid - 1;
    }
  }
  return false;
}

void cacheput(Idkind k, hxint n, hxint id) {
  std::vector<hxint>& c = idmap.cache[ki(k)];
  if (n < 1) return;
  if (static_cast<hxint>(c.size()) < n) c.resize(static_cast<std::size_t>(n), 0);
  c[static_cast<std::size_t>(n - 1)] = id;
}

}  // namespace

hxint deckidkept(Idkind k, hxint n) {
  const int i = ki(k);
  if (!idmap.started[i]) {
    const std::vector<hxint>& c = idmap.cache[i];
    return n >= 1 && n <= static_cast<hxint>(c.size()) ? c[static_cast<std::size_t>(n - 1)] : 0;
  }
  if (k == Idkind::node) {
    for (hxint r = 1; r <= deckmesh().excl.count; ++r) {
      const hxint first = exclfirst(r, k), count = exclcount(r, k);
      if (n < first || n >= first + count) continue;
      const hxint id = deckmesh().excl.list(excloffset(r, k) + (n - first) + 1);
      cacheput(k, n, id);
      return id;
    }
  }
  hxint c = ++idmap.counter[i];
  while (exclused(k, c)) c = ++idmap.counter[i];
  cacheput(k, n, c);
  return c;
}

void deckidstart(Idkind k) {
  if (deckmesh().excl.count <= 0) return;
  const int i = ki(k);
  idmap.started[i] = true;
  if (idmap.begun[i]) return;
  idmap.begun[i] = true;
  idmap.counter[i] = kindoffset(k);
  idmap.cache[i].clear();
  const Mergedmesh& m = deckmesh();
  idmap.exclfirst.resize(static_cast<std::size_t>(deckmesh().excl.count));
  for (hxint r = 1; r <= deckmesh().excl.count; ++r) {
    const hxint p = deckmesh().excl.word(r, 1);
    hxint first = 0;
    if (p >= 1 && p <= m.nparts()) {
      const Mergedpart& part = m.part(p);
      switch (k) {
        case Idkind::node: first = m.nodes.merged(part.firstnode); break;
        case Idkind::beam: first = part.firstbeam2; break;
        case Idkind::shell: first = part.firstshell4; break;
        case Idkind::solid: first = part.firstbrick8; break;
        case Idkind::tshell: first = part.firsttshell; break;
      }
    }
    idmap.exclfirst[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(i)] = first;
  }
}

void deckidfreeze(Idkind k) { idmap.started[ki(k)] = false; }

void deckidreset() { idmap = Idmap{}; }

void setnamecount() {
  Setidstate& s = output::setidstate;
  s.numnsets = s.numfsets = s.numesets = 0;
  s.numshellsets = s.numsolidsets = s.numbeamsets = 0;
  auto numeric = [](const char* name8) {
    return std::string_view(name8, 8).find_first_not_of(' ') != std::string_view::npos &&
           numclass(name8, 8) == numint;
  };
  char name[8];
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    nsetname(n, name);
    if (numeric(name)) ++s.numnsets;
  }
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    fsetname(n, name);
    if (numeric(name)) ++s.numfsets;
  }
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    esetname(n, name);
    if (!numeric(name)) continue;
    ++s.numesets;
    if (esetroot(n, 1) >= 0) ++s.numshellsets;
    if (esetroot(n, 2) >= 0) ++s.numsolidsets;
    if (esetroot(n, 5) >= 0) ++s.numbeamsets;
  }
}

void setidreset(const hxint values[6]) {
  for (int k = 0; k < 6; ++k)
    if (values[k] > 0) output::setidstate.next[k] = values[k];
}

void nsetidswap(hxint v) {
  Setidstate& s = output::setidstate;
  if (v > 0) {
    s.savednset = s.next[setspace::node];
    s.next[setspace::node] = v;
  } else {
    s.next[setspace::node] = s.savednset;
  }
}

void intcol(std::string& line, hxint v, int w) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const int len = static_cast<int>(r.ptr - buf);
  // A number wider than its field keeps a blank before it, so that packing
  // still sees two fields.
  line.append(static_cast<std::size_t>(len <= w ? w - len : 1), ' ');
  line.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void cardtextreset() {
  output::idoffsets = Idoffsets{};
  output::setidstate = Setidstate{};
  cardname = Cardname{};
  lastkept = Keptfield{};
}

}  // namespace hx
