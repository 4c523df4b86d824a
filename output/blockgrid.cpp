// The structured blocks of the grid writers: see blockgrid.h.
#include "output/blockgrid.h"

#include <algorithm>
#include <string>

#include "input/comments.h"
#include "input/message.h"
#include "merge/mesh/gridglue.h"
#include "output/writers.h"

namespace hx {

bool hasgridline(hxint n) {
  char text[78];
  hxint st = 0;
  commentget(1, n, text, 78, st);
  return st == 0;
}

bool blockgrid(const Mergedmesh& mesh, hxint n, Blockgrid& g) { return blockgridof(mesh, n, n, g); }

bool blockgridof(const Mergedmesh& mesh, hxint line, hxint n, Blockgrid& g) {
  if (n < 1 || n > mesh.nparts() || !gridbox(line, g.box)) return false;
  g.ni = g.box[1] - g.box[0] + 1;
  g.nj = g.box[3] - g.box[2] + 1;
  g.nk = g.box[5] - g.box[4] + 1;
  const Mergedpart& p = mesh.part(n);
  g.first = p.firstnode;
  if (g.ni < 1 || g.nj < 1 || g.nk < 1 || p.firstnode < 1 || p.lastnode > mesh.nodes.n) return false;
  // The box's node count, each count no more than the range holds first so
  // that numbers read from the line cannot overflow the product.
  const hxint range = p.lastnode - p.firstnode + 1;
  if (g.ni > range || g.nj > range || g.nk > range) return false;
  // The nodes of the merge phase's elements follow the last part's own:
  // its box holds the first of its range, the others no block's (named
  // left out before the writer).
  const __int128 count = static_cast<__int128>(g.ni) * g.nj * g.nk;
  return n == mesh.nparts() ? count <= range : count == range;
}

bool quadpart(const Mergedmesh& mesh, hxint p) {
  const Mergedpart& r = mesh.part(p);
  return r.taskstep > 1 || r.lastbrick20 >= r.firstbrick20 || r.lastshell8 >= r.firstshell8;
}

namespace {

// The nodes of the mesh that no saved block holds: those of parts of other
// kinds (aquad regions, lattices, beam parts, meshes read from a file) and
// of the merge phase's elements. The boxes' counts stop at the mesh's.
hxint gridlessnodes(const Mergedmesh& mesh) {
  __int128 held = 0;
  hxint box[6];
  for (hxint k = 1; held < mesh.nodes.n && gridbox(k, box); ++k) {
    const auto side = [&](int a) { return static_cast<__int128>(std::min<hxint>(box[a + 1] - box[a] + 1, mesh.nodes.n)); };
    held += side(0) * side(2) * side(4);
  }
  return held < mesh.nodes.n ? mesh.nodes.n - static_cast<hxint>(held) : 0;
}

}  // namespace

bool gridslinear(const Mergedmesh& mesh, const Codedesc& desc) {
  if (!codemakesblocks(desc.code)) return true;
  const bool gridded = desc.caps.has(Cap::supblktasks);
  bool linear = true;
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    if (!quadpart(mesh, p)) continue;
    linear = false;
    if (gridded && mesh.part(p).taskstep <= 1) continue;
    putmsgtext(" error - " + std::string(desc.title) + " takes linear parts: part " + std::to_string(p) + " is quadratic");
    setdeckfailed(1);
    return false;
  }
  // A file of the parts' blocks holds nothing else. KIVA-3V's writer names
  // what it holds beside them and refuses; TASCflow's and CFX-4's read a
  // block for every part and refuse here; the others leave it out, said.
  // (A quadratic part's box counts its nodes at the node step.)
  if (!linear || desc.code == Outcode::kiva3v || mesh.nodes.n <= 0) return true;
  const hxint left = gridlessnodes(mesh);
  if (left <= 0) return true;
  const std::string what = std::to_string(left) + (left == 1 ? " node" : " nodes") +
                           " of no part's block (aquad regions, lattices, beam parts, meshes read from a file or "
                           "elements of the merge phase)";
  if (desc.code == Outcode::tascflow || desc.code == Outcode::cfx4) {
    putmsgtext(" error - " + std::string(desc.title) + " takes blocks of bricks: the mesh holds " + what +
               ", no file is written");
    setdeckfailed(1);
    return false;
  }
  putmsgtext(" warning - the " + std::string(desc.title) + " file holds the parts' blocks alone: " + what +
             (left == 1 ? " is" : " are") + " left out");
  return true;
}

bool gridbricks(std::string_view title, hxint p, hxint ni, hxint nj, hxint nk) {
  const char* axis = ni <= 1 ? "i" : nj <= 1 ? "j" : nk <= 1 ? "k" : nullptr;
  if (axis == nullptr) return true;
  putmsgtext(" error - " + std::string(title) + " takes blocks of bricks: part " + std::to_string(p) +
             " is a sheet, one node thick along " + axis);
  setdeckfailed(1);
  return false;
}

void blockgridmisfit(std::string_view title, std::string_view what, hxint held, hxint has) {
  const std::string head = " error - the " + std::string(title) + " file is written of the parts' blocks";
  if (held <= 0)
    putmsgtext(head + ", and the mesh holds none (its parts are meshes read from a file, aquad regions, lattices or "
                      "beam parts): no file is written");
  else
    putmsgtext(head + ", whose " + std::to_string(held) + " " + std::string(what) + " the mesh's " + std::to_string(has) +
               " do not hold: no file is written");
  setdeckfailed(1);
}

}  // namespace hx
