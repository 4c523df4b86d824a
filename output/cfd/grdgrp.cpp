// The grouped grid files: see grdgrp.h.
#include "output/cfd/grdgrp.h"

#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockgrid.h"
#include "output/cfd/plot3d.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The numbers of the name made last: "gr00_001.grd" at the start of a run.
struct Grdname {
  // Group 0 stands for no group opened yet: the search for a new group then begins at 1, and a
  // request for a further file of the current group is refused.
  hxint group = 0, file = 1;
};
Grdname current;

std::string grdname(hxint group, hxint file) { return "gr" + fmtiz(group, 2) + "_" + fmtiz(file, 3) + ".grd"; }

}  // namespace

bool grdgrpopen(Outfile& f, bool newgroup) {
  if (newgroup) {
    // Only file 1 of each number is tried, so a group whose first file is already there is passed
    // over whole. With group 1 current and gr02_001.grd taken, the next group is 3.
    for (hxint g = current.group + 1; g <= 99; ++g) {
      if (!f.opennumbered([g](hxint n) { return fixedname(grdname(g, n)); }, 1, 1, Outsaid::quiet)) continue;
      current = {g, 1};
      putmsgtext(" Output File Group is gr" + fmtiz(g, 2));
      putmsgtext(" List of Output Files:");
      putmsgtext("     " + f.name());
      return true;
    }
    putmsgtext(" Error : No files gr01_001.grd through gr99_001.grd can be opened");
    return false;
  }
  const hxint g = current.group;
  // File 999 is the last, so the range asked for is never an empty one from 1000 to 999.
  if (g >= 1 && current.file < 999 &&
      f.opennumbered([g](hxint n) { return fixedname(grdname(g, n)); }, current.file + 1, 999, Outsaid::quiet)) {
    const std::string n = f.name();
    // Taken names are passed over, so the number is read back from the name that was opened. It is
    // the three digits before ".grd": "gr02_013.grd" gives 13.
    current.file = std::stoll(n.substr(n.size() - 7, 3));
    putmsgtext("     " + n);
    return true;
  }
  putmsgtext(" Error : No more available files in current group gr" + fmtiz(g, 2) + "_nnn.grd");
  return false;
}

void wrtgrdgrp(const Mergedmesh& mesh) {
  putmsgtext(" creating TASCFLOW file");
  const auto blocks = blocklines();
  const double tol = coordtol.zerotol;
  // The blocks are held to the mesh's nodes before the first file is
  // begun.
  hxint held = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (ni < 1 || nj < 1 || nk < 1) {
      putmsgtext(badgridcount);
      setdeckfailed(1);
      return;
    }
    held += ni * nj * nk;
  }
  // A sum below the node count is accepted; a greater one would make the loop below read
  // coordinates past the last node.
  if (held > mesh.nodes.n) {
    blockgridmisfit("TASCflow group", "nodes", held, mesh.nodes.n);
    return;
  }
  // The nodes of the blocks already written. The blocks must come in the order in which their
  // nodes are stored, since nothing else ties a node to its block.
  hxint at = 0;
  bool first = true;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    Outfile f;
    if (!grdgrpopen(f, first)) return;
    first = false;
    f.line(std::string(10, ' ') + fmti(ni, 10) + fmti(nj, 10) + fmti(nk, 10));
    for (hxint q = 1; q <= ni * nj * nk; ++q) {
      std::string l;
      for (int a = 0; a < 3; ++a) l += (a ? " " : "") + fmtpe(tolcoord(mesh.nodes.coord(at + q, a), tol), 15, 7);
      f.line(l);
    }
    at += ni * nj * nk;
    f.close();
  }
}

void grdgrpreset() { current = Grdname{}; }

}  // namespace hx
