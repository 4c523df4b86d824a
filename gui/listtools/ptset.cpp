// The point-set editor's point set and point files: see ptset.h.
#include "gui/listtools/ptset.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/ptmerge.h"
#include "gui/x11/xdisplay.h"
#include "input/lexutil.h"

namespace hx {

namespace {

// The runs and bitmaps start at offsets computed from the stored count, so changing word 2 alone
// would make every later section read from the wrong place. Count changes therefore go through
// readset and writeset, which move the whole set.
constexpr hxint arr = wa::surffit;
// A line built by ptedfileline takes 62 columns (three times 17, then 11), so it fits in this.
constexpr std::size_t linekeep = 80;  // the characters of a line that are read

// An empty set still has one word per map, because (0 - 1) / 64 truncates to 0; 64 points need one
// word and 65 need two.
hxint words(hxint n) { return (n - 1) / 64 + 1; }

// The set's words as plain vectors, and back.
struct Setcopy {
  hxint n = 0;
  std::vector<double> x, y, z;
  std::vector<std::uint64_t> maps[6];
  std::vector<std::int64_t> trailer;
};

// A work array shorter than its two header words counts as not yet made, and becomes a zeroed
// empty set of 8 words with count 0 and no trailer.
void ensureset() {
  if (walen(arr) >= 2) return;
  waensure(arr, ptedsize(0));
  wazerowords(wabase(arr), ptedsize(0));
}

// Takes the whole set out of the work array, so that it can be changed in size and put back by
// writeset without one run overwriting another. Negative stored lengths are read as 0.
Setcopy readset() {
  ensureset();
  Setcopy s;
  s.n = std::max<hxint>(waint(arr, 2), 0);
  const hxint t = std::max<hxint>(waint(arr, 1), 0), nw = words(s.n);
  for (hxint i = 1; i <= s.n; ++i) {
    s.x.push_back(wareal(arr, 2 + i));
    s.y.push_back(wareal(arr, 2 + s.n + i));
    s.z.push_back(wareal(arr, 2 + 2 * s.n + i));
  }
  for (hxint m = 0; m < 6; ++m)
    for (hxint w = 1; w <= nw; ++w)
      s.maps[m].push_back(static_cast<std::uint64_t>(waint(arr, 2 + 3 * s.n + m * nw + w)));
  for (hxint j = 1; j <= t; ++j) s.trailer.push_back(waint(arr, 2 + 3 * s.n + 6 * nw + j));
  return s;
}

// Lays the set out afresh for s.n. The coordinate vectors must hold at least s.n values and each
// map words(s.n) words, since nothing is checked here.
void writeset(const Setcopy& s) {
  const hxint n = s.n, nw = words(n), t = static_cast<hxint>(s.trailer.size());
  waensuremin(arr, ptedsize(n) + t);
  wasetint(arr, 1, t);
  wasetint(arr, 2, n);
  for (hxint i = 1; i <= n; ++i) {
    wasetreal(arr, 2 + i, s.x[i - 1]);
    wasetreal(arr, 2 + n + i, s.y[i - 1]);
    wasetreal(arr, 2 + 2 * n + i, s.z[i - 1]);
  }
  for (hxint m = 0; m < 6; ++m)
    for (hxint w = 1; w <= nw; ++w)
      wasetint(arr, 2 + 3 * n + m * nw + w, static_cast<hxint>(s.maps[m][w - 1]));
  for (hxint j = 1; j <= t; ++j) wasetint(arr, 2 + 3 * n + 6 * nw + j, s.trailer[j - 1]);
}

// Point 1 is bit 63 of its word, point 64 is bit 0, and point 65 starts the next word at bit 63
// again.
std::uint64_t bitmask(hxint i) { return std::uint64_t{1} << (63 - (i - 1) % 64); }
// For map 2, point 65 and n = 100, each map has two words, so the word is 2 + 300 + 2 * 2 + 1 + 1
// = 308.
hxint bitword(hxint map, hxint i, hxint n) { return 2 + 3 * n + map * words(n) + (i - 1) / 64 + 1; }

// A point file open for reading, closed and its unit released on every
// path; the file itself is kept (a pool file left open is deleted).
struct Inputfile {
  Poolfile f;
  ~Inputfile() { (void)f.close(false); }
  bool open(const std::string& path) {
    return f.open(path, {.status = Fstatus::old, .action = Faction::read});
  }
  hxint unit() const { return f.unit(); }
};

// Trailing blanks and tabs go and leading ones stay. A name of blanks alone comes out empty, which
// the callers test before opening.
std::string filename(std::string_view name) {
  std::string s(name);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Runs of blanks, tabs and commas count as one separator, so "1,,2" gives two fields and not an
// empty one between. The results are views into line and become invalid when its text changes.
void fields(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ',')) ++i;
    const std::size_t a = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',') ++i;
    if (i > a) out.push_back(line.substr(a, i - a));
  }
}

