// The cross-section cards of the keyword deck: see xsections.h.
#include "output/lsdyna/xsections.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"

namespace hx {

namespace {

// Finds the cross sections worth writing and turns each into its sets and one card. xsectionwalk
// scans the nodal-condition records once per section, gathering that section's nodes and elements
// and, in the same pass, the number of the next section to visit. It hands both lists to a
// callback. xsectioncards supplies that callback and writes as it goes, drawing set ids after
// raising the counters in output::kwstate.
constexpr hxint sectionnode = 39;  // nodal condition: a node of cross section word 2
constexpr hxint sectionelem = 40;  // an element of cross section word 2

}  // namespace

hxint xsectionwalk(const Mergedmesh& mesh, const Xsectionfn& fn) {
  const hxint sections = mesh.nsections;
  if (sections <= 0) return 0;
  auto defined = [&](hxint c) { return c >= 1 && c <= sections && mesh.section(c, 0) > 0 && mesh.section(c, 1) > 0; };
  hxint c = 1;
  while (c <= sections && !defined(c)) ++c;
  std::vector<char> marks(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0) + 1), 0);
  std::vector<hxint> nodes, elems;
  Warnlimit warned;
  hxint written = 0;
  hxint rec[10];
  while (c <= sections) {
    ++written;
    // One past the last section ends the walk. With 5 sections, of which 2, 4 and 5 are defined,
    // and records naming 5, 4, 5, the pass for 2 lowers this from 6 to 5 to 4.
    hxint next = sections + 1;
    // Only the marks of the previous pass are reset, so this must come before the node list is
    // cleared.
    for (const hxint m : nodes) marks[static_cast<std::size_t>(m)] = 0;
    nodes.clear();
    elems.clear();
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      const hxint kind = rec[Ncw::kind];
      if (kind != sectionnode && kind != sectionelem) continue;
      const hxint d = rec[1];
      if (d == c) {
        if (kind == sectionelem) {
          elems.push_back(rec[Ncw::node]);
          continue;
        }
        const hxint m = mesh.nodes.merged(rec[Ncw::node]);
        if (m <= 0 || m >= static_cast<hxint>(marks.size()) || marks[static_cast<std::size_t>(m)] != 0) continue;
        marks[static_cast<std::size_t>(m)] = 1;
        nodes.push_back(m);
      } else if (d > c) {
        if (d > sections) {
          // Each such record is reported once: in the pass of the first section written.
          if (written == 1) warned.warn(d, "cross sections", " warning - cross section " + msgi(d, 10) + " not defined");
        } else if (defined(d)) {
          next = std::min(next, d);
        }
      }
    }
    // Both lists are refilled in the next pass, so a callback that needs them later must copy
    // them.
    fn(c, nodes, elems);
    c = next;
  }
  if (warned.count() > 0) warned.closeline(" warning - there were " + msgi(warned.count(), 6) + " warnings for undefined cross sections");
  return written;
}

void xsectioncards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  const std::vector<hxint> nnames = nsetnumnames(), enames = esetnumnames(1);
  hxint put = 0;
  xsectionwalk(mesh, [&](hxint, const std::vector<hxint>& nodes, const std::vector<hxint>& elems) {
    if (put++ == 0) kwheading("CROSS SECTIONS FOR FORCES ");
    // Stays 0 on the card for a section without nodes, which gets no node set and leaves that
    // counter alone.
    hxint nsid = 0;
    if (!nodes.empty()) {
      ++k.nodesets;
      nsid = nsetid(0, nnames);
      setlistcard(0, nsid, "NODE", nullptr, 0);
      setlistcard(0, -1, "NODE", nodes.data(), static_cast<hxint>(nodes.size()));
    }
    // The shell set is written also without members.
    ++k.shellsets;
    const hxint ssid = esetid(0, enames, 1);
    setlistcard(0, ssid, "SHELL", nullptr, 0);
    setlistcard(0, -1, "SHELL", elems.data(), static_cast<hxint>(elems.size()));
    deckput("*DATABASE_CROSS_SECTION_SET");
    Cardline().i(nsid).i(0).i(0).i(ssid).i(0).i(0).put();
  });
}

}  // namespace hx
