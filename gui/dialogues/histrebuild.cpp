// The text of a recorded part command rebuilt, and the Dialogue window
// opened on it: see histrebuild.h.
#include "gui/dialogues/histrebuild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/xselect.h"
#include "part/histtext.h"
#include "part/precstore.h"

namespace hx {

namespace {

std::string hline;

// Runs of blanks made one, none at either end.
std::string squeezed(std::string_view t) {
  std::string out;
  bool blank = false;
  for (char c : t) {
    if (c == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

void addint(std::string& t, hxint v) {
  t += ' ';
  t += std::to_string(v);
}

// The region of command seq as typed: the box of form 1, the three lists
// of form 2 each followed by ";"; the form (0 none), -1 when the region
// store holds no record of that number (never the next command's region).
hxint regiontext(hxint seq, std::string& t) {
  const hxint q = precregionpos(seq);
  if (q == 0) return -1;
  auto word = [q](hxint w) { return waint(wa::histtable, q + w); };
  const hxint form = word(Regw::form);
  if (form == 1) {
    for (hxint w = 0; w < 6; ++w) addint(t, word(Regw::box + w));
  } else if (form == 2) {
    hxint at = Regw::lists;
    for (hxint d = 0; d < 3; ++d) {
      const hxint n = word(Regw::counts + d);
      for (hxint e = 0; e < n; ++e) addint(t, word(at + e));
      at += n;
      t += " ;";
    }
  }
  return form;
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
      Histout o(rec.data(), n);
      // A surface projection's patch records belong to the command's first.
      if (k == Plist::surfproj && o.i(Sfw::patch) != 0) continue;
      if (!histtextrules(k, o)) continue;
      std::string region;
      const hxint form = regiontext(seq, region);
      if (form < 0) return;
      std::string t = squeezed(o.word) + (form == 2 ? "i" : "") + region;
      const hxint last = std::clamp<hxint>(o.pos - 1, 0, static_cast<hxint>(o.line.size()));
      const std::string args = squeezed(std::string_view(o.line).substr(0, static_cast<std::size_t>(last)));
      if (!args.empty()) t += " " + args;
      if (static_cast<hxint>(t.size()) > histlinecap) t.resize(static_cast<std::size_t>(histlinecap));
      hline = t;
      state = std::abs(num) <= pr.previewseq ? -1 : num > 0 ? 0 : 1;
      err = 0;
      return;
    }
  }
}

const std::string& histline() { return hline; }

void histdialog(hxint& status) {
  status = 1;
  const std::size_t blank = hline.find(' ');
  const std::string name = hline.substr(0, blank);
  if (name.empty()) return;
  hxint redrawafter = 1, notfound = 0;
  dlgopensaved(name, guiphasecode(), redrawafter, notfound);
  if (notfound != 0) return;
  status = 0;
  if (blank == std::string::npos) return;
  const std::string rest = hline.substr(blank + 1);
  dlgtype(rest.data(), static_cast<hxint>(rest.size()));
  // Typing stays in the command text window until the pointer enters the
  // Dialogue window.
  setdlginput(false);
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
