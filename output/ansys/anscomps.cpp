// The ANSYS node and element components: see anscomps.h.
#include "output/ansys/anscomps.h"

#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The component name: the set's first 8 characters; empty for a temporary
// set or a name that may not stand in a card field.
std::string compname(const char name[8]) {
  if (name[0] == ' ') return {};
  const std::string n(name, 8);
  if (!ansnameok(trimmed(n.data(), 8), "component")) return {};
  return n;
}

// A name as ANSYS reads it: in capitals, blanks dropped.
std::string compkey(std::string_view name) {
  std::string k;
  for (const char c : name)
    if (c != ' ') k += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return k;
}

}  // namespace

std::set<std::string> anselemcomp(const Ansdeck& d) {
  std::set<std::string> written;
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    char raw[8];
    esetname(n, raw);
    if (raw[0] == ' ') continue;
    hxint counts[esetkinds] = {};
    esetcount(n, counts);
    if (counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5] <= 0) continue;
    const std::string name = compname(raw);
    if (name.empty()) continue;
    // Each member by the deck number its element was written with (the
    // 3-node beams after the 2-node ones); an element the deck left out
    // selects nothing.
    std::vector<char> marks(static_cast<std::size_t>(d.elemcount) + 1, 0);
    bool any = false;
    for (hxint k = 1; k <= esetkinds; ++k) {
      for (const hxint e : esetentries(n, k)) {
        const hxint member = static_cast<hxint>(setkey(esetentryword(e, 1)));
        const hxint number = k == ekind::brick8    ? d.writtennum(Anskind::brick8, member)
                             : k == ekind::brick20 ? d.writtennum(Anskind::brick20, member)
                             : k == ekind::shell4  ? d.shellnum(member)
                             : k == ekind::shell8  ? d.shellnum(member, true)
                             : k == ekind::beam2   ? d.writtennum(Anskind::beam2, member)
                             : k == ekind::beam3   ? d.writtennum(Anskind::beam3, member)
                                                   : 0;
        const hxint at = number - idoffsets.bricks;
        if (number == 0 || at < 1 || at > d.elemcount) continue;
        marks[static_cast<std::size_t>(at)] = 1;
        any = true;
      }
    }
    if (!any) {
      putmsgtext(" warning - element set " + std::string(trimmed(raw, 8)) + " has no element in the deck: no component");
      continue;
    }
    deckput("   !CM," + name + ",ELEM");
    ansselect("ESEL", "ELEM", marks, idoffsets.bricks);
    deckput("    CM," + name + ",ELEM");
    written.insert(compkey(name));
  }
  return written;
}

void ansnodecomp(const Ansdeck& d, const std::set<std::string>& taken) {
  const std::vector<Nodesetref> sets = decknodesets();
  // A changed name is clear of every component's name.
  std::set<std::string> names = taken;
  for (const Nodesetref& set : sets) names.insert(compkey(std::string_view(set.name, 8)));
  for (const Nodesetref& set : sets) {
    const hxint n = set.n;
    const char* raw = set.name;
    std::string name = compname(raw);
    if (name.empty()) continue;
    std::vector<char> marks(static_cast<std::size_t>(d.ndeck) + 1, 0);
    bool any = false;
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) {
      const hxint k = d.index(node);
      if (k < 1) continue;
      marks[static_cast<std::size_t>(k)] = 1;
      any = true;
    }
    if (!any) continue;
    if (taken.contains(compkey(name))) {
      const std::string own(trimmed(raw, 8));
      std::string cand;
      for (hxint k = 1; cand.empty() || !names.insert(compkey(cand)).second; ++k)
        cand = own + 'X' + (k == 1 ? std::string() : std::to_string(k));
      putmsgtext(" warning - node set " + own + " written as component " + cand +
                 ", as the component of an element set has that name");
      name = cand;
      if (name.size() < 8) name.resize(8, ' ');
    }
    deckput("   !CM," + name + ",NODE");
    ansselect("NSEL", "NODE", marks, idoffsets.nodes);
    deckput("    CM," + name + ",NODE");
  }
}

}  // namespace hx
