// The history windows' lists and layout: see subhist.h.
#include "gui/dialogues/subhist.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// Turns rows of the history table into the list one window shows, and computes that window's
// geometry. subhistcollect filters the rows with subtakes, makes their text with subargtext and
// fills entries and order; the scroll functions move first within that list. subthumb, subpartat
// and subdragfirst combine the list with a Sublayout, so the caller has to copy the layout's nvis
// into the list before using them. Apart from the constant words below, all state belongs to the
// caller.
constexpr std::string_view titles[subkinds] = {"Surface History", "Curve History", "Edge History", "BB History"};
constexpr std::string_view headings[subkinds] = {"Surface#  ", "Curve#  ", "Edge#  ", "BB#  "};
constexpr std::string_view nones[subkinds] = {"surface", "curve", "edge", "bb/trbb"};

// A kind out of range takes the nearest one's words: 0 reads as 1, 9 as 4.
std::size_t at(hxint kind) { return static_cast<std::size_t>(std::clamp<hxint>(kind, 1, subkinds) - 1); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The characters of a text before its key ends.
std::size_t keylen(hxint kind, std::string_view t) {
  // For edges a blank does not end the key. A text without a separator is all key.
  const std::size_t k = t.find_first_of(kind == 3 ? std::string_view(".") : std::string_view(". "));
  return k == std::string_view::npos ? t.size() : k;
}

}  // namespace

std::string_view subtitle(hxint kind) { return titles[at(kind)]; }
std::string_view subheading(hxint kind) { return headings[at(kind)]; }
std::string_view subnone(hxint kind) { return nones[at(kind)]; }

bool subtakes(hxint kind, std::string_view word) {
  // The added blank makes a whole-word test possible by prefix: "sf" matches "sf ", while "sfx"
  // does not. "sfi", "cur" and "edg" also take longer words.
  const std::string w = std::string(trim(word)) + ' ';
  switch (kind) {
    case 1: return w.starts_with("sf ") || w.starts_with("sfi") || w == "ssf ";
    case 2: return w.starts_with("cur");
    case 3: return w.starts_with("edg");
    case 4: return w.starts_with("bb") || w.starts_with("trbb");
    default: return false;
  }
}

std::string subargtext(hxint kind, std::string_view word, std::string_view args) {
  std::string_view a = trim(args);
  if (kind == 1 && trim(word) != "ssf") {
    if (!a.starts_with("sd")) return "0 :Not defined";
    // Drops "sd" and the character after it: "sd 12 ab" shows "12 ab". Arguments of just "sd"
    // leave an empty text.
    a.remove_prefix(std::min<std::size_t>(3, a.size()));
  }
  if (kind == 4) a = a.substr(0, a.find(' '));
  return std::string(a.substr(0, static_cast<std::size_t>(subtextmax)));
}

void subhistcollect(Sublist& l, hxint kind, const std::vector<Subrow>& rows, hxint& width) {
  l.entries.clear();
  for (const Subrow& r : rows) {
    if (l.count() >= submaxentries) break;
    if (!subtakes(kind, r.word)) continue;
    const std::string_view a = trim(r.args);
    // Measured on the whole arguments, not on the shown text, and never lowered, so the caller
    // starts it at 0.
    width = std::max<hxint>(width, static_cast<hxint>(std::min<std::size_t>(a.size(), subtextmax)));
    l.entries.push_back({std::string(trim(r.number).substr(0, 10)), subargtext(kind, r.word, r.args)});
  }
  l.order.resize(l.entries.size());
  // The plain order is set even for a sorted list, since the stable sort starts from it and keeps
  // equal entries in row order.
  for (std::size_t k = 0; k < l.order.size(); ++k) l.order[k] = static_cast<hxint>(k + 1);
  if (!l.sort) return;
  std::vector<std::size_t> keys(l.entries.size());
  std::size_t m = 1;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::string_view t = trim(l.entries[k].text);
    keys[k] = keylen(kind, t);
    m = std::max(m, keys[k]);
  }
  // The first m characters, blanks past a text's end.
  auto head = [&](hxint e) {
    std::string t = l.entries[static_cast<std::size_t>(e - 1)].text.substr(0, m);
    t.resize(m, ' ');
    return t;
  };
  // Comparing key lengths first puts whole numbers in numeric order: 2, 9, 10 rather than 10, 2,
  // 9. Heads are as long as the longest key, so they can reach past a shorter one: with m = 3,
  // "1.4" comes before "1.5".
  std::stable_sort(l.order.begin(), l.order.end(), [&](hxint a, hxint b) {
    const std::size_t ka = keys[static_cast<std::size_t>(a - 1)], kb = keys[static_cast<std::size_t>(b - 1)];
    if (ka != kb) return ka < kb;
    return head(a) < head(b);
  });
}

