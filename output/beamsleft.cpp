// What a deck leaves out of the beams it writes: see beamsleft.h.
#include "output/beamsleft.h"

#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "output/beamrecs.h"

namespace hx {

std::string beamsleft(const Mergedmesh& mesh, const Capset& caps) {
  if (caps.has(Cap::nobeams) || caps.has(Cap::solidsonly) || caps.has(Cap::shellsonly)) return "";
  hxint directed = 0, sections = 0, offsets = 0, releases = 0;
  for (const int nodes : {2, 3}) {
    if (nodes == 3 && !caps.has(Cap::beams3)) continue;
    const hxint n = nodes == 2 ? mesh.counts.nbeam2 : mesh.counts.nbeam3;
    for (hxint r = 1; r <= n; ++r) {
      const Beamrec b = beamrec(mesh, nodes, r);
      // The beams a deck writes: a material and two ends.
      if (b.i(4) <= 0 || b.i(1) <= 0 || b.i(2) == 0) continue;
      if (caps.has(Cap::orientnodes) && beamdirected(b)) ++directed;
      if (caps.has(Cap::nobeamsections) && sectiongiven(mesh, b.i(22))) ++sections;
      if (!caps.has(Cap::beamoffsets) && beamoffset(b)) ++offsets;
      if (!caps.has(Cap::beamreleases) && beamrelease(b)) ++releases;
    }
  }
  std::vector<std::string> parts;
  auto put = [&](hxint count, const char* what) {
    if (count > 0) parts.push_back(std::string(what) + counted(count, "beam", "beams"));
  };
  put(directed, "the orientation directions of ");
  put(sections, "the section values of ");
  put(offsets, "the end offsets of ");
  put(releases, "the end releases of ");
  return andlist(parts);
}

void beamsleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  const std::string left = beamsleft(mesh, desc.caps);
  if (!left.empty()) putwarnlong(" warning - the " + std::string(desc.title) + " deck has no card for " + left + ": left out");
}

}  // namespace hx
