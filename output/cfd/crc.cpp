// The CRC grid file: see crc.h.
#include "output/cfd/crc.h"

#include <string>

#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/comments.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/blockgrid.h"
#include "output/cfd/plot3d.h"
#include "output/deckcheck.h"
#include "output/flowsvc.h"
#include "output/writers.h"

namespace hx {

// Writes the first grid of the mesh as text: title and comments, the index ranges, one material,
// then a line per node. Only the first entry of blocklines is used, and its ranges must agree with
// the node count before any grid line goes out. The heading lines come before those checks, so an
// early return leaves them already passed to the deck.
void wrtcrc(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating crc-formatted input deck");
  deckfigures(7, nullptr, "the 7 significant figures of the grid lines change by more than a tenth: the model lies too far from the origin for its size");
  deck.line("# " + std::string(titles.output, 72));
  for (hxint b = 1;; ++b) {
    char text[80];
    hxint status = 1;
    commentget(7, b, text, 80, status);
    // The loop has no bound of its own; the first nonzero status ends it.
    if (status != 0) break;
    deck.line("# " + std::string(text, 80));
  }
  const std::string when = clocktext();
  if (!when.empty()) {
    deck.line("#");
    deck.line("# Generated:" + when);
  }
  makerblock(deck, '#');
  const hxint parts = parmget(parm::nparts);
  if (parts < 1) return;
  if (parts > 1) putmsgtext(" warning - ignoring all except the first grid");
  const auto blocks = blocklines();
  if (blocks.empty()) return;
  const auto& b = blocks[0];
  // Both ends of a range count: 1 to 3, 1 to 2 and 1 to 2 give 3 * 2 * 2 = 12 nodes.
  const hxint n = (b[1] - b[0] + 1) * (b[3] - b[2] + 1) * (b[5] - b[4] + 1);
  if (n < 1) {
    putmsgtext(badgridcount);
    setdeckfailed(1);
    return;
  }
  // The node loop reads coordinates 1 to n, so n may not pass the nodes held.
  if (n > mesh.nodes.n) {
    blockgridmisfit("CRC", "nodes", n, mesh.nodes.n);
    return;
  }
  deck.line("# size of computational mesh (Imin, Imax, Jmin, Jmax, Kmin, Kmax)");
  std::string line;
  for (const hxint v : b) line += fmti(v, 10);
  deck.line(line);
  // The material tags: every node tag 1. The records the tags would be read
  // from (nodal conditions of kind 31) are the shell-to-solid nodes here, no
  // tags.
  deck.line("# number of materials, material identification/tag numbers");
  deck.line(fmti(1, 4) + fmti(1, 4));
  deck.line("# output mesh");
  deck.line("# computational coordinates (i,j,k) and physical coordinates (x,y,z),");
  deck.line("# material tag/ID number, and Node number");
  deck.line("#        i         j         k              x              y              z    ID       Node");
  // p is both the printed number and the coordinate index, so it relies on nodes stored with i
  // fastest, then j, then k. In the 12-node grid above, i=2, j=1, k=2 is node 6 + 0 + 2 = 8.
  hxint p = 0;
  for (hxint k = b[4]; k <= b[5]; ++k)
    for (hxint j = b[2]; j <= b[3]; ++j)
      for (hxint i = b[0]; i <= b[1]; ++i) {
        ++p;
        std::string l = fmti(i, 10) + fmti(j, 10) + fmti(k, 10);
        for (int a = 0; a < 3; ++a) l += "  " + fmtpe(mesh.nodes.coord(p, a), 13, 6);
        l += " " + fmti(1, 5) + " " + fmti(p, 10);
        deck.line(l);
      }
}

}  // namespace hx