// A number field: the plain decimal forms at once, the others (a leading
// "+", a "D" exponent, a bare ".") through the reader's own conversion.
bool readreal(std::string_view t, double& v) {
  // The whole field must be consumed: for "1.0D+00" from_chars stops at the D, and the field goes
  // on to numtoreal. Infinities and NaNs, which from_chars accepts, are turned down by isfinite.
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return std::isfinite(v);
  return numtoreal(t, v) && std::isfinite(v);
}

// False means end of file or a read error; status tells the caller which. The carriage return is
// dropped so that files with CR LF line ends give the same fields.
bool readline(hxint unit, std::string& text, hxint& status) {
  Linerest rest;
  status = unitreadline(unit, text, linekeep, rest);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return status == 0;
}

}  // namespace

// This is the 2 header words, 3n coordinates and 6 * words(n) map words added up, so the trailer's
// word j lies at ptedsize(n) + j. For n = 65 it is 195 + 6 + 8 = 209.
hxint ptedsize(hxint n) { return 3 * n + 6 * ((n - 1) / 64) + 8; }

hxint ptedresize(hxint delta) {
  Setcopy s = readset();
  // A delta below -n empties the set instead of giving a negative count.
  const hxint n = std::max<hxint>(s.n + delta, 0);
  s.x.resize(static_cast<std::size_t>(n), 0.0);
  s.y.resize(static_cast<std::size_t>(n), 0.0);
  s.z.resize(static_cast<std::size_t>(n), 0.0);
  for (auto& m : s.maps) {
    m.resize(static_cast<std::size_t>(words(n)), 0);
    // The bits past the last point mean nothing: cleared before new points use them.
    for (hxint i = std::min(s.n, n) + 1; i <= words(n) * 64; ++i) m[static_cast<std::size_t>((i - 1) / 64)] &= ~bitmask(i);
  }
  s.n = n;
  writeset(s);
  return n;
}

hxint ptedcount() {
  ensureset();
  return waint(arr, 2);
}

// The number i must lie in 1 to n; it is not checked. The count is read on each call because the y
// and z runs start at offsets that depend on it.
void ptedpoint(hxint i, double& x, double& y, double& z) {
  const hxint n = ptedcount();
  x = wareal(arr, 2 + i);
  y = wareal(arr, 2 + n + i);
  z = wareal(arr, 2 + 2 * n + i);
}

void ptedsetpoint(hxint i, double x, double y, double z) {
  const hxint n = ptedcount();
  wasetreal(arr, 2 + i, x);
  wasetreal(arr, 2 + n + i, y);
  wasetreal(arr, 2 + 2 * n + i, z);
}

bool ptedbit(hxint map, hxint i) {
  const hxint n = ptedcount();
  return (static_cast<std::uint64_t>(waint(arr, bitword(map, i, n))) & bitmask(i)) != 0;
}

void ptedsetbit(hxint map, hxint i, bool on) {
  const hxint n = ptedcount(), w = bitword(map, i, n);
  auto v = static_cast<std::uint64_t>(waint(arr, w));
  v = on ? v | bitmask(i) : v & ~bitmask(i);
  wasetint(arr, w, static_cast<hxint>(v));
}

hxint ptedtrailer() {
  ensureset();
  return waint(arr, 1);
}

hxint ptedtrailerint(hxint j) { return waint(arr, ptedsize(ptedcount()) + j); }
double ptedtrailerreal(hxint j) { return wareal(arr, ptedsize(ptedcount()) + j); }

// The count is read first, which also makes the array when there is none. The parameter hides the
// helper words() inside this function.
void ptedsettrailer(const std::vector<std::int64_t>& words) {
  const hxint at = ptedsize(ptedcount()), t = static_cast<hxint>(words.size());
  waensuremin(arr, at + t);
  wasetint(arr, 1, t);
  for (hxint j = 1; j <= t; ++j) wasetint(arr, at + j, words[static_cast<std::size_t>(j - 1)]);
}

// The flag word is written without a decimal point, which is how ptedfileread tells a fourth field
// of flags from a fourth real value.
std::string ptedfileline(double x, double y, double z, hxint flags) {
  return " " + fmtpe(x, 16, 8) + " " + fmtpe(y, 16, 8) + " " + fmtpe(z, 16, 8) + " " + fmti(flags, 10);
}

