// The trimmed-surface mesh stored as nodes and shells: see trimstore.h.
#include "geometry/iges/trimstore.h"

#include <algorithm>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

// Appends the mesher's points and triangles to the model through the scratch records. The node
// count N is read before it is raised by n at the end, so point a becomes node N + a: with N =
// 100, triangle (1, 2, 3) is written as 101, 102, 103, 103.
void trimeshstore(const std::vector<double>& X, const std::vector<double>& Y, const std::vector<double>& Z,
                  hxint n, const std::vector<Dtri>& tri, hxint nt, const Trimstorepart& to) {
  const hxint N = mesh.nnode;
  std::vector<Nodeentry> nodes(static_cast<std::size_t>(std::max<hxint>(n, 0)));
  for (std::size_t q = 0; q < nodes.size(); ++q) nodes[q] = {X[q], Y[q], Z[q], 0};
  scrndaddmany(nodes.data(), n, partbox(to.part));
  for (hxint t = 1; t <= nt; ++t) {
    const auto& p = tri[static_cast<std::size_t>(t - 1)].p;
    hxint rec[17] = {};
    rec[Fc4w::nodes] = N + p[0];
    rec[Fc4w::nodes + 1] = N + p[1];
    rec[Fc4w::nodes + 2] = N + p[2];
    rec[Fc4w::nodes + 3] = N + p[2];
    rec[Fc4w::mat] = to.mat;
    rec[Fc4w::kind] = to.attr;
    // Tested against the call's own triangle number, so a part stored in several calls has one
    // flagged shell per call that has triangles.
    rec[Fc4w::flags] = t == 1 ? 4096 : 0;
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nshell4);
    scrfc4put(rec);
  }
  meshadd(&Meshcounts::nnode, n);
}

}  // namespace hx
