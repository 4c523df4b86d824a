// The polygon surface the quadrilateral mesher works on (Qmpsurf): triangles
// and quadrilaterals over nodes numbered from 0, the boundary loop first,
// with the fields its later stages fill in (box, bucket grids, disk
// parameters, boundary codes); the list of them (newest first); the packed
// 4-bit node codes; the node-to-element lists; and the mesher's settings
// with their two resets.
//
// Element numbers: triangles 0 .. ntri - 1, quadrilateral q is ntri + q;
// edge k of an element runs from corner k to corner k + 1, cyclically.
// Local parameters of a point in an element: a quadrilateral's bilinear
// (s, t), corners 0 .. 3 at (0, 0), (1, 0), (1, 1), (0, 1); a triangle's
// barycentric weights in the order of corners 2, 0, 1.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Qmpsurf {
  hxint id = 0;  // the program surface it stands for (below 1: none)
  hxint nbnd = 0;
  hxint nnode = 0;
  std::vector<double> u, v;  // disk parameters, after the set-up
  std::vector<double> x, y, z;
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  double hedge = 0.0;                  // longest triangle edge or quadrilateral diagonal
  std::vector<std::int64_t> bndcode;   // packed codes of the boundary nodes
  hxint hcells = 0;                    // 1 + hedge / bincell, truncated
  hxint ntri = 0, nquad = 0;
  std::vector<hxint> tri, quad;        // 3 and 4 corners an element
  std::vector<hxint> n2elist, n2eoff;  // the elements at each node
  std::vector<hxint> uvbinoff, uvbinlist;
  hxint uvbindim = 0;
  std::vector<hxint> xyzbinoff, xyzbinlist;
  hxint nbx = 0, nby = 0, nbz = 0, nbcell = 0;
  double bincell = 0.0;
  // The elements whose corner box meets each cell of the 3D grid (offsets
  // and list as the nodes') and each element's box (xmin, ymin, zmin, xmax,
  // ymax, zmax): made by psurfsetup for the surface the factors mesh,
  // dropped by psurfbins; they hold while the nodes stay where they are.
  // With them each element's slabs (elslabwords doubles): its unit normal
  // and the span of its corners along it, then for each side the unit
  // vector square to it in the element's plane and the corners' span along
  // that (a triangle's fourth of no length).
  std::vector<hxint> elbinoff, elbinlist;
  std::vector<double> elbox, elslab;
  static constexpr hxint elslabwords = 25;
  double trimtol = 0.0;
  hxint cutflag = 0;

  hxint nelem() const { return ntri + nquad; }
  hxint sides(hxint e) const { return e < ntri ? 3 : 4; }
  std::span<const hxint> corners(hxint e) const {
    return e < ntri ? std::span<const hxint>(tri.data() + 3 * e, 3)
                    : std::span<const hxint>(quad.data() + 4 * (e - ntri), 4);
  }
  // The elements at node n, as n2eoff and n2elist hold them.
  std::span<const hxint> elems(hxint n) const {
    return {n2elist.data() + n2eoff[static_cast<std::size_t>(n)],
            static_cast<std::size_t>(n2eoff[static_cast<std::size_t>(n) + 1] - n2eoff[static_cast<std::size_t>(n)])};
  }
  Vec3 pos(hxint n) const {
    const auto k = static_cast<std::size_t>(n);
    return {x[k], y[k], z[k]};
  }
  void setpos(hxint n, Vec3 p) {
    const auto k = static_cast<std::size_t>(n);
    x[k] = p.x, y[k] = p.y, z[k] = p.z;
  }
};

// The polygon surfaces of a region, the newest first.
using Qmpsurflist = std::vector<Qmpsurf>;

// Packed 4-bit codes, eight to a 64-bit word in its low 32 bits: the code
// of node k in bits 28 - 4 (k mod 8) to 31 - 4 (k mod 8) of word k / 8.
// Readers take the low three bits.
inline hxint bndcodewords(hxint nbnd) { return (4 * nbnd - 1) / 32 + 1; }
inline hxint stitchcodewords(hxint nnode) { return (nnode - 1) / 8 + 1; }
inline hxint codeget(const std::vector<std::int64_t>& w, hxint k) {
  return (w[static_cast<std::size_t>(k / 8)] >> (28 - 4 * (k % 8))) & 7;
}
inline void codeset(std::vector<std::int64_t>& w, hxint k, hxint c) {
  std::int64_t& word = w[static_cast<std::size_t>(k / 8)];
  const int shift = static_cast<int>(28 - 4 * (k % 8));
  word = (word & ~(std::int64_t{15} << shift)) | ((static_cast<std::int64_t>(c) & 15) << shift);
}

// The node-to-element lists of s by counting sort: the elements of node n
// in increasing number, triangles first (quads first when quadsfirst, as a
// trimmed grid enters them); a node twice in an element lists it twice.
// Every corner must be a node of s.
void qmnodeelems(Qmpsurf& s, bool quadsfirst = false);

// The mesher's settings. Group A is restored by qmresetdual, group B by
// qmresetpsurf; nothing else writes them but the untangling's capacity.
struct Qmsettings {
  // A: the splitting of large polygons in front of the dual generator.
  hxint maxngon = 1024;
  hxint splitspan = 540;
  double splitgap = 0.2;
  hxint dualpieces = 0;  // the pieces the splitting has handed to gendual
  // B: the domain smoothing and its untangling, the cut.
  hxint untcap = 0;
  double smcos2 = 0.96;
  double smminlen2 = 1e-8;
  double cgtol = 1e-7;
  hxint cgmaxit = 50;
  double lswolfe = 0.9;
  double lsarmijo = 0.001;
  hxint lsmaxgrow = 75;
  hxint lsmaxhalve = 10;
  hxint lsmaxpar = 20;
  double lsstep0 = 1e-5;
  double lsgrow = 1.272;
  double lshalve = 0.5;
  double lsrise = 0.005;
  double lspartol = 0.001;
  hxint smextra = 4;
  double qmparslack = 1e-4;
  hxint qmcurdno = 0;  // the last curve number of the sub-triangle dumps
  hxint qmdumps = 0;   // 1: the diagnostic dumps write (debug builds only)
  double qmreltol = 1e-5;
  double qmintol = 1e-5;
  double qmsnaptol = 0.0;
  double flatcos = 0.966;
};
namespace quadmesh {
inline Qmsettings qmsettings;  // the mutable instance: quadmesh/ only
}
inline const Qmsettings& qmset = quadmesh::qmsettings;

void qmresetdual();
void qmresetpsurf();

}  // namespace hx
