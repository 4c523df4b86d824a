// The row layout of a dialogue: see dlgrows.h.
#include "gui/dialogues/dlgrows.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

namespace {

// The layout walk: each shown group from a row's start after its indent,
// its fields one after another, an item's marker one character, the texts
// wrapped after their last blank that fits, the values straight on.
struct Rowwalk {
  const Dialogue& g;
  hxint cols;
  hxint n = 0, extra = 0;  // the field laid out with extra more value characters
  Dlgrowat at;
  hxint probe = -1;  // the position asked for by a press
  Dlgpress hit{};
  std::vector<Dlgpiece>* pieces = nullptr;  // what the walk puts on the rows, when asked for

  void put(hxint pos, hxint field, hxint kind, std::string_view text) const {
    if (pieces != nullptr) pieces->push_back(Dlgpiece{pos, field, kind, std::string(text)});
  }

  Rowwalk(const Dialogue& dg, hxint c, hxint field, hxint more) : g(dg), cols(c), n(field), extra(more) {}

  // The text a field shows: an item's from after its name unless names are shown.
  std::string_view shown(const Dfield& f, std::string& buf) const {
    buf = g.at(f.start, f.end);
    std::string_view t = buf;
    if (!t.empty() && t[0] == g.open) {
      const bool named = g.shownames && t.size() > 1 && t[1] != '$';
      if (!named) {
        const std::size_t close = t.size() > 2 ? t.find(g.close, 2) : std::string_view::npos;
        t = close == std::string_view::npos ? std::string_view() : t.substr(close + 1);
      }
    }
    return t;
  }

  hxint wrap(hxint pos, std::string_view rest, hxint field) const {
    while (!rest.empty()) {
      const hxint room = cols - pos % cols;
      if (static_cast<hxint>(rest.size()) <= room) {
        put(pos, field, dpiece::text, rest);
        return pos + static_cast<hxint>(rest.size());
      }
      const std::string_view piece = rest.substr(0, static_cast<std::size_t>(room));
      const std::size_t b = piece.rfind(' ');
      const std::size_t n = b == std::string_view::npos ? piece.size() : b + 1;
      put(pos, field, dpiece::text, rest.substr(0, n));
      rest.remove_prefix(n);
      pos = (pos / cols + 1) * cols;
    }
    return pos;
  }

  // Lays out every shown group; the end position of the walk.
  hxint run(hxint& groupend) {
    hxint pos = 0;
    const hxint nf = static_cast<hxint>(g.fields.size());
    std::string buf;
    for (hxint k = 1; k <= static_cast<hxint>(g.groups.size()); ++k) {
      const Dgroup& gr = g.groups[static_cast<std::size_t>(k - 1)];
      if (gr.last < gr.first || gr.first < 1) continue;
      pos += std::min(gr.depth, dlgindentmax);
      const hxint last = std::min(gr.last, nf);
      for (hxint f = gr.first; f <= last; ++f) {
        const Dfield& d = g.field(f);
        if (f == n) {
          at.start = pos;
          at.group = k;
        }
        const hxint from = pos;
        std::string_view t = shown(d, buf);
        if (!buf.empty() && buf[0] == g.open) put(pos++, f, dpiece::marker, {});  // an item's marker
        pos = wrap(pos, t, f);
        const hxint value = pos;
        if (f == n) at.value = pos;
        if (d.value != 0) put(pos, f, dpiece::value, {});
        if (d.value != 0) pos += std::max<hxint>(d.len, 0) + (f == n ? extra : 0);
        if (f == n) at.after = pos;
        if (probe >= from && probe < value) {
          hit = d.value == 0 ? Dlgpress{d.kind != 0 ? 1 : 0, f, k, 0} : Dlgpress{2, f, k, d.len + 1};
        } else if (probe >= value && probe < pos) {
          hit = Dlgpress{3, f, k, probe - value + 1};
        }
      }
      const bool value = last >= gr.first && g.field(last).value != 0;
      if (pos % cols != 0 || value) pos = (pos / cols + 1) * cols;
      if (k == at.group) groupend = pos;
    }
    return pos;
  }
};

}  // namespace

Dlgrowat dlgrow(const Dialogue& g, hxint n, hxint d) {
  const hxint cols = std::max<hxint>(g.cols, 1);
  Rowwalk w(g, cols, n, 0);
  hxint end0 = 0;
  (void)w.run(end0);
  Dlgrowat at = w.at;
  if (at.group != 0 && d != 0) {
    Rowwalk more(g, cols, n, d);
    hxint end1 = 0;
    (void)more.run(end1);
    at.moves = end1 / cols != end0 / cols;
  }
  return at;
}

