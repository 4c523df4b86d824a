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

}  // namespace

void anselemcomp(const Ansdeck& d) {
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
  }
}

void ansnodecomp(const Ansdeck& d) {
  for (const Nodesetref& set : decknodesets()) {
    const hxint n = set.n;
    const char* raw = set.name;
    const std::string name = compname(raw);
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
    deckput("   !CM," + name + ",NODE");
    ansselect("NSEL", "NODE", marks, idoffsets.nodes);
    deckput("    CM," + name + ",NODE");
  }
}

}  // namespace hx
