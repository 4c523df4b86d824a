// The direction of a pressure face: see pressdir.h.
#include "output/pressdir.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

namespace {

// The normal of four corners in their order: the cross product of the
// diagonals (a triangle's too, its corner repeated).
void cornernormal(const Mergednodes& nd, const hxint c[4], double n[3]) {
  // The length of n is twice the face's area. Corners (0,0,0), (1,0,0), (1,1,0), (0,1,0) give u =
  // (1,1,0), v = (-1,1,0) and n = (0,0,2).
  double u[3] = {}, v[3] = {};
  for (int a = 0; a < 3; ++a) {
    u[a] = nd.coord(c[2], a) - nd.coord(c[0], a);
    v[a] = nd.coord(c[3], a) - nd.coord(c[1], a);
  }
  n[0] = u[1] * v[2] - u[2] * v[1];
  n[1] = u[2] * v[0] - u[0] * v[2];
  n[2] = u[0] * v[1] - u[1] * v[0];
}

}  // namespace

int pressuresign(const Mergedmesh& mesh, const hxint corners[4], hxint brick, bool quadratic) {
  hxint nodes[8] = {};
  if (quadratic) {
    // A number that names no brick record leaves the corners' order as it stands.
    if (brick < 1 || brick > mesh.counts.brick20recs) return 1;
    hxint rec[29] = {};
    mesh.brick20(brick, rec);
    for (int k = 0; k < 8; ++k) nodes[k] = rec[Br20w::nodes + k];
  } else {
    if (brick < 1 || brick > mesh.counts.brick8recs) return 1;
    Brick8 b{};
    mesh.bricks8(brick, 1, &b);
    for (int k = 0; k < 8; ++k) nodes[k] = b.nodes[k];
  }
  return pressuresign(mesh, corners, nodes);
}

// No zero corner is replaced here, so a triangle must come with a corner repeated.
int pressuresign(const Mergedmesh& mesh, const hxint corners[4], const hxint nodes[8]) {
  const Mergednodes& nd = mesh.nodes;
  // The normal of the corners' order; the way out of the brick: from the
  // centre of its corners to the face's.
  double n[3], d[3];
  cornernormal(nd, corners, n);
  for (int a = 0; a < 3; ++a) {
    double mid = 0.0, centre = 0.0;
    for (int q = 0; q < 4; ++q) mid += nd.coord(corners[q], a) / 4.0;
    for (int k = 0; k < 8; ++k) centre += nd.coord(nodes[k], a) / 8.0;
    d[a] = mid - centre;
  }
  // For the top of a unit cube, n = (0,0,2) and d = (0,0,0.5) give 1; the corners in reverse order
  // give -1. A product of zero counts as 1.
  return n[0] * d[0] + n[1] * d[1] + n[2] * d[2] < 0.0 ? -1 : 1;
}

// The first call for each kind of shell reads all its face records into a table of normals; later
// calls only look up, so the mesh must not change in between.
int Shellsides::sign(const hxint corners[4], hxint s, bool eight) {
  std::vector<float>& nn = normals_[eight ? 1 : 0];
  if (!read_[eight ? 1 : 0]) {
    read_[eight ? 1 : 0] = true;
    // Three zeros fill the place of shell 0, so the normal of shell s starts at 3 * s.
    nn.assign(3, 0.0F);
    nn.reserve(static_cast<std::size_t>(3 * ((eight ? mesh_.counts.nshell8 : mesh_.counts.nshell4) + 1)));
    const hxint n = eight ? mesh_.counts.face8recs : mesh_.counts.face4recs;
    const int words = eight ? 26 : 17;
    constexpr hxint batch = 1024;
    std::vector<hxint> buf(static_cast<std::size_t>(words * std::min(batch, std::max<hxint>(n, 1))));
    for (hxint r0 = 1; r0 <= n; r0 += batch) {
      const hxint k = std::min(batch, n - r0 + 1);
      if (eight) mesh_.faces8(r0, k, buf.data());
      else mesh_.faces4(r0, k, buf.data());
      for (hxint q = 0; q < k; ++q) {
        const hxint* f = buf.data() + words * q;
        // Shell numbers count only the records that pass this test, in record order; a change to
        // it would shift the number of every later shell.
        if (eight ? f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0 : f[Fc4w::mat] <= 0 || f[Fc4w::kind] < 0) continue;
        const hxint c[4] = {f[0], f[1], f[2], f[3] != 0 ? f[3] : f[2]};
        // As a unit vector: the shell's size no matter.
        double v[3];
        cornernormal(mesh_.nodes, c, v);
        const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // A shell of no area still stores three zeros, which keeps the numbers after it in step;
        // its product below is 0 and its sign 1.
        for (const double x : v) nn.push_back(len > 0.0 ? static_cast<float>(x / len) : 0.0F);
      }
    }
  }
  if (s < 1 || 3 * s + 2 >= static_cast<hxint>(nn.size())) return 1;
  const hxint c[4] = {corners[0], corners[1], corners[2], corners[3] != 0 ? corners[3] : corners[2]};
  double a[3];
  cornernormal(mesh_.nodes, c, a);
  const float* b = nn.data() + 3 * s;
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] < 0.0 ? -1 : 1;
}

void cornermeanwarn(hxint n, std::string_view why) {
  if (n > 0)
    putmsgtext(" warning - the corner pressures of " + counted(n, "pressure face", "pressure faces") +
               ", which differ, written as their mean: " + std::string(why));
}

}  // namespace hx
