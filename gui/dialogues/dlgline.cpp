// The edit line of the focused entry: see dlgline.h. A long value's chain
// keeps every record but its last full, so that position p lies in record
// (p - 1) / 50 + 1 of the chain.
#include "gui/dialogues/dlgline.h"

#include <algorithm>

#include "core/units.h"

namespace hx {

namespace {

bool isshort(hxint code) { return code >= 0; }
// k of a long value's code written with a value: its class (number list,
// one item, string), whatever the code held before (empty, emptied, or a
// number that became one item).
hxint codeclass(hxint code) {
  if (code <= -500000) return dvalue::string;
  if (dlgoneitem(code)) return dvalue::bracketed;
  return dvalue::list;
}

// The value written over the chain recs (reused in their order, new
// records appended when it ends); false when a record number would pass
// four digits.
bool writechain(Dialogue& g, std::vector<hxint> recs, const std::string& v) {
  const std::size_t need = std::max<std::size_t>(1, (v.size() + dlgvrecchars - 1) / dlgvrecchars);
  if (need > recs.size() && g.nextrec + static_cast<hxint>(need - recs.size()) - 1 > dlgmaxvrecs) return false;
  while (recs.size() < need) {
    g.vrecs.push_back(Dvrec{});
    recs.push_back(g.nextrec++);
  }
  for (std::size_t k = 0; k < need; ++k) {
    Dvrec& x = g.vrecs[static_cast<std::size_t>(recs[k] - 1)];
    x.text = v.substr(std::min(v.size(), k * dlgvrecchars), dlgvrecchars);
    x.used = static_cast<hxint>(x.text.size());
    x.text.resize(dlgvrecchars, ' ');
    x.next = k + 1 < need ? recs[k + 1] : 0;
  }
  return true;
}

std::string slottext(const Dialogue& g, const Dfield& f) {
  if (f.value <= dvalue::intext) return {};
  const hxint s = f.value - dvalue::intext;
  return g.at(s, s + std::clamp<hxint>(f.len, 0, dlgslotwidth) - 1);
}

}  // namespace

bool dlgload(Dialogue& g, Fieldcheck& c, Dlgedit& e, hxint entry, hxint p, bool reload) {
  e.entry = entry;
  Dfield& f = g.field(entry);
  p = std::clamp<hxint>(p, 1, std::max<hxint>(0, f.len) + 1);
  if (!isshort(f.value)) {
    const hxint r = dlgfirstrec(f.value);
    e.winstart = std::max<hxint>(1, p - 49);
    e.winend = std::min<hxint>(f.len, p + 50);
    e.line.clear();
    e.winrec = e.winlast = 0;
    if (r > 0) {
      const std::vector<hxint> recs = dlgchain(g, r);
      const std::string v = dlgchaintext(g, recs);
      if (e.winend >= e.winstart && static_cast<std::size_t>(e.winstart - 1) < v.size())
        e.line = v.substr(static_cast<std::size_t>(e.winstart - 1), static_cast<std::size_t>(e.winend - e.winstart + 1));
      const auto recat = [&](hxint pos) {
        const std::size_t k = static_cast<std::size_t>((std::max<hxint>(pos, 1) - 1) / dlgvrecchars);
        return k < recs.size() ? recs[k] : recs.back();
      };
      if (!recs.empty()) {
        e.winrec = recat(e.winstart);
        e.winlast = recat(e.winend);
      }
    }
    e.cursor = p - e.winstart + 1;
    return true;
  }
  if (reload) {
    const std::string v = slottext(g, f);
    c.num.text = v;
    hxint st = p;
    numfieldkey(c, 0, st, -1);
    e.winstart = 1;
    e.winend = static_cast<hxint>(v.size());
    e.line = v;
    e.cursor = p;
    return true;
  }
  e.cursor = p;
  if (!c.nummode) return true;
  hxint st = 0;
  numfieldkey(c, 0, st, 0);
  for (hxint k = 0; k < p - 1 && k < static_cast<hxint>(e.line.size()); ++k) {
    numfieldkey(c, static_cast<unsigned char>(e.line[static_cast<std::size_t>(k)]), st, 1);
    if (st == 1) {
      termline("Number is not correct");
      termline("No further checking will occur");
      return false;
    }
  }
  return true;
}

hxint dlgstore(Dialogue& g, Fieldcheck& c, Dlgedit& e, bool changed) {
  Dfield& f = g.field(e.entry);
  if (isshort(f.value)) {
    if (!changed) return dstore::stored;
    const bool hasslot = f.value > dvalue::intext;
    if (!hasslot && e.line.empty()) return dstore::stored;
    if (!hasslot) {
      if (g.nextslot <= g.textend) return dstore::refused;  // the slot would lie over the text
      f.value = g.nextslot + dvalue::intext;
      g.nextslot -= dlgslotwidth;
    }
    std::string v;
    if (c.num.text.size() == e.line.size()) {
      v = e.line;
    } else {
      // The characters from the cursor on, each that the number checker
      // refuses removed from the line.
      std::string kept = e.line.substr(0, static_cast<std::size_t>(std::max<hxint>(0, e.cursor - 1)));
      for (std::size_t k = kept.size(); k < e.line.size(); ++k) {
        hxint st = 0;
        numfieldkey(c, static_cast<unsigned char>(e.line[k]), st, 1);
        if (st != 1) kept += e.line[k];
      }
      e.line = kept;
      v = c.num.text;
    }
    v.resize(std::min<std::size_t>(v.size(), dlgslotwidth));
    std::string slot = v;
    slot.resize(dlgslotwidth, ' ');
    g.text.replace(static_cast<std::size_t>(f.value - dvalue::intext - 1), slot.size(), slot);
    f.len = static_cast<hxint>(v.size());
    return dstore::stored;
  }
  const hxint r = dlgfirstrec(f.value);
  if (r <= 0) {
    if (e.line.empty()) return dstore::stored;
    const hxint k = codeclass(f.value);
    const hxint first = g.nextrec;
    if (!writechain(g, {}, e.line)) return dstore::refused;
    f.value = k * dvalue::intext - first - 1;
    f.len = static_cast<hxint>(e.line.size());
    return dstore::stored;
  }
  const std::vector<hxint> recs = dlgchain(g, r);
  const std::string old = dlgchaintext(g, recs);
  const std::size_t a = std::min(old.size(), static_cast<std::size_t>(e.winstart - 1));
  const std::size_t b = std::min(old.size(), static_cast<std::size_t>(std::max<hxint>(e.winend, e.winstart - 1)));
  const std::string v = old.substr(0, a) + e.line + old.substr(b);
  if (!writechain(g, recs, v)) return dstore::refused;
  f.len = static_cast<hxint>(v.size());
  // A chain that was emptied holds a value again.
  if (!v.empty()) f.value = codeclass(f.value) * dvalue::intext - r - 1;
  return dstore::stored;
}

hxint dlgedit(Dialogue& g, Fieldcheck& c, Dlgedit& e, int key, bool& bell) {
  bell = false;
  Dfield& f = g.field(e.entry);
  const auto reload = [&](hxint p) {
    if (dlgstore(g, c, e, true) != dstore::stored) bell = true;
    (void)dlgload(g, c, e, e.entry, p, true);
  };
  if (key >= 32 && key <= 126) {
    e.line.insert(static_cast<std::size_t>(std::clamp<hxint>(e.cursor - 1, 0, static_cast<hxint>(e.line.size()))), 1,
                  static_cast<char>(key));
    ++f.len;
    ++e.cursor;
    if (static_cast<hxint>(e.line.size()) >= dlglinemax) reload(e.winstart + e.cursor - 1);
    return -1;
  }
  if (key == 8) {
    if (e.cursor <= 1 && e.winstart <= 1) {
      bell = true;
      return 0;
    }
    if (e.cursor <= 1) reload(e.winstart);  // the character before lies before the window
    if (e.cursor < 2 || e.cursor - 2 >= static_cast<hxint>(e.line.size())) {
      bell = true;  // a cursor outside its line
      return 0;
    }
    e.line.erase(static_cast<std::size_t>(e.cursor - 2), 1);
    --f.len;
    --e.cursor;
    if (e.cursor == 1 && e.winstart > 1) reload(e.winstart);
    return 1;
  }
  if (key == 24) {
    const hxint p = e.winstart + e.cursor - 1;
    if (p > f.len) {
      bell = true;
      return 0;
    }
    if (e.cursor > static_cast<hxint>(e.line.size())) reload(p);  // the character lies past the window
    if (e.cursor < 1 || e.cursor > static_cast<hxint>(e.line.size())) {
      bell = true;
      return 0;
    }
    e.line.erase(static_cast<std::size_t>(e.cursor - 1), 1);
    --f.len;
    if (e.cursor == static_cast<hxint>(e.line.size()) && e.winstart + static_cast<hxint>(e.line.size()) - 1 < f.len)
      reload(p);
    return 1;
  }
  return 0;
}

}  // namespace hx
