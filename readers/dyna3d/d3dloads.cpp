// The DYNA3D load sections: the load curves, numbered after the curves
// defined, and the concentrated nodal loads and follower forces, the
// pressure loads on element sides (each on the face of the deck's solid or
// shell it lies on) and the prescribed velocities, displacements and
// accelerations of nodes or of rigid materials, each naming the deck's
// curves by their new numbers. See d3dread.h.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/features/loadcurves.h"
#include "core/faces.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/nodeconds.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

hxint bits(double v) { return std::bit_cast<hxint>(v); }

D3end curves(D3read& r) {
  hxint high = 0;
  std::vector<double> pairs;
  for (hxint k = 0; k < r.c(d3w::curves); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint c = r.i(1, 5);
    const hxint n = r.i(6, 5);
    const hxint flag = r.i(11, 5);
    if (r.badfield) return D3end::summary;
    // A curve outside the deck's count would take the place of one defined
    // before the read, or size the table by a number alone.
    if (c < 1 || c > r.c(d3w::curves) || n < 0 || n > lcpointsmax) return r.illegal();
    pairs.assign(static_cast<std::size_t>(2 * n), 0.0);
    for (hxint i = 0; i < n; ++i) {
      if (!r.next()) return D3end::summary;
      pairs[static_cast<std::size_t>(2 * i)] = r.r(1, 10);
      pairs[static_cast<std::size_t>(2 * i + 1)] = r.r(11, 10);
      if (r.badfield) return D3end::summary;
    }
    lcdread(r.curve0 + c, flag, pairs);
    high = std::max(high, c);
    r.curves = high;
  }
  return D3end::go;
}

D3end nodalloads(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint k = 0; k < r.c(d3w::nodalloads); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint node = r.i(1, w);
    const hxint dir = r.i(w + 1, 5);
    const hxint c0 = r.i(w + 6, 5);
    const double scale = r.r(w + 11, 10);
    hxint tri[3];
    for (std::size_t j = 0; j < 3; ++j) tri[j] = r.i(w + 21 + w * j, w);
    if (r.badfield) return D3end::summary;
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    const hxint n = r.node(node);
    if (n == 0) return D3end::stop;
    hxint rec[10] = {n, c, 0, 0, 0, bits(scale), 0, 0, 0, 0};
    if (dir == 4) {
      for (std::size_t j = 0; j < 3; ++j)
        if ((rec[2 + j] = r.node(tri[j])) == 0) return D3end::stop;
      rec[6] = 50;
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nplaneforces);
      continue;
    }
    // Codes 1 to 3 forces, 5 to 7 moments, about z any other.
    const hxint axis = dir >= 1 && dir <= 3 ? dir - 1 : dir >= 5 && dir <= 7 ? dir - 5 : 2;
    rec[2 + axis] = bits(1.0);
    rec[6] = dir >= 1 && dir <= 3 ? 0 : 25;
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    nodecondcount(rec, 1);
  }
  return D3end::go;
}

// The element of each face of the solids and shells read: the solid's
// brick record and its face (as a face condition names it), minus the
// shell's number, by the face's distinct corners.
class Faceowners {
 public:
  explicit Faceowners(const D3read& r) {
    const hxint n = r.solids + r.tshells;
    std::vector<hxint> recs(static_cast<std::size_t>(std::max<hxint>(n, 0)) * 10);
    if (n > 0) scrbr8copy(r.nbrick0 + 1, n, recs.data());
    // A face condition's faces of a brick by their face words.
    for (hxint e = 0; e < n; ++e)
      for (int f = 0; f < 6; ++f) {
        hxint c[4];
        for (int q = 0; q < 4; ++q) c[q] = recs[static_cast<std::size_t>(10 * e + brickwordcorners[f][q] - 1)];
        owners_.try_emplace(key(c), std::pair<hxint, hxint>{r.nbrick0 + e + 1, f + 1});
      }
    for (std::size_t s = 0; 4 * s + 3 < r.shellcorners.size(); ++s)
      owners_.try_emplace(key(&r.shellcorners[4 * s]),
                          std::pair<hxint, hxint>{-(r.nshell0 + static_cast<hxint>(s) + 1), 0});
  }
  // The element and face of corners c; (0, 0) for none.
  std::pair<hxint, hxint> of(const hxint c[4]) const {
    const auto at = owners_.find(key(c));
    return at == owners_.end() ? std::pair<hxint, hxint>{0, 0} : at->second;
  }

 private:
  using Key = std::array<hxint, 4>;
  // The distinct corners in ascending order, 0 after them.
  static Key key(const hxint c[4]) {
    Key k{c[0], c[1], c[2], c[3]};
    std::sort(k.begin(), k.end());
    const auto end = std::unique(k.begin(), k.end());
    std::fill(end, k.end(), 0);
    return k;
  }
  struct Keyhash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = 0;
      for (const hxint v : k) h = h * 1000003u + static_cast<std::size_t>(v);
      return h;
    }
  };
  std::unordered_map<Key, std::pair<hxint, hxint>, Keyhash> owners_;
};

