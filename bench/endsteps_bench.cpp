// The end-of-part steps on a block part of n x n x n nodes: the time that
// a constraint ("b") on a face, node, face and element sets of the whole
// block and its outer faces, a pressure and a force on a face and point
// masses on an edge and beams along the i lines of a face ("ibm") add to
// "endpart" (a run of the block with them less a run of the block alone),
// against a plain loop that appends the same face, nodal-condition, beam
// and point-mass records with the same scratch writers and fills
// std::vector sets of the same members. Every run is a process of its own.
// The plain loop is timed in a process of its own that runs nothing before
// it, so that it faults in its memory as the part does (timed after the
// part in the same process it reuses the heap that the part's own vectors
// left behind: that figure is printed too).
//
// What is timed: the processor seconds of every thread of the process over
// the control phase (the block and its commands read, "endpart" built, the
// part closed, up to the word "merge"), less the two stretches of the build
// that make the block's node positions (the generation stages) and its
// elements, which a watcher of the build marks (setmeshwatch). Those two
// take most of a build and swing by more than the steps take on a shared
// machine (the first touch of fresh memory, the work threads), while no
// command of the benchmark changes the work they do (the constraint pass
// brings in pages of the constraint words that the elements' making would
// otherwise fault in itself: that share stays in the clock); what the
// commands add to them is printed beside (its median should be about zero),
// and so is the figure of the whole control phase. Everything the commands cost outside
// those stretches is in the clock: their reading, the constraint pass, the
// face loop, the finishing steps, the node sets at the part's close, the
// scratch records and the fresh memory of the sets.
//
// Every process takes the heap settings of hx's own start (freed blocks
// kept for the next tables, keepfreedblocks): the runs as the program runs,
// the plain loop under the same allocator as the part it is set against.
//
// The added time is a difference of two runs, so the runs are taken in
// rounds: each round runs the block with the commands, the block alone and
// the plain loop next to one another, their order turning from round to
// round. Printed are the best of each over the rounds (the runs least
// disturbed by other work) and the medians of the rounds' own differences
// and ratios with their quartiles (how far one round can be trusted).
//
//   bench_endsteps_bench [-r rounds] [n ...]
//     (default 50 100 150, in 45, 25 and 15 rounds: more where a round is short)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/endrun.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "partphase/sets/namedsets.h"

namespace {

using hxbench::cpunow;

const char* commands =
    "b 1 1 1 1 2 2 dx 1 ;\n"
    "nset 1 1 1 2 2 2 or all\n"
    "fset 1 1 1 1 2 2 or skin\nfset 2 1 1 2 2 2 or skin\nfset 1 1 1 2 1 2 or skin\n"
    "fset 1 2 1 2 2 2 or skin\nfset 1 1 1 2 2 1 or skin\nfset 1 1 2 2 2 2 or skin\n"
    "eset 1 1 1 2 2 2 or all\n"
    "pr 1 1 2 2 2 2 1 5.0\n"
    "fc 1 1 2 2 2 2 1 1.0 0 0 1\n"
    "pm 1 1 1 2 1 1 1.0 ;\n";
// The beams: one line along i for each j of the face k = 1.
const char* beamcmd = "ibm 1 1 1 2 2 1 %ld 1 1 none 1\n";

struct Figures {
  double run = 0.0;    // processor seconds of the control phase
  double mesh = 0.0;   // of it, the making of the nodes and elements
  double plain = 0.0;  // processor seconds of the plain loop
  long nodes = 0, faces = 0, conds = 0, masses = 0, beams = 0;
  long nset = 0, fset = 0, eset = 0;
};

// The records and sets of the commands for an n^3 block, appended and
// filled by a plain loop; returns the processor seconds.
double plainloop(long n) {
  const double c0 = cpunow();
  auto node = [n](long i, long j, long k) { return 1 + k + n * (j + n * i); };
  // The pressure faces of the top and the forces of its nodes.
  for (long i = 0; i + 1 < n; ++i)
    for (long j = 0; j + 1 < n; ++j) {
      const hx::hxint rec[17] = {node(i, j, n - 1), node(i + 1, j, n - 1), node(i + 1, j + 1, n - 1),
                                 node(i, j + 1, n - 1), -1, 1, std::bit_cast<hx::hxint>(5.0),
                                 0, 0, 0, 0, 0, 0, 0, 0, i + 1, 6};
      hx::scrfc4put(rec);
    }
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j) {
      const hx::hxint rec[10] = {node(i, j, n - 1), 1, 0, 0, std::bit_cast<hx::hxint>(1.0),
                                 std::bit_cast<hx::hxint>(1.0), 0, 0, 0, 0};
      hx::scrncput(rec);
    }
  for (long j = 0; j < n; ++j)
    for (long i = 0; i + 1 < n; ++i) {
      hx::hxint rec[27] = {node(i, j, 0), node(i + 1, j, 0), 0, 1};
      for (int w = 4; w < 27; ++w) rec[w] = std::bit_cast<hx::hxint>(-3.16e18);
      const hx::hxint grp[3] = {0, 0, 0};
      hx::scrbm2put(rec, grp);
    }
  std::vector<std::int64_t> masses;
  for (long i = 0; i < n; ++i) {
    masses.push_back(node(i, 0, 0));
    for (int w = 0; w < 7; ++w) masses.push_back(w == 0 ? std::bit_cast<std::int64_t>(1.0) : 0);
  }
  // The sets: every node (with a bitmap against repeats), the outer faces,
  // every brick.
  std::vector<std::uint64_t> bits(static_cast<std::size_t>((n * n * n + 63) / 64), 0);
  std::vector<std::int64_t> nset, fset, eset;
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j)
      for (long i = 0; i < n; ++i) {
        const auto v = static_cast<std::uint64_t>(node(i, j, k) - 1);
        if ((bits[v / 64] >> (v % 64) & 1) != 0) continue;
        bits[v / 64] |= std::uint64_t{1} << (v % 64);
        nset.push_back(static_cast<std::int64_t>(v + 1));
      }
  for (int side = 0; side < 6; ++side)
    for (long a = 0; a + 1 < n; ++a)
      for (long b = 0; b + 1 < n; ++b) {
        const long brick = 1 + a + (n - 1) * b;
        fset.push_back(8 * brick + side + 1);
        for (int q = 0; q < 4; ++q) fset.push_back(node(a, b, q));
      }
  for (long e = 1; e <= (n - 1) * (n - 1) * (n - 1); ++e) eset.push_back(e);
  const double t = cpunow() - c0;
  hxbench::check(nset.size() == static_cast<std::size_t>(n * n * n) && masses.size() == static_cast<std::size_t>(8 * n) &&
                     eset.size() == static_cast<std::size_t>((n - 1) * (n - 1) * (n - 1)),
                 "the plain loop filled %zu nodes", nset.size());
  return t;
}

