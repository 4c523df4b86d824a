// The row layout of a dialogue: see dlgrows.h.
#include "gui/dialogues/dlgrows.h"

#include <algorithm>
#include <string>
#include <string_view>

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

  hxint wrap(hxint pos, std::string_view rest) const {
    while (!rest.empty()) {
      const hxint room = cols - pos % cols;
      if (static_cast<hxint>(rest.size()) <= room) return pos + static_cast<hxint>(rest.size());
      const std::string_view piece = rest.substr(0, static_cast<std::size_t>(room));
      const std::size_t b = piece.rfind(' ');
      rest.remove_prefix(b == std::string_view::npos ? piece.size() : b + 1);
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
        std::string_view t = shown(d, buf);
        if (!buf.empty() && buf[0] == g.open) ++pos;  // an item's marker
        pos = wrap(pos, t);
        if (f == n) at.value = pos;
        if (d.value != 0) pos += std::max<hxint>(d.len, 0) + (f == n ? extra : 0);
        if (f == n) at.after = pos;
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
  Rowwalk w{g, cols, n, 0, {}};
  hxint end0 = 0;
  (void)w.run(end0);
  Dlgrowat at = w.at;
  if (at.group != 0 && d != 0) {
    Rowwalk more{g, cols, n, d, {}};
    hxint end1 = 0;
    (void)more.run(end1);
    at.moves = end1 / cols != end0 / cols;
  }
  return at;
}

hxint dlgrowsend(const Dialogue& g) {
  Rowwalk w{g, std::max<hxint>(g.cols, 1), 0, 0, {}};
  hxint end = 0;
  return w.run(end);
}

}  // namespace hx