D3end pressures(D3read& r) {
  // The faces are found on the elements of the deck: a deck that names a
  // face by its element (the ABAQUS deck) has its element.
  std::unique_ptr<Faceowners> owners;
  if (r.c(d3w::pressures) > 0) owners = std::make_unique<Faceowners>(r);
  for (hxint k = 0; k < r.c(d3w::pressures); ++k) {
    if (!r.next()) return D3end::summary;
    const std::size_t at = r.large ? 1 : 6;  // the curve's column
    const std::size_t w = r.large ? 8 : 5;
    if (!r.large) (void)r.i(1, 5);
    const hxint c0 = r.i(at, 5);
    hxint n[4];
    double p[4];
    for (std::size_t j = 0; j < 4; ++j) {
      n[j] = r.i(at + 5 + w * j, w);
      p[j] = r.r(at + 5 + 4 * w + 10 * j, 10);
    }
    if (r.badfield) return D3end::summary;
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    hxint rec[17] = {};
    for (std::size_t j = 0; j < 4; ++j)
      if ((rec[Fc4w::nodes + j] = r.node(n[j])) == 0) return D3end::stop;
    rec[Fc4w::mat] = -1;
    rec[5] = c;
    // The face's value the mean of its corners'.
    putfacevalues(rec + Fcpressw::value4, rec + Fc4w::nodes, p);
    const auto [element, face] = owners->of(rec + Fc4w::nodes);
    rec[Fc4w::brick] = element;
    rec[Fc4w::face] = face;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
    meshadd(&Meshcounts::nprface4);
  }
  return D3end::go;
}

D3end motions(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  for (hxint k = 0; k < r.c(d3w::motions); ++k) {
    if (!r.next()) return D3end::summary;
    const hxint node = r.i(1, w);
    const hxint c0 = r.i(w + 1, 5);
    const hxint dof = r.i(w + 6, 5);
    double scale = r.r(w + 11, 10);
    double v[3];
    for (std::size_t j = 0; j < 3; ++j) v[j] = r.r(w + 21 + 10 * j, 10);
    const hxint type = r.i(w + 51, 5);
    if (r.badfield) return D3end::summary;
    // The type: 0 a velocity, 1 an acceleration, 2 a displacement.
    if (dof < 1 || dof > 11 || type < 0 || type > 2) return r.illegal();
    const hxint c = r.curve(c0);
    if (c < 0) return D3end::stop;
    if (node <= 0) {
      // A rigid material of the deck: six motions at most in its record.
      const hxint m = r.material(-node);
      if (m == 0) return D3end::stop;
      const auto j = static_cast<hxint>(std::lround(matreal(m, static_cast<Matreal>(70))));
      if (j < 0 || j > 5) return r.illegal();
      // A displacement's freedom is kept 200 above the freedom.
      const double words[6] = {static_cast<double>(type == 2 ? dof + 200 : dof), static_cast<double>(c), scale, v[0],
                               v[1], v[2]};
      for (hxint q = 0; q < 6; ++q) setmatreal(m, static_cast<Matreal>(71 + 6 * j + q), words[q]);
      setmatreal(m, static_cast<Matreal>(70), static_cast<double>(j + 1));
      continue;
    }
    const hxint n = r.node(node);
    if (n == 0) return D3end::stop;
    // The kinds of a velocity, an acceleration and a displacement of the
    // node, of a rotational freedom and along a vector.
    static constexpr hxint kinds[3][3] = {{2, 20, 1}, {63, 64, 65}, {60, 61, 62}};
    const hxint kind = kinds[dof <= 4 ? 0 : dof <= 7 ? 1 : 2][type];
    if (dof >= 9) v[dof - 9] = 1.0;
    // A motion along x, y or z names its axis, as the commands' do (the
    // card's vector is for the motions along a vector); a vector along that
    // axis alone is kept, the scale its share, as hx's own decks write it.
    if (dof <= 3) {
      const double along = v[dof - 1];
      const bool axial = along != 0.0 && v[dof % 3] == 0.0 && v[(dof + 1) % 3] == 0.0;
      if (axial) {
        scale /= along;
      } else {
        v[0] = v[1] = v[2] = 0.0;
        v[dof - 1] = 1.0;
      }
    }
    const hxint rec[10] = {n, c, bits(v[0]), bits(v[1]), bits(v[2]), bits(scale), kind, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    nodecondcount(rec, kind == 1 ? (dof == 4 ? 3 : 1) : 0);
    if (kind == 1 || kind == 2 || kind == 20) continue;
    const hxint second[10] = {0, 0, 0, 0, 0, 0, kind, 0, 0, 0};
    scrncput(second);
    meshadd(&Meshcounts::nnodecond);
  }
  return D3end::go;
}

}  // namespace

D3end d3dloads(D3read& r) {
  for (D3end (*section)(D3read&) : {curves, nodalloads, pressures, motions})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

}  // namespace hx