// The plain loop alone, after the start-up of a run.
int plainchild(long n, int fd) {
  const hxbench::Rundir run("endsteps", "end\n", {"len=40"});
  if (!run.ok()) return 2;
  Figures r;
  {
    hxbench::Quiet quiet;
    hx::runstart();
    r.plain = plainloop(n);
  }
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

// The processor seconds of the stretches the build's watcher marks.
double meshsecs = 0.0, meshfrom = 0.0;
void watch(bool starting) {
  if (starting) meshfrom = cpunow();
  else meshsecs += cpunow() - meshfrom;
}

int child(long n, bool withsteps, int fd) {
  std::string text = "block 1 " + std::to_string(n) + "; 1 " + std::to_string(n) + "; 1 " + std::to_string(n) +
                     "; 0 1 0 1 0 1\n";
  if (withsteps) {
    char beams[80];
    std::snprintf(beams, sizeof beams, beamcmd, n);
    text += std::string(commands) + beams;
  }
  text += "endpart\nmerge\n";
  const hxbench::Rundir run("endsteps", text, {"len=40"});
  if (!run.ok()) return 2;
  Figures r;
  {
    hxbench::Quiet quiet;
    try {
      hx::runstart();
      hx::setmeshwatch(watch);
      const double c0 = cpunow();
      hx::controlphase(hx::runstate.cmdword);
      r.run = cpunow() - c0;
      r.mesh = meshsecs;
    } catch (const hx::RunEnd& e) {
      quiet.end();
      std::fprintf(stderr, "the run ended with status %d\n", e.status);
      return 3;
    }
    (void)hx::unitflush(hx::termout);
  }
  r.nodes = hx::mesh.nnode;
  r.faces = hx::mesh.nface4rec;
  r.conds = hx::mesh.nnodecond;
  r.masses = hx::walen(hx::wa::ptmass116) / 8;
  r.beams = hx::mesh.nbeam2;
  if (withsteps) {
    hx::hxint c = 0;
    hx::nsetcount(hx::nsetlookup("all"), c);
    r.nset = c;
    hx::fsetcount(hx::fsetlookup("skin"), c);
    r.fset = c;
    hx::hxint e[hx::esetkinds];
    hx::esetcount(hx::esetlookup("all"), e);
    r.eset = e[1];
    r.plain = plainloop(n);
  }
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

// A run in a child process of its own, so that the peak memory belongs to
// that run alone.
bool forked(long n, bool withsteps, Figures& r) {
  return hxbench::forked(r, [&](int fd) { return child(n, withsteps, fd); });
}

// The quartiles and median of the figures.
struct Spread {
  double q1, median, q3;
};
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  auto at = [&](double f) {
    const double x = f * static_cast<double>(v.size() - 1);
    const auto a = static_cast<std::size_t>(x);
    const std::size_t b = std::min(a + 1, v.size() - 1);
    return v[a] + (x - static_cast<double>(a)) * (v[b] - v[a]);
  };
  return {at(0.25), at(0.5), at(0.75)};
}

// The best, the quartiles and the median of the figures.
struct Summary {
  double best;
  Spread s;
};
Summary summary(const std::vector<double>& v) { return {*std::min_element(v.begin(), v.end()), spread(v)}; }

}  // namespace