// Blank lines are counted too, so the result is an upper bound for the points that ptedfileread
// will find. A read error part way gives 0, not the lines counted so far.
hxint ptedfilecount(std::string_view name) {
  const std::string path = filename(name);
  if (path.empty()) {
    xbell();
    return 0;
  }
  Inputfile f;
  if (!f.open(path)) return 0;
  hxint count = 0, status = 0;
  std::string text;
  while (readline(f.unit(), text, status)) ++count;
  return status == iostat_eof ? count : 0;
}

hxint ptedfileread(std::string_view name, hxint oldn, hxint lines) {
  const std::string path = filename(name);
  Inputfile f;
  if (path.empty() || !f.open(path)) {
    xbell();
    return 0;
  }
  std::string text;
  hxint status = 0;
  if (!readline(f.unit(), text, status)) return 0;
  // The first line's fields decide the form of every line.
  std::vector<std::string_view> first;
  fields(text, first);
  // A blank first line is taken as the plain three-value form.
  const std::size_t nf = first.empty() ? 3 : first.size();
  if (nf < 3 || nf > 5) {
    xbell();
    return 0;
  }
  // The views in first point into text, which the next readline overwrites, so the form is settled
  // here. "1. 2. 3. 5" has its flags in the fourth field; in "1. 2. 3. 4." the fourth value is
  // ignored, and with five fields the fifth holds the flags.
  const bool flags4 = nf == 4 && first[3].find('.') == std::string_view::npos;
  const hxint flagat = nf == 5 ? 4 : flags4 ? 3 : -1;
  // The set must already be grown beyond oldn; this bound keeps the indices written below inside
  // it.
  const hxint room = std::min(lines, ptedcount() - oldn);
  // The points read are written into the set at the end, in one pass.
  std::vector<double> xs, ys, zs;
  std::vector<hxint> flags;
  std::vector<std::string_view> fl;
  double v[3];
  // The first line is the first point's too.
  for (hxint m = 0; m < lines && static_cast<hxint>(xs.size()) < room; ++m) {
    if (m > 0 && !readline(f.unit(), text, status)) {
      if (status == iostat_eof) break;
      xbell();
      return 0;
    }
    fields(text, fl);
    if (fl.empty()) continue;  // a blank line gives no point
    if (fl.size() < nf) {
      xbell();
      return 0;
    }
    for (int c = 0; c < 3; ++c)
      if (!readreal(fl[static_cast<std::size_t>(c)], v[c])) {
        xbell();
        return 0;
      }
    hxint bits = 0;
    if (flagat >= 0) {
      double fv = 0.0;
      if (!readreal(fl[static_cast<std::size_t>(flagat)], fv)) {
        xbell();
        return 0;
      }
      // The range test comes before the conversion, since converting a double too large for the
      // integer type is undefined. A value of 5 gives boundaries 1 and 3; 16 or more gives none.
      bits = std::fabs(fv) < 16.0 ? static_cast<hxint>(fv) : 0;
    }
    xs.push_back(v[0]);
    ys.push_back(v[1]);
    zs.push_back(v[2]);
    flags.push_back(bits);
  }
  // The set is first touched here, so the error returns above leave it as the caller grew it.
  Setcopy set = readset();
  for (std::size_t k = 0; k < xs.size(); ++k) {
    const hxint i = oldn + static_cast<hxint>(k) + 1;
    set.x[static_cast<std::size_t>(i - 1)] = xs[k];
    set.y[static_cast<std::size_t>(i - 1)] = ys[k];
    set.z[static_cast<std::size_t>(i - 1)] = zs[k];
    auto& w0 = set.maps[ptedmap::surface][static_cast<std::size_t>((i - 1) / 64)];
    // Loaded points are not surface members, and ptedfilewrite skips them until their surface bit
    // is set.
    w0 &= ~bitmask(i);
    for (hxint b = 1; b <= 4; ++b) {
      auto& w = set.maps[ptedmap::boundary1 + b - 1][static_cast<std::size_t>((i - 1) / 64)];
      w = (flags[k] & (hxint{1} << (b - 1))) != 0 ? w | bitmask(i) : w & ~bitmask(i);
    }
  }
  writeset(set);
  return static_cast<hxint>(xs.size());
}

