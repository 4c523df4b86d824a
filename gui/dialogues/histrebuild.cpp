// The text of a recorded part command rebuilt, and the Dialogue window
// opened on it: see histrebuild.h.
#include "gui/dialogues/histrebuild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/dialogues/cmdkinds.h"
#include "gui/dialogues/cmdwrite.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/x11/xselect.h"
#include "part/precstore.h"

namespace hx {

namespace {

std::string hline;

// The region of command seq as the region store keeps it; false when the
// store holds no record of that number (never the next command's region).
bool regionof(hxint seq, Cmdregion& r) {
  const hxint q = precregionpos(seq);
  if (q == 0) return false;
  auto word = [q](hxint w) { return waint(wa::histtable, q + w); };
  r.form = word(Regw::form);
  if (r.form == 1) {
    for (hxint w = 0; w < 6; ++w) r.box[w] = word(Regw::box + w);
  } else if (r.form == 2) {
    hxint at = Regw::lists;
    for (hxint d = 0; d < 3; ++d) {
      const hxint n = word(Regw::counts + d);
      for (hxint e = 0; e < n; ++e) r.lists[d].push_back(word(at + e));
      at += n;
    }
  }
  return true;
}

}  // namespace

void rebuildcmd(hxint seq, hxint& state, hxint& err) {
  err = 1;
  if (seq < 2 || seq > precseq()) return;
  const Partrecords& pr = partrecords;
  for (int i = plistindex(Plist::cons); i < preckinds; ++i) {
    const Plist k = plistat(i);
    if (k == Plist::measure || k == Plist::bbpairs) continue;
    const hxint n = pr.reclen[i] - 1;
    for (const Precitem r : precrecords(k)) {
      const hxint num = precrecnumber(k, r.pos);
      if (std::abs(num) > seq) break;  // the records follow by number
      if (std::abs(num) != seq) continue;
      std::vector<std::int64_t> rec(static_cast<std::size_t>(std::max<hxint>(n, 0)));
      for (hxint w = 0; w < n; ++w) rec[static_cast<std::size_t>(w)] = waint(wa::command, r.pos + w);
      const Cmdrec cr{rec.data(), n};
      // A surface projection's patch records belong to the command's first.
      if (k == Plist::surfproj && cr.i(Sfw::patch) != 0) continue;
      Cmdregion region;
      if (!regionof(seq, region)) return;
      std::string t;
      // A text that cannot be written whole, or that does not fit the
      // line, is no command: nothing is handed on.
      if (cmdkindtext(k, cr, region, t) == Cmdkindtext::broken) return;
      if (static_cast<hxint>(t.size()) > histlinecap) return;
      hline = t;
      state = std::abs(num) <= pr.previewseq ? -1 : num > 0 ? 0 : 1;
      err = 0;
      return;
    }
  }
}

const std::string& histline() { return hline; }

void histdialog(hxint& status) {
  cmddialog(hline, status);
  if (status != 0) status = 1;
}

std::string sdnamefix(std::string text, hxint limit) {
  std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos || text.compare(a, 2, "sd") != 0) return text;
  std::size_t p = a + 2;
  if (p >= text.size() || text[p] != ' ') return text;
  const std::size_t d = text.find_first_not_of(' ', p);
  if (d == std::string::npos) return text;
  std::size_t e = d;
  while (e < text.size() && text[e] >= '0' && text[e] <= '9') ++e;
  if (e == d || (e < text.size() && text[e] != ' ')) return text;
  if (static_cast<hxint>(text.size()) + 8 > limit) return text;
  text.insert(p, " (none)");
  return text;
}

void seldialog(const Dlglinesource& next, hxint& status) {
  std::string t;
  std::vector<char> buf(static_cast<std::size_t>(histlinecap) + 1);
  for (;;) {
    const hxint room = histlinecap - static_cast<hxint>(t.size());
    hxint len = std::max<hxint>(room, 0);
    const int r = room > 0 ? next(buf.data(), room, len) : -1;
    if (r == 0 && len == 0) break;
    if (len <= 0) {
      if (r != 1) return;  // the text does not fit
      t += ' ';
      continue;
    }
    std::string_view l(buf.data(), static_cast<std::size_t>(len));
    // A comment word ends the line.
    for (std::size_t q = 0; q < l.size(); ++q) {
      const bool before = q == 0 || l[q - 1] == ' ' || l[q - 1] == '\t';
      const bool after = q + 1 == l.size() || l[q + 1] == ' ' || l[q + 1] == '\t';
      if (l[q] == 'c' && before && after) {
        l = l.substr(0, q);
        break;
      }
    }
    t.append(l);
    t += ' ';
  }
  hline = sdnamefix(t, 1000);
  histdialog(status);
}

void histselread(hxint& status) {
  status = 1;  // a text that does not fit is told by the bell
  seldialog([](char* buf, hxint cap, hxint& len) {
    len = cap;
    return static_cast<int>(xselgetline(buf, len));
  }, status);
}

void histrebuildreset() { hline.clear(); }

}  // namespace hx