std::vector<Dlgpiece> dlgpieces(const Dialogue& g) {
  std::vector<Dlgpiece> out;
  Rowwalk w(g, std::max<hxint>(g.cols, 1), 0, 0);
  w.pieces = &out;
  hxint end = 0;
  (void)w.run(end);
  return out;
}

Dlgpress dlgpressat(const Dialogue& g, hxint p) {
  Rowwalk w(g, std::max<hxint>(g.cols, 1), 0, 0);
  w.probe = p;
  hxint end = 0;
  (void)w.run(end);
  return w.hit.kind == 0 ? Dlgpress{} : w.hit;
}

bool dlgoption(Dialogue& g, hxint k, hxint e, hxint mode) {
  const hxint ng = static_cast<hxint>(g.groups.size());
  if (k < 1 || k > static_cast<hxint>(g.fields.size()) || e < 1 || e > ng) return true;
  const auto grp = [&g](hxint j) -> Dgroup& { return g.groups[static_cast<std::size_t>(j - 1)]; };
  const hxint depth = grp(e).depth;
  const hxint list = g.field(k).list;
  const auto isitem = [&](hxint j) {
    const hxint f = grp(j).first;
    return f >= 1 && f <= static_cast<hxint>(g.fields.size()) && g.field(f).kind != 0 && g.field(f).list == list;
  };
  const auto show = [&](hxint j, bool on) { grp(j).last = on ? std::abs(grp(j).last) : -std::abs(grp(j).last); };
  const bool drop = mode >= 2;
  const bool exclusive = mode % 2 == 1;
  const hxint cols = std::max<hxint>(g.cols, 1);
  const hxint before = dlgrow(g, k, 0).start;
  g.field(k).len = drop ? 0 : 1;
  if (drop)
    for (hxint j = e + 1; j <= ng && grp(j).depth > depth; ++j) show(j, false);
  if (exclusive) {
    // The other items of the list, at the same depth on either side.
    for (hxint j = e + 1; j <= ng && grp(j).depth >= depth; ++j)
      if (grp(j).depth == depth) {
        if (!isitem(j)) break;
        show(j, drop);
      }
    for (hxint j = e - 1; j >= 1 && grp(j).depth >= depth; --j)
      if (grp(j).depth == depth) {
        if (!isitem(j)) break;
        show(j, drop);
      }
  }
  // The top row follows the rows the items before k take or gave up.
  const hxint moved = (dlgrow(g, k, 0).start - before) / cols;
  g.top = std::max<hxint>(0, g.top + moved);
  if (drop) return true;
  if (e < ng && grp(e + 1).depth > depth) {
    const hxint sub = grp(e + 1).depth;
    for (hxint j = e + 1; j <= ng && grp(j).depth >= sub; ++j) {
      if (grp(j).depth != sub) continue;
      show(j, true);
      Dfield& f = g.field(std::max<hxint>(grp(j).first, 1));
      if (f.value == 0 && f.len != 0) f.len = 0;
    }
    return true;
  }
  // A chosen item whose suboptions were never brought in.
  return dlgsubref(g, k) == 0;
}

hxint dlgsubref(const Dialogue& g, hxint k) {
  const hxint nf = static_cast<hxint>(g.fields.size());
  if (k < 1 || k > nf || g.field(k).kind == 0) return 0;
  const hxint list = g.field(k).list;
  // The reference "@number names@" stands among those behind the list's
  // last item.
  hxint first = k, last = k;
  while (first > 1 && g.field(first - 1).kind != 0 && g.field(first - 1).list == list) --first;
  while (last < nf && g.field(last + 1).kind != 0 && g.field(last + 1).list == list) ++last;
  const hxint number = k - first + 1;
  const auto digit = [&g](hxint q) { return g.at(q, q)[0] >= '0' && g.at(q, q)[0] <= '9'; };
  for (hxint p = g.field(last).end + 1; p < g.textend && g.at(p, p) == "@";) {
    hxint q = p + 1, m = 0;
    for (; q < g.textend && digit(q) && m < 1000; ++q) m = m * 10 + (g.at(q, q)[0] - '0');
    if (m == number) return q < g.textend && g.at(q, q) == " " ? q + 1 : q;
    while (q < g.textend && g.at(q, q) != "@") ++q;
    p = q + 1;
  }
  return 0;
}

hxint dlgrowsend(const Dialogue& g) {
  Rowwalk w(g, std::max<hxint>(g.cols, 1), 0, 0);
  hxint end = 0;
  return w.run(end);
}

}  // namespace hx