void ptedfilewrite(std::string_view name, hxint& status) {
  status = 0;
  const std::string path = filename(name);
  if (path.empty()) return;
  Poolfile f;
  Fopen how;
  how.status = Fstatus::replace;
  how.action = Faction::write;
  how.atomic = true;  // a failed save leaves the old file as it was
  if (!f.open(path, how)) {
    status = 1;
    return;
  }
  const hxint n = ptedcount();
  for (hxint i = 1; i <= n; ++i) {
    if (!ptedbit(ptedmap::surface, i)) continue;
    double x = 0, y = 0, z = 0;
    ptedpoint(i, x, y, z);
    hxint flags = 0;
    // Boundary b has the value 2 to the power b - 1, the same coding that ptedfileread takes
    // apart: boundaries 1 and 3 give 1 + 4 = 5.
    for (hxint b = 1; b <= 4; ++b)
      if (ptedbit(ptedmap::boundary1 + b - 1, i)) flags |= hxint{1} << (b - 1);
    status = unitwriteline(f.unit(), ptedfileline(x, y, z, flags));
    if (status != 0) {
      (void)f.close(true);
      return;
    }
  }
  // The result of the close is the status handed back, so a failure at this last step counts as a
  // failed save.
  status = f.close(false);
}

hxint ptedmerge(hxint n) {
  Setcopy s = readset();
  n = std::clamp<hxint>(n, 0, s.n);
  if (n < 2) return 0;
  std::vector<double> x(s.x.begin(), s.x.begin() + n), y(s.y.begin(), s.y.begin() + n),
      z(s.z.begin(), s.z.begin() + n);
  std::vector<hxint> group;
  const hxint groups = binsetup(x, y, z, group, 1e-10);
  if (groups >= n) return 0;
  // Group numbers start at 1, hence the extra element.
  std::vector<bool> placed(static_cast<std::size_t>(groups) + 1, false);
  auto getbit = [&](hxint m, hxint i) {
    return (s.maps[m][static_cast<std::size_t>((i - 1) / 64)] & bitmask(i)) != 0;
  };
  auto setbit = [&](hxint m, hxint i, bool on) {
    auto& w = s.maps[m][static_cast<std::size_t>((i - 1) / 64)];
    w = on ? w | bitmask(i) : w & ~bitmask(i);
  };
  // Moving in place needs groups numbered in the order of their first points, so that g <= i and
  // no unread point is overwritten. With groups 1, 2, 1, 3, point 3 adds its boundary bits to
  // point 1, then point 4 moves into place 3.
  for (hxint i = 1; i <= n; ++i) {
    const hxint g = group[static_cast<std::size_t>(i - 1)];
    if (!placed[static_cast<std::size_t>(g)]) {
      // The group's first point moves down to the group's number.
      placed[static_cast<std::size_t>(g)] = true;
      s.x[g - 1] = s.x[i - 1];
      s.y[g - 1] = s.y[i - 1];
      s.z[g - 1] = s.z[i - 1];
      for (hxint m : {0, 2, 3, 4, 5}) setbit(m, g, getbit(m, i));
    } else {
      // A repeated point contributes its boundary bits alone; the surface bit stays that of the
      // group's first point.
      for (hxint m = 2; m <= 5; ++m)
        if (getbit(m, i)) setbit(m, g, true);
    }
  }
  // The points after n follow the groups down.
  for (hxint i = n + 1; i <= s.n; ++i) {
    const hxint to = i - (n - groups);
    s.x[to - 1] = s.x[i - 1];
    s.y[to - 1] = s.y[i - 1];
    s.z[to - 1] = s.z[i - 1];
    for (hxint m : {0, 2, 3, 4, 5}) setbit(m, to, getbit(m, i));
  }
  // The count is still the old one, and the last n - groups places hold leftovers until the caller
  // shrinks the set by the returned number.
  writeset(s);
  return n - groups;
}

// With 10 points and a 5-line file holding one blank line, the set grows to 15, 4 points are read,
// it shrinks to 14, and if the merge removes 2 it ends at 12 and 2 is returned. The unread places
// must go before the merge, or their zero coordinates would be merged as points.
hxint ptedload(std::string_view name) {
  const hxint lines = ptedfilecount(name);
  if (lines < 1) {
    xbell();
    return 0;
  }
  const hxint oldn = ptedcount();
  (void)ptedresize(lines);
  const hxint got = ptedfileread(name, oldn, lines);
  // The new places are the last ones, so dropping them restores the old points and trailer.
  if (got == 0) {
    (void)ptedresize(-lines);
    return 0;
  }
  (void)ptedresize(got - lines);
  // Old points have the lower numbers, so a file point that coincides with one is merged into it.
  const hxint removed = ptedmerge(oldn + got);
  (void)ptedresize(-removed);
  return got - removed;
}

}  // namespace hx
