// The boundary model of the MPACTA geometry file (its model faces, edges
// and vertices) of the exterior polygons of a merged slab of n x n x 1
// bricks, n = 100, 200 and 400: the time a polygon, and that time against
// P log P at the three sizes (P the polygons), which a neighbour search
// through the node incidence keeps flat (best of three each).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/settings.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/cosim/cosimmesh.h"
#include "output/mpact/mpatopo.h"
#include "output/outfiles.h"
#include "output/writers.h"
#include "tests/support/meshfixture.h"

int main() {
  using namespace hx;
  hookinit();
  const std::string name = hxbench::deckdir() + "/hx_bench_mpacta.geo";
  double first = 0.0;
  for (int n : {100, 200, 400}) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, 1, {0, 0, 0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-6);
    parmset(parm::outcode, Outcode::mpacta);
    mrgpicgather();
    const Cosimmesh cm(mrgview());
    const std::vector<Mpapoly> polys = mpapolys(cm);
    Mpacounts c;
    const double t = hxbench::seconds([&] {
      Outfile geo;
      geo.open(name, Outsaid::quiet);
      c = mpatopo(cm, polys, geo);
      geo.close();
    });
    const auto p = static_cast<double>(polys.size());
    // A slab has six model faces, twelve edges and eight vertices.
    hxbench::check(c.faces == 6 && c.edges == 12 && c.vertices == 8, "slab %d: %lld faces, %lld edges, %lld vertices", n,
                   static_cast<long long>(c.faces), static_cast<long long>(c.edges), static_cast<long long>(c.vertices));
    const double perplogp = t / (p * std::log2(p));
    if (first == 0.0) first = perplogp;
    std::printf("slab %d x %d x 1: %.0f polygons, model %.3f s, %.1f ns a polygon, %.2f of the smallest slab's time"
                " against P log P\n",
                n, n, p, t, 1e9 * t / p, perplogp / first);
  }
  std::remove(name.c_str());
  return hxbench::answerstatus();
}
