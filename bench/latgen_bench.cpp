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
// That loop leaves out most of what the generator does: it projects no
// point onto the surface (the generator places every node where its row
// and column planes meet the surface and takes the surface normal there),
// stores no crossing point, makes no edge, sorts no edge about its node,
// walks no face, orders no boundary point along the curve, writes no text
// and hands nothing over. A second plain baseline ("full") does that work
// in a plain way as well: each node's point put on the plane and its
// normal taken, the crossings stored with their place along the curve, the
// row and column edges of each run and the beams, the four-sided cells as
// faces, the boundary points sorted along the curve, and the same
// "dome.hx" text (a curve a line per edge, a block per face) written to a
// file with stdio. Both ratios are printed.
//
//   bench_latgen_bench [nodes ...]      (default 100000 400000)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The plain loop doing the generator's work: the counts it made.
struct Fulltally {
  hxint nodes = 0, edges = 0, faces = 0, bfaces = 0, bytes = 0;
};

void putfixed(std::string& out, Vec3 p) {
  char buf[1024];
  char* e = buf;
  for (const double v : {p.x, p.y, p.z}) {
    if (e != buf) *e++ = ' ';
    e = std::to_chars(e, e + 320, v, std::chars_format::fixed, 6).ptr;
  }
  out.append(buf, e);
}