int main(int argc, char** argv) {
  // The heap's settings of hx itself, which every run below inherits.
  hx::keepfreedblocks();
  std::vector<long> sizes;
  long rounds = 0;
  for (int a = 1; a < argc; ++a) {
    if (std::string(argv[a]) == "-r" && a + 1 < argc) rounds = std::max(1L, std::atol(argv[++a]));
    else sizes.push_back(std::atol(argv[a]));
  }
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("Processor seconds, the making of the nodes and elements left out but where said.\n");
  for (long n : sizes) {
    const long nrounds = rounds > 0 ? rounds : n <= 50 ? 45 : n <= 100 ? 25 : 15;
    Figures with, without;
    // Per round: the clocked time with and without the commands, its
    // difference, the plain loop (alone and after the part), the ratio; the
    // whole control phase's difference and ratio; the difference of the
    // stretches left out.
    std::vector<double> tw, to, added, tp, tc, ratio, whole, wholeratio, mesh;
    for (long round = 0; round < nrounds; ++round) {
      Figures a, b, c;
      // The three runs of a round in turn, each first in one round of three.
      bool ok = true;
      for (int s = 0; s < 3 && ok; ++s) {
        switch ((s + round) % 3) {
          case 0: ok = forked(n, true, a); break;
          case 1: ok = forked(n, false, b); break;
          default: ok = hxbench::forked(c, [n](int fd) { return plainchild(n, fd); }); break;
        }
      }
      if (!ok) {
        std::fprintf(stderr, "size %ld failed\n", n);
        return 1;
      }
      with = a;
      without = b;
      tw.push_back(a.run - a.mesh);
      to.push_back(b.run - b.mesh);
      added.push_back(tw.back() - to.back());
      tp.push_back(a.plain);
      tc.push_back(c.plain);
      ratio.push_back(added.back() / c.plain);
      whole.push_back(a.run - b.run);
      wholeratio.push_back(whole.back() / c.plain);
      mesh.push_back(a.mesh - b.mesh);
    }
    const long skin = 6 * (n - 1) * (n - 1);
    hxbench::check(with.nset == n * n * n && with.fset == skin && with.eset == (n - 1) * (n - 1) * (n - 1) &&
                       with.masses == n && with.beams == n * (n - 1),
                   "%ld^3: sets of %ld nodes, %ld faces, %ld bricks, %ld masses and %ld beams", n, with.nset,
                   with.fset, with.eset, with.masses, with.beams);
    hxbench::check(with.faces - without.faces == (n - 1) * (n - 1) && with.conds - without.conds == n * n,
                   "%ld^3: %ld pressure faces and %ld forces", n, with.faces - without.faces,
                   with.conds - without.conds);
    // Both builds make their nodes and elements inside the watched stretches.
    hxbench::check(with.mesh > 0.0 && without.mesh > 0.0, "%ld^3: no stretch of the build was watched", n);
    const Summary w = summary(tw), o = summary(to), p = summary(tc);
    const Spread d = spread(added), r = spread(ratio), after = spread(tp), wd = spread(whole),
                 wr = spread(wholeratio), m = spread(mesh);
    std::printf("%4ld^3  %ld rounds; best: block alone %7.3f s  with the commands %7.3f s  added %7.3f s"
                "  plain loop %7.3f s  ratio %5.2f\n"
                "        medians [quartiles]: added %7.3f s [%.3f %.3f]  plain loop %7.3f s [%.3f %.3f]"
                "  ratio %5.2f [%.2f %.2f]\n"
                "        the whole control phase: added %7.3f s [%.3f %.3f]  ratio %5.2f [%.2f %.2f];"
                "  the making of the nodes and elements: added %7.3f s [%.3f %.3f];"
                "  the plain loop after the part %7.3f s\n",
                n, nrounds, o.best, w.best, w.best - o.best, p.best, (w.best - o.best) / p.best, d.median, d.q1,
                d.q3, p.s.median, p.s.q1, p.s.q3, r.median, r.q1, r.q3, wd.median, wd.q1, wd.q3, wr.median, wr.q1,
                wr.q3, m.median, m.q1, m.q3, after.median);
  }
  return hxbench::answerstatus();
}
