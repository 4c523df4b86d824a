// The lattice generator on the plane z = 0 inside a circle of 2,000 points:
// a quadrilateral lattice of edge L grown from the centre (domegen, with
// its faces, boundary order and "dome.hx"), and the transfer to the
// lattice part (the counts, coordinates, beams and face tables), against a
// plain C++ loop in the same run that makes the same nodes: each lattice
// line (a row and a column of the grid) cut with every segment of the
// polyline, the grid points between its crossings taken. Both must give the
// same interior nodes and boundary crossings; the time per node shows
// whether the generator grows linearly. Printed beside: the growth alone
// (quadlat) and the writing of "dome.hx" (latcurves, latblocks), both
// inside domegen's figure.
//
//   bench_latgen_bench [nodes ...]      (default 100000 400000)
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/hxrun.h"
#include "partphase/build/latgen.h"

namespace {

using hx::hxint;
using hx::Vec3;

constexpr int polypoints = 2000;

// The closed circle of radius 1 about the origin.
std::vector<Vec3> circle() {
  std::vector<Vec3> b;
  for (int k = 0; k <= polypoints; ++k) {
    const double t = 2.0 * std::numbers::pi * (k % polypoints) / polypoints;
    b.push_back(Vec3{std::cos(t), std::sin(t), 0.0});
  }
  return b;
}

struct Tally {
  hxint interior = 0, crossings = 0;
};

// The plain loop: the crossings of the grid line at offset c (x = c for
// a column, y = c for a row) with the polyline, sorted along the line, the
// grid points between a pair of crossings inside; each crossing counted.
Tally plainlattice(const std::vector<Vec3>& b, double L, hxint half, std::vector<double>& xs) {
  Tally t;
  std::vector<double> cut;
  for (int axis = 0; axis < 2; ++axis)
    for (hxint line = -half; line <= half; ++line) {
      const double c = static_cast<double>(line) * L;
      cut.clear();
      for (std::size_t s = 0; s + 1 < b.size(); ++s) {
        const double a0 = axis == 0 ? b[s].y : b[s].x, a1 = axis == 0 ? b[s + 1].y : b[s + 1].x;
        if ((a0 < c) == (a1 < c)) continue;
        const double u0 = axis == 0 ? b[s].x : b[s].y, u1 = axis == 0 ? b[s + 1].x : b[s + 1].y;
        cut.push_back(u0 + (u1 - u0) * (c - a0) / (a1 - a0));
      }
      std::sort(cut.begin(), cut.end());
      t.crossings += static_cast<hxint>(cut.size());
      if (axis == 1) continue;  // the rows give the interior nodes once
      for (std::size_t k = 0; k + 1 < cut.size(); k += 2)
        for (hxint i = static_cast<hxint>(std::ceil(cut[k] / L)); static_cast<double>(i) * L < cut[k + 1]; ++i) {
          xs.push_back(static_cast<double>(i) * L);
          ++t.interior;
        }
    }
  return t;
}

Tally tally(const hx::Lattice& lat) {
  Tally t;
  for (const hx::Latnode& n : lat.nodes) {
    if (n.status == 1) ++t.interior;
    else t.crossings += (n.hascol ? 1 : 0) + (n.hasrow ? 1 : 0);
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<double> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atof(argv[a]));
  if (sizes.empty()) sizes = {1e5, 4e5};
  // The surface, defined by a run of the control phase that stops at "merge".
  const hxbench::Rundir run("latgen", "sd 1 plan 0 0 0 0 0 1\nmerge\n");
  if (!run.ok()) return 2;
  if (const int st = hxbench::controlrun(); st != -1) {
    std::fprintf(stderr, "the run ended with status %d\n", st);
    return 3;
  }
  const std::vector<Vec3> b = circle();
  std::printf("Quadrilateral lattice on a plane inside a circle of %d points; best of three, seconds.\n",
              polypoints);
  std::printf("%10s %10s %10s %10s %10s %10s %10s %8s %12s\n", "nodes", "edge L", "domegen", "growth", "dome.hx",
              "transfer", "plain", "ratio", "us per node");
  for (const double want : sizes) {
    const double L = std::sqrt(std::numbers::pi / want);
    hx::LatticeParams p;
    p.type = 2;
    p.surface = 1;
    p.boundary = b;
    p.angle = std::numbers::pi / 2.0;
    p.centre = Vec3{0.0, 0.0, 0.0};
    p.normal = Vec3{1.0, 0.0, 0.0};
    p.edge = L;
    bool built = true;
    double gen = 0.0, grow = 0.0, file = 0.0, transfer = 0.0;
    hx::Latcounts counts;
    {
      hxbench::Quiet quiet;
      gen = hxbench::seconds([&] { built = hx::domegen(p) && built; });
      // The growth alone, and the writers of "dome.hx" again on the last
      // lattice: their shares.
      grow = hxbench::seconds([&] {
        hx::Lattice lat;
        if (!hx::quadlat(p, lat)) std::abort();
      });
      file = hxbench::seconds([&] {
        std::string t = hx::latcurves(hx::lattice());
        t += hx::latblocks(hx::lattice());
        if (t.empty()) std::abort();
      });
      transfer = hxbench::once([&] {
        hx::Lattice& lat = hx::lattice();
        counts = hx::latcounts(lat);
        const auto xyz = hx::latcoords(lat);
        const auto beams = hx::latbeams(lat);
        const auto faces = hx::latfacelists(lat);
        if (xyz.size() != static_cast<std::size_t>(counts.points) + 1 ||
            beams.size() != static_cast<std::size_t>(counts.beams))
          std::abort();
        (void)faces;
      });
    }
    const Tally got = tally(hx::lattice());
    Tally plain;
    std::vector<double> xs;
    const hxint half = static_cast<hxint>(1.0 / L) + 1;
    const double base = hxbench::seconds([&] {
      xs.clear();
      plain = plainlattice(b, L, half, xs);
    });
    hxbench::check(built, "the lattice of %.0f nodes was not built", want);
    hxbench::check(got.interior == plain.interior, "%lld interior nodes, the plain loop %lld",
                   static_cast<long long>(got.interior), static_cast<long long>(plain.interior));
    hxbench::check(got.crossings == plain.crossings, "%lld crossings, the plain loop %lld",
                   static_cast<long long>(got.crossings), static_cast<long long>(plain.crossings));
    hxbench::check(counts.points == got.interior + got.crossings, "%lld points handed over for %lld nodes",
                   static_cast<long long>(counts.points), static_cast<long long>(got.interior + got.crossings));
    const double total = gen + transfer;
    std::printf("%10lld %10.6f %10.3f %10.3f %10.3f %10.3f %10.4f %8.1f %12.3f\n", static_cast<long long>(got.interior),
                L, gen, grow, file, transfer, base, total / base, 1e6 * total / static_cast<double>(std::max<hxint>(got.interior, 1)));
  }
  ::unlink("dome.hx");
  return hxbench::answerstatus();
}