Fulltally plainfull(const std::vector<Vec3>& b, double L, hxint half) {
  Fulltally t;
  const hxint w = 2 * half + 1;
  const Vec3 p0{0.0, 0.0, 0.0}, nz{0.0, 0.0, 1.0};
  // The points and normals by id, the interior ids by cell.
  std::vector<Vec3> xyz, nrm;
  std::vector<std::int32_t> cell(static_cast<std::size_t>(w * w), -1);
  struct Bpoint {
    double along;
    hxint id;
  };
  std::vector<Bpoint> border;
  std::vector<std::array<hxint, 2>> beams;
  std::vector<double> cut, along;
  const auto addpoint = [&](Vec3 q) {
    // The point put on the plane, the plane's normal taken there.
    const double d = (q.x - p0.x) * nz.x + (q.y - p0.y) * nz.y + (q.z - p0.z) * nz.z;
    xyz.push_back(Vec3{q.x - d * nz.x, q.y - d * nz.y, q.z - d * nz.z});
    nrm.push_back(nz);
    return static_cast<hxint>(xyz.size()) - 1;
  };
  for (int axis = 0; axis < 2; ++axis)
    for (hxint line = -half; line <= half; ++line) {
      const double c = static_cast<double>(line) * L;
      cut.clear();
      along.clear();
      for (std::size_t s = 0; s + 1 < b.size(); ++s) {
        const double a0 = axis == 0 ? b[s].y : b[s].x, a1 = axis == 0 ? b[s + 1].y : b[s + 1].x;
        if ((a0 < c) == (a1 < c)) continue;
        const double u0 = axis == 0 ? b[s].x : b[s].y, u1 = axis == 0 ? b[s + 1].x : b[s + 1].y;
        const double f = (c - a0) / (a1 - a0);
        cut.push_back(u0 + (u1 - u0) * f);
        along.push_back(static_cast<double>(s) + f);
      }
      std::vector<std::size_t> order(cut.size());
      for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
      std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return cut[x] < cut[y]; });
      const auto at = [&](double u) { return axis == 0 ? Vec3{u, c, 0.0} : Vec3{c, u, 0.0}; };
      for (std::size_t k = 0; k + 1 < order.size(); k += 2) {
        const double lo = cut[order[k]], hi = cut[order[k + 1]];
        const hxint first = static_cast<hxint>(std::ceil(lo / L));
        hxint prev = addpoint(at(lo));
        border.push_back({along[order[k]], prev});
        // A run without grid points: two crossings and no edge.
        if (!(static_cast<double>(first) * L < hi)) {
          border.push_back({along[order[k + 1]], addpoint(at(hi))});
          continue;
        }
        for (hxint i = first; static_cast<double>(i) * L < hi; ++i) {
          const std::size_t ci = axis == 0 ? static_cast<std::size_t>((line + half) * w + (i + half))
                                           : static_cast<std::size_t>((i + half) * w + (line + half));
          if (cell[ci] < 0) cell[ci] = static_cast<std::int32_t>(addpoint(at(static_cast<double>(i) * L)));
          beams.push_back({prev, cell[ci]});
          prev = cell[ci];
        }
        const hxint last = addpoint(at(hi));
        border.push_back({along[order[k + 1]], last});
        beams.push_back({prev, last});
      }
    }
  // The boundary order and its faces, pairs of neighbours along the curve.
  std::sort(border.begin(), border.end(), [](const Bpoint& x, const Bpoint& y) { return x.along < y.along; });
  hxint bfaces = 0;
  for (std::size_t k = 0; k < border.size(); ++k) bfaces += border[k].id != border[(k + 1) % border.size()].id ? 1 : 0;
  // The text: a curve an edge, a block a four-sided cell.
  std::string text;
  text.reserve(beams.size() * 128);
  char num[24];
  hxint k = 0;
  for (const auto& e : beams) {
    text += "curd ";
    text.append(num, std::to_chars(num, num + sizeof num, ++k).ptr);
    text += " lp3 ";
    putfixed(text, xyz[static_cast<std::size_t>(e[0])]);
    text += ' ';
    putfixed(text, xyz[static_cast<std::size_t>(e[1])]);
    text += " ;;;\n";
  }
  static const char* const pa[4] = {"pa 1 1 1 xyz ", "pa 2 1 1 xyz ", "pa 2 2 1 xyz ", "pa 1 2 1 xyz "};
  for (hxint r = 0; r + 1 < w; ++r)
    for (hxint q = 0; q + 1 < w; ++q) {
      const std::int32_t cs[4] = {cell[static_cast<std::size_t>(r * w + q)], cell[static_cast<std::size_t>(r * w + q + 1)],
                                  cell[static_cast<std::size_t>((r + 1) * w + q + 1)],
                                  cell[static_cast<std::size_t>((r + 1) * w + q)]};
      if (cs[0] < 0 || cs[1] < 0 || cs[2] < 0 || cs[3] < 0) continue;
      text += "block 1 2;1 2;-1;0 0 0 0 0\n";
      for (int j = 0; j < 4; ++j) {
        text += pa[j];
        putfixed(text, xyz[static_cast<std::size_t>(cs[j])]);
        text += '\n';
      }
      text += "endpart\n";
      ++t.faces;
    }
  std::FILE* f = std::fopen("plain.hx", "w");
  if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) std::abort();
  t.nodes = static_cast<hxint>(xyz.size());
  t.edges = static_cast<hxint>(beams.size());
  t.bfaces = bfaces;
  t.bytes = static_cast<hxint>(text.size());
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
  // The surface, defined by a run of the control phase that stops at "merge",
  // in a work space that holds a lattice of a million nodes.
  const hxbench::Rundir run("latgen", "sd 1 plan 0 0 0 0 0 1\nmerge\n", {"len=1000"});
  if (!run.ok()) return 2;
  if (const int st = hxbench::controlrun(); st != -1) {
    std::fprintf(stderr, "the run ended with status %d\n", st);
    return 3;
  }
  const std::vector<Vec3> b = circle();
  std::printf("Quadrilateral lattice on a plane inside a circle of %d points; best of three, seconds.\n",
              polypoints);
  std::printf("%10s %10s %10s %10s %10s %10s %10s %8s %10s %8s %12s\n", "nodes", "edge L", "domegen", "growth",
              "dome.hx", "transfer", "plain", "ratio", "full", "ratio", "us per node");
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
      // latblocks marks the faces it wrote: each run starts unmarked.
      file = hxbench::bestprepared(
          [] {
            for (hx::Latedge& e : hx::lattice().edges) e.written = {false, false};
          },
          [] {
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
    Fulltally full;
    const double fullbase = hxbench::seconds([&] { full = plainfull(b, L, half); });
    ::unlink("plain.hx");
    hxbench::check(built, "the lattice of %.0f nodes was not built", want);
    // The full loop makes the lattice's points, beams and inner faces (a
    // node on two lines is one point, a crossing one point a line).
    hxbench::check(full.nodes == counts.points && full.edges == counts.beams && full.faces == counts.faces,
                   "the full loop made %lld points, %lld beams, %lld faces; the lattice %lld, %lld, %lld",
                   static_cast<long long>(full.nodes), static_cast<long long>(full.edges),
                   static_cast<long long>(full.faces), static_cast<long long>(counts.points),
                   static_cast<long long>(counts.beams), static_cast<long long>(counts.faces));
    hxbench::check(got.interior == plain.interior, "%lld interior nodes, the plain loop %lld",
                   static_cast<long long>(got.interior), static_cast<long long>(plain.interior));
    hxbench::check(got.crossings == plain.crossings, "%lld crossings, the plain loop %lld",
                   static_cast<long long>(got.crossings), static_cast<long long>(plain.crossings));
    hxbench::check(counts.points == got.interior + got.crossings, "%lld points handed over for %lld nodes",
                   static_cast<long long>(counts.points), static_cast<long long>(got.interior + got.crossings));
    const double total = gen + transfer;
    std::printf("%10lld %10.6f %10.3f %10.3f %10.3f %10.3f %10.4f %8.1f %10.4f %8.1f %12.3f\n",
                static_cast<long long>(got.interior), L, gen, grow, file, transfer, base, total / base, fullbase,
                total / fullbase, 1e6 * total / static_cast<double>(std::max<hxint>(got.interior, 1)));
  }
  ::unlink("dome.hx");
  return hxbench::answerstatus();
}
