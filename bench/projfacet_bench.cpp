// Projection of 10^6 points onto a facet surface of about 10^6 triangles
// (a Gmsh sphere of radius 1 read from a binary STL file: bench/projfacet
// makes it), side by side with CGAL's AABB tree (closest_point after
// accelerate_distance_queries) on the same triangles and points in the same
// run: points near the sphere (within 1 % of its radius) and far from it
// (at twice the radius). Each time is the best of three runs of every
// point; the distances are compared with CGAL's, and those that differ by
// more than 1e-9 relative are counted. The point counts may be given
// (10^6 each by default).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "bench/aabbtree.h"
#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surftable.h"

namespace {

using namespace hx;
using hxbench::seconds;

using hxbench::K;
using hxbench::Tree;
using hxbench::Tri;

// The triangles of a binary STL file as vertices (three a triangle).
bool readstl(const char* name, std::vector<Vec3>& v) {
  std::ifstream f(name, std::ios::binary);
  char head[80];
  std::uint32_t n = 0;
  if (!f.read(head, 80) || !f.read(reinterpret_cast<char*>(&n), 4)) return false;
  v.reserve(3 * static_cast<std::size_t>(n));
  for (std::uint32_t t = 0; t < n; ++t) {
    char rec[50];
    if (!f.read(rec, 50)) return false;
    for (int c = 0; c < 3; ++c) {
      float p[3];
      std::memcpy(p, rec + 12 + 12 * c, 12);
      v.push_back({p[0], p[1], p[2]});
    }
  }
  return true;
}

struct Points {
  std::vector<Vec3> p;
};

// n points at radius r0 + u (r1 - r0) in random directions.
Points cloud(long n, double r0, double r1, unsigned long long seed) {
  Points c;
  c.p.resize(static_cast<std::size_t>(n));
  unsigned long long s = seed;
  auto next = [&] {
    s ^= s << 13, s ^= s >> 7, s ^= s << 17;
    return static_cast<double>(s % 1000003) / 1000003.0;
  };
  for (auto& q : c.p) {
    Vec3 d;
    do d = {2 * next() - 1, 2 * next() - 1, 2 * next() - 1};
    while (norm2(d) > 1.0 || norm2(d) < 1e-6);
    q = (r0 + next() * (r1 - r0)) * unit(d);
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: bench_projfacet_bench sphere.stl [near points] [far points]\n");
    return 2;
  }
  std::vector<Vec3> verts;
  if (!readstl(argv[1], verts)) {
    std::printf("cannot read %s\n", argv[1]);
    return 2;
  }
  if (!wainit(60'000'000)) return 1;
  // The facet surface as "sd 1 bstl" leaves it: the vertices merged into
  // nodes, the record with its node bucket grid, node-to-facet lists and
  // chains.
  std::vector<hxint> node;
  std::vector<Vec3> nodes;
  double tbuild = 0.0;
  hxint off = 0;
  std::vector<Facet4> facets;
  tbuild = hxbench::once([&] {
    facetmerge(verts, node, nodes);
    for (std::size_t t = 0; t + 2 < verts.size(); t += 3)
      facets.push_back({node[t], node[t + 1], node[t + 2], node[t + 2]});
    facetdropcollapsed(facets);
    if (facetstore(nodes, facets, nullptr, off) != 0) off = -1;
  });
  if (off < 0) return 1;
  srfgrow(1);
  double par[srfparmwords] = {};
  par[3] = 1.0;
  srfsetparms(1, par);
  srfsetword(1, srfword::type, 24);
  srfsetword(1, srfword::offset, off);
  std::printf("facet surface: %zu triangles, %zu nodes, built in %.3f s\n", facets.size(),
              nodes.size(), tbuild);

  std::vector<Tri> tris;
  tris.reserve(facets.size());
  for (const Facet4& f : facets) {
    const Vec3 a = nodes[static_cast<std::size_t>(f[0] - 1)], b = nodes[static_cast<std::size_t>(f[1] - 1)],
               c = nodes[static_cast<std::size_t>(f[2] - 1)];
    tris.emplace_back(K::Point_3(a.x, a.y, a.z), K::Point_3(b.x, b.y, b.z), K::Point_3(c.x, c.y, c.z));
  }
  Tree tree;
  const double tcgalbuild = hxbench::once([&] {
    tree.insert(tris.begin(), tris.end());
    tree.build();
    tree.accelerate_distance_queries();
  });
  std::printf("CGAL AABB tree built in %.3f s\n", tcgalbuild);

  const long nnear = argc > 2 ? std::atol(argv[2]) : 1'000'000, nfar = argc > 3 ? std::atol(argv[3]) : 1'000'000;
  const Srfentry e = srfentryof(1);
  struct Run {
    const char* what;
    Points pts;
  } runs[] = {{"near (0.99 to 1.01 of the radius)", cloud(std::max(nnear, 1L), 0.99, 1.01, 88172645463325252ull)},
              {"far (twice the radius)", cloud(std::max(nfar, 1L), 2.0, 2.0, 2463534242ull)}};
  for (Run& run : runs) {
    const long n = static_cast<long>(run.pts.p.size());
    std::vector<double> dh(static_cast<std::size_t>(n)), dc(static_cast<std::size_t>(n));
    long failed = 0;
    const double th = seconds([&] {
      failed = 0;
      hxint nwarn = 100;
      for (long k = 0; k < n; ++k) {
        const Vec3 q0 = run.pts.p[static_cast<std::size_t>(k)];
        Vec3 q = q0, nrm;
        if (projentry(q, nrm, e, projquiet, nwarn) > 0) ++failed;
        dh[static_cast<std::size_t>(k)] = norm(q - q0);
      }
    });
    const double tc = seconds([&] {
      for (long k = 0; k < n; ++k) {
        const Vec3 q0 = run.pts.p[static_cast<std::size_t>(k)];
        const K::Point_3 c = tree.closest_point(K::Point_3(q0.x, q0.y, q0.z));
        dc[static_cast<std::size_t>(k)] = std::sqrt(CGAL::squared_distance(c, K::Point_3(q0.x, q0.y, q0.z)));
      }
    });
    long differ = 0;
    double worst = 0.0;
    for (long k = 0; k < n; ++k) {
      const double a = dh[static_cast<std::size_t>(k)], b = dc[static_cast<std::size_t>(k)];
      const double rel = std::fabs(a - b) / std::fmax(b, 1e-300);
      if (rel > 1e-9) ++differ;
      worst = std::fmax(worst, rel);
    }
    std::printf("%-36s hx %7.3f s (%.2f us a point)  CGAL %7.3f s (%.2f us)  ratio %.2f\n", run.what,
                th, th * 1e6 / n, tc, tc * 1e6 / n, th / tc);
    std::printf("%-36s distances differing from CGAL's by more than 1e-9 relative: %ld of %ld "
                "(largest %.3g)\n",
                "", differ, n, worst);
    hxbench::check(failed == 0, "%ld points not projected", failed);
  }
  return hxbench::wronganswers() == 0 ? 0 : 1;
}