void subhistscroll(Sublist& l, hxint step, hxint times) {
  // With a count of 0 the limits below would set first to 0.
  if (l.count() == 0) return;
  for (hxint k = 0; k < times; ++k) l.first = std::min(std::max<hxint>(1, l.first - step), l.count());
}

void subhistpage(Sublist& l, hxint step) { subhistscroll(l, step, l.nvis); }

hxint subhistfirst(const Sublist& l) {
  // An empty list takes the first branch, so the clamp never gets an upper limit below 1.
  return l.nvis >= l.count() ? 1 : std::clamp<hxint>(l.first, 1, l.count());
}

double subwidth(hxint kind, hxint width, double cw) {
  return std::max((kind == 1 ? 25.0 : 20.0) * cw, static_cast<double>(width) * cw);
}

double subheight(double rh) { return (8 + 3) * rh; }

Sublayout sublayout(hxint kind, double W, double H, double cw, double rh) {
  Sublayout g;
  g.W = W;
  g.H = H;
  g.cw = cw;
  g.rh = rh;
  g.barbottom = H - 1.5 * rh;
  g.btny0 = g.barbottom + 0.25 * rh;
  g.btny1 = H - 0.25 * rh;
  g.sortx0 = cw;
  g.sortx1 = 7 * cw;
  g.closex0 = W - 8 * cw;
  g.closex1 = W - cw;
  g.col1 = cw;
  g.col2 = cw + (kind == 1 ? 14 : 9) * cw;
  g.headbase = g.barbottom - 0.75 * rh;
  // Four cell heights go to the bar, the heading and the margin: H = 330 with rh = 20 gives 250 /
  // 20, so 12 rows. A low window still counts one row.
  g.nvis = std::max<hxint>(1, static_cast<hxint>(std::floor((H - 3 * rh - rh) / rh)));
  g.sbx0 = W - 15;
  g.sbx1 = W - 3;
  g.sbbot = 3;
  g.sbtop = g.barbottom - 3;
  g.tlo = g.sbbot + 12 + 2;
  // Held at tlo or above, so the track's length is never negative in a low window.
  g.thi = std::max(g.tlo, g.sbtop - 12 - 2);
  return g;
}

Subthumb subthumb(const Sublayout& g, const Sublist& l) {
  const double track = g.track();
  const hxint n = l.count();
  if (n <= l.nvis || n <= 1) return {track, g.thi};
  // The thumb's share of the track is nvis / n, but not below one cell height nor above the track.
  // With 100 entries, 10 rows and a track of 200 it is 20 long; first = 1 puts its top at thi,
  // first = 100 its bottom at tlo.
  const double len = std::min(track, std::max(g.rh, track * static_cast<double>(l.nvis) / static_cast<double>(n)));
  const double c = static_cast<double>(n - subhistfirst(l)) / static_cast<double>(n - 1);
  return {len, g.tlo + len + c * (track - len)};
}

int subpartat(const Sublayout& g, const Sublist& l, double x, double y) {
  if (y >= g.btny0 && y <= g.btny1) {
    if (x >= g.sortx0 && x <= g.sortx1) return subpart::sort;
    if (x >= g.closex0 && x <= g.closex1) return subpart::close;
    return subpart::none;
  }
  if (x < g.sbx0 || x > g.sbx1 || y < g.sbbot || y > g.sbtop) return subpart::none;
  // The arrows are tested before the thumb; the two-unit gaps beside them count as track.
  if (y >= g.sbtop - 12) return subpart::up;
  if (y <= g.sbbot + 12) return subpart::down;
  const Subthumb t = subthumb(g, l);
  if (y > t.top) return subpart::pageup;
  if (y < t.top - t.len) return subpart::pagedown;
  return subpart::thumb;
}

// The inner max keeps the limits in order when the track is too short, as std::clamp requires.
double subclamp(const Sublayout& g, double y) { return std::clamp(y, g.tlo + 1, std::max(g.tlo + 1, g.thi - 3)); }

hxint subdragfirst(const Sublayout& g, const Sublist& l, double t) {
  const hxint n = l.count();
  if (n <= 1) return 1;
  const double len = subthumb(g, l).len;
  const double f = g.track() - len;
  // The inverse of subthumb's placing. A thumb that fills the track leaves no travel to divide by
  // and means the first entry.
  const double c = f <= 1.110223e-16 ? 1.0 : (t - len - g.tlo - 1) / f;
  if (c >= 1) return 1;
  if (c <= 0) return n;
  return std::clamp<hxint>(static_cast<hxint>(static_cast<double>(n) - c * static_cast<double>(n - 1)), 1, n);
}

}  // namespace hx
