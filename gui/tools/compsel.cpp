// The selection of the computational window's index scales: see compsel.h.
#include "gui/tools/compsel.h"

#include <algorithm>

namespace hx {

namespace {

// Keeps the line and span flags of three index directions in the shared gui::compsel and turns
// them into command text, index progressions or counts. Single flags are flipped or an index box
// replaces them all; selregtext then builds a region or a progression by mode, asking selguess
// about the typed line in mode 0. compselreset has to set the position counts first, since flags
// outside them are ignored. The qpending flag carries over from one typed line to the next.
Compsel& cs = gui::compsel;

// The anchor of the index boxes; a new index space drops it.
struct Anchor {
  bool set = false;
  hxint i = 0, j = 0, k = 0;
};
Anchor anchor;

// The bounds tests let callers ask about a neighbour beyond either end and get false.
bool L(int d, hxint p) { return p >= 1 && p <= cs.n[d] && cs.line[d][p] != 0; }
bool S(int d, hxint p) { return p >= 1 && p < cs.n[d] && cs.span[d][p] != 0; }

// The range e..f of direction d; false when the selection is not a region.
bool range(int d, hxint& e, hxint& f, bool& fromspans) {
  const hxint n = cs.n[d];
  e = 0;
  f = 0;
  fromspans = false;
  for (hxint s = 1; s < n; ++s) {
    if (!S(d, s)) {
      // The run ends at the first unselected span after it: with n 5 and spans 2 and 3 selected, e
      // is 2 and f becomes 4.
      if (e != 0 && f == 0) f = s;
      continue;
    }
    if (f != 0) return false;  // a second run
    if (e == 0) e = s;
  }
  if (e != 0) {
    fromspans = true;
    // A run that reaches the last span meets no unselected one, so f is still 0 here.
    if (f == 0) f = n;
  } else {
    e = 1;
    f = n;
  }
  hxint lines = 0;
  for (hxint p = 1; p <= n; ++p) {
    if (!L(d, p)) continue;
    // A selected line narrows the range to itself, so a second line lies beyond f and fails here
    // too.
    if (p < e || p > f) return false;
    e = f = p;
    ++lines;
  }
  return lines <= 1;
}

}  // namespace

void compselreset(hxint ni, hxint nj, hxint nk) {
  // The pending "q" belongs to the typed commands, not to the index space, so it outlives the
  // reset.
  const bool q = cs.qpending;
  cs = Compsel{};
  cs.qpending = q;
  anchor = Anchor{};
  const hxint n[3] = {ni, nj, nk};
  // The clamp keeps every valid position inside the flag arrays, which have compselmax + 1
  // entries.
  for (int d = 0; d < 3; ++d) cs.n[d] = std::clamp<hxint>(n[d], 1, compselmax);
}

void compselline(int d, hxint p) {
  if (d >= 0 && d < 3 && p >= 1 && p <= cs.n[d]) cs.line[d][p] ^= 1;
}

void compselspan(int d, hxint p) {
  if (d >= 0 && d < 3 && p >= 1 && p < cs.n[d]) cs.span[d][p] ^= 1;
}

std::string selregion(bool single) {
  hxint e[3], f[3];
  bool spans[3];
  for (int d = 0; d < 3; ++d)
    if (!range(d, e[d], f[d], spans[d])) return {};
  int open = 0;
  bool shrunk = false;
  for (int d = 0; d < 3; ++d) {
    if (e[d] < f[d]) ++open;
    if (spans[d] && e[d] == f[d]) shrunk = true;
  }
  if (open <= 1 && shrunk) return {};
  std::string t = " ";
  for (int d = 0; d < 3; ++d) t += std::to_string(e[d]) + " ";
  if (!single)
    for (int d = 0; d < 3; ++d) t += std::to_string(f[d]) + " ";
  return t;
}

void selindexbox(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) {
  const hxint a[3] = {i1, j1, k1}, b[3] = {i2, j2, k2};
  for (int d = 0; d < 3; ++d) {
    std::fill(std::begin(cs.line[d]), std::end(cs.line[d]), std::uint8_t{0});
    std::fill(std::begin(cs.span[d]), std::end(cs.span[d]), std::uint8_t{0});
    const hxint n = cs.n[d];
    // The corners may come in either order: 4 and 2 select spans 2 and 3.
    const hxint lo = std::clamp(std::min(a[d], b[d]), hxint{1}, n), hi = std::clamp(std::max(a[d], b[d]), hxint{1}, n);
    if (lo == hi) cs.line[d][lo] = 1;
    for (hxint e = lo; e < hi; ++e) cs.span[d][e] = 1;
  }
}

std::vector<hxint> progencode(hxint n, const std::uint8_t* m, const std::uint8_t* v) {
  std::vector<hxint> out;
  if (n <= 1) return {-1};
  auto mark = [&](hxint e) { return m[e] != 0; };
  auto span = [&](hxint e) { return e >= 1 && e < n && v[e] != 0; };
  if (mark(1) || span(1)) {
    out.push_back(mark(1) ? -1 : 1);
    if (!span(1)) out.push_back(0);
  }
  for (hxint e = 2; e <= n - 1; ++e) {
    if (!mark(e) && !span(e) && !span(e - 1)) continue;
    const hxint w = mark(e) ? -e : e;
    if (w < 0 || !span(e - 1) || !span(e)) out.push_back(w);
    if (!span(e)) out.push_back(0);
  }
  if (mark(n) || span(n - 1)) out.push_back(mark(n) ? -n : n);
  if (out.empty()) return {1, n};
  // The 0 only separates groups, so none may stay at the end.
  if (out.back() == 0) out.pop_back();
  return out;
}

void anchorstore(hxint i, hxint j, hxint k) { anchor = {true, i, j, k}; }

bool anchorfetch(hxint& i, hxint& j, hxint& k) {
  if (!anchor.set) return false;
  i = anchor.i;
  j = anchor.j;
  k = anchor.k;
  return true;
}

std::string selprogression() {
  std::string t = " ";
  for (int d = 0; d < 3; ++d) {
    const hxint n = cs.n[d];
    if (n == 1) {
      t += "-1; ";
      continue;
    }
    std::string part;
    for (hxint p = 1; p <= n; ++p) {
      const bool l = L(d, p), before = S(d, p - 1), after = S(d, p);
      if (!(l || before || after) || (!l && before && after)) continue;
      part += (l ? "-" : "") + std::to_string(p) + " ";
      if (!after && p < n) part += "0 ";
    }
    // Drops a closing separator 0 but keeps the last digit of a position such as 10, whose 0 has
    // no blank before it.
    if (part.size() >= 2 && part.compare(part.size() - 2, 2, "0 ") == 0 &&
        (part.size() == 2 || part[part.size() - 3] == ' '))
      part.resize(part.size() - 2);
    // A direction of several positions with nothing selected adds just "; ", where progencode
    // gives 1 and n.
    t += part + "; ";
  }
  return t;
}

Selform selguess(std::string_view typed) {
  Selform f;
  std::string_view s = typed;
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return f;
  const std::size_t n = s.size();
  const char c0 = s[n - 1];
  const char c1 = n >= 2 ? s[n - 2] : '\0';
  // The character before c1 (a line start counts as a blank).
  const char c2 = n >= 3 ? s[n - 3] : ' ';
  std::string_view lead = s.substr(std::min(s.find_first_not_of(' '), s.size()));
  auto begins = [&](std::string_view w) { return lead.substr(0, w.size()) == w; };
  if (c0 == 'i') {
    // A line ending in i wants a region only when its last word is "si", and it returns before
    // qpending is looked at.
    f.region = c1 == 's' && (c2 == ' ' || c2 == ';');
    return f;
  }
  f.region = true;
  if (c0 == 'q') {
    if (n == 1 || c1 == ' ') {
      f.single = true;
      cs.qpending = true;
    }
  } else if (cs.qpending) {
    // The flag stays set until a line beginning with "q " uses it up.
    if (begins("q ")) {
      f.single = true;
      cs.qpending = false;
    }
  } else if ((c1 == 'p' || c1 == 'm') && c0 == 'a') {
    f.single = c2 == ' ' && n >= 2;
  } else if (c0 == 'n') {
    f.single = begins("jt");
  } else if (c1 == 'v' && (c0 == '1' || c0 == '2')) {
    f.single = begins("spring");
  }
  return f;
}

std::string selregtext(hxint mode, std::string_view typed) {
  switch (mode) {
    case 1: return selregion(false);
    case 2: return selprogression();
    case 0: {
      const Selform f = selguess(typed);
      return f.region ? selregion(f.single) : selprogression();
    }
    default: return {};
  }
}

void compselfirst(hxint& i, hxint& j, hxint& k) {
  hxint* out[3] = {&i, &j, &k};
  for (int d = 0; d < 3; ++d) {
    *out[d] = 1;
    for (hxint p = 1; p <= cs.n[d]; ++p) {
      if (L(d, p)) {
        *out[d] = p;
        break;
      }
    }
  }
}

void compselcount(hxint& points, hxint& lines, hxint& faces, hxint& volumes) {
  points = lines = faces = volumes = 0;
  hxint l[3], r[3], o[3];
  for (int d = 0; d < 3; ++d) {
    const hxint n = cs.n[d];
    l[d] = r[d] = o[d] = 0;
    bool any = false;
    for (hxint p = 1; p <= n; ++p) {
      if (L(d, p)) {
        ++l[d];
        any = true;
      }
    }
    // The span runs, and those with no selected line at their ends or inside.
    for (hxint s = 1; s < n; ++s) {
      // Each run is counted once, at its first span; span 0 reads as unselected.
      if (!S(d, s) || S(d, s - 1)) continue;
      any = true;
      hxint e = s;
      while (S(d, e + 1)) ++e;
      ++r[d];
      bool lined = false;
      for (hxint p = s; p <= e + 1; ++p) lined = lined || L(d, p);
      if (!lined) ++o[d];
    }
    // An untouched direction counts as one run over all its positions, or as a line when it has a
    // single position.
    if (!any) {
      if (n == 1) {
        l[d] = 1;
      } else {
        r[d] = 1;
        o[d] = 1;
      }
    }
  }
  if (r[0] == 0 && r[1] == 0 && r[2] == 0) {
    points = l[0] * l[1] * l[2];
    return;
  }
  const hxint s = r[1] * l[0] + r[0] * l[1];
  bool mixed = false;
  for (int d = 0; d < 3; ++d) mixed = mixed || (r[d] != 0 && l[d] != 0);
  if (!mixed) lines = l[1] * l[0] * r[2] + l[2] * s;
  if (lines != 0) return;
  // With a run in each direction and a line on the one in i, s is 1, so faces is 1, while o[0] is
  // 0 and leaves no volume.
  faces = r[0] * r[1] * l[2] + r[2] * s;
  volumes = o[0] * o[1] * o[2];
}

}  // namespace hx
