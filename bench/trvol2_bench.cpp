// A quadratic 1-2 transition of 20-node bricks refined along the face's
// second direction under a fine face of n x n elements, built through
// "endpart", against a plain loop that writes the same node pages, brick
// records and transition records (units 87 to 89) with nothing computed,
// the floor of the bytes. The time of the transition part is that of a run
// that builds both parts less that of a run that drops the second at
// "abort"; every run is a process of its own, so that its peak memory
// (getrusage) is its own.
//
//   bench_trvol2_bench [n ...]      (n a multiple of 4; default 25 50 100
//                                    rounded up: 28 52 100)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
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
#include "core/units.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
using hxbench::cpunow;
using hxbench::peakkb;
using hxbench::tmpdir;

struct Figures {
  double run = 0.0, runcpu = 0.0;      // the control phase
  double plain = 0.0, plaincpu = 0.0;  // the plain write
  long base = 0, peak = 0;             // peak kB after start-up and at the end
  long nodes = 0, bricks = 0;
  long recs[3] = {};                   // records on units 87, 88, 89
};

// Writes records of `words` words, count of them, in pages of `per`, each
// word a running value, to fd.
bool records(int fd, long count, long words, long per) {
  std::vector<std::int64_t> page(static_cast<std::size_t>(words * per));
  long in = 0;
  for (long r = 0; r < count; ++r) {
    for (long w = 0; w < words; ++w) page[static_cast<std::size_t>(in * words + w)] = r + w;
    if (++in == per) {
      if (::write(fd, page.data(), page.size() * 8) < 0) return false;
      in = 0;
    }
  }
  return in == 0 || ::write(fd, page.data(), static_cast<std::size_t>(in * words) * 8) >= 0;
}

// The floor: the nodes made in pages of 128 records of 4 words, the bricks
// of 29 words in pages of 250, and the transition records of 95, 44 and 13
// words with their length words in pages of 250 (a buffered sequential
// file).
double plainwrite(const Figures& f, long firstnodes, long firstbricks, double& cpu) {
  std::string path = tmpdir() + "/hxbench.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return -1;
  ::unlink(path.c_str());
  const double t0 = now(), c0 = cpunow();
  const bool ok = records(fd, f.nodes - firstnodes, 4, 128) && records(fd, f.bricks - firstbricks, 29, 250) &&
                  records(fd, f.recs[0], 95 + 1, 250) && records(fd, f.recs[1], 44 + 1, 250) &&
                  records(fd, f.recs[2], 13 + 1, 250);
  const double t = now() - t0;
  cpu = cpunow() - c0;
  ::close(fd);
  return ok ? t : -1;
}

// The master part of n x n / 2 x 1 quadratic elements, then the part of n
// x n x 1 on its top, one element layer thick, which the transition takes
// whole: built, or dropped at "abort".
std::string commands(long n, bool build) {
  const std::string a = std::to_string(n + 1), h = std::to_string(n / 2 + 1), s = std::to_string(n);
  return "lsdyna keyword\nquadrati\nblock 1 " + a + ";1 " + h + ";1 2;0 " + s + ";0 " + s + ";0 1;\nbb 1 1 2 2 2 2 3;\nendpart\n" +
         "block 1 " + a + ";1 " + a + ";1 2;0 " + s + ";0 " + s + ";1 2;\ntrbb 1 1 1 2 2 1 3;\n" +
         (build ? "endpart" : "abort") + "\nmerge\n";
}

int child(long n, bool build, int fd) {
  const hxbench::Rundir run("trvol2", commands(n, build), {"len=40"});
  if (!run.ok()) return 2;
  Figures r;
  {
    hxbench::Quiet quiet;
    try {
      hx::runstart();
      r.base = peakkb();
      const double t0 = now(), c0 = cpunow();
      hx::controlphase(hx::runstate.cmdword);
      r.run = now() - t0;
      r.runcpu = cpunow() - c0;
    } catch (const hx::RunEnd& e) {
      quiet.end();
      std::fprintf(stderr, "the run ended with status %d\n", e.status);
      return 3;
    }
    (void)hx::unitflush(hx::termout);
  }
  r.peak = peakkb();
  r.nodes = hx::mesh.nnode;
  r.bricks = hx::mesh.nbrick20;
  for (int u = 0; u < 3; ++u) r.recs[u] = hx::genstate.trcount[u];
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

bool forked(long n, bool build, Figures& r) {
  return hxbench::forked(r, [&](int fd) { return child(n, build, fd); });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {28, 52, 100};
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (long n : sizes) {
    if (n < 4 || n % 4 != 0) {
      std::fprintf(stderr, "size %ld is no multiple of 4\n", n);
      return 1;
    }
    Figures built, dropped;
    double tb = 1e300, td = 1e300, tp = 1e300, cb = 1e300, cd = 1e300, cp = 1e300;
    for (int rep = 0; rep < 3; ++rep) {
      Figures a, b;
      if (!forked(n, true, a) || !forked(n, false, b)) {
        std::fprintf(stderr, "size %ld failed\n", n);
        return 1;
      }
      if (a.run < tb) tb = a.run, built = a;
      if (b.run < td) td = b.run, dropped = b;
      cb = std::min(cb, a.runcpu);
      cd = std::min(cd, b.runcpu);
    }
    // The floor of the bytes the built run wrote beyond the dropped one's.
    for (int rep = 0; rep < 3; ++rep) {
      double c = 0.0;
      const double t = plainwrite(built, dropped.nodes, dropped.bricks, c);
      if (t < 0) {
        std::fprintf(stderr, "size %ld: the plain write failed\n", n);
        return 1;
      }
      tp = std::min(tp, t);
      cp = std::min(cp, c);
    }
    // n / 4 units of 6 bricks a slab, n slabs; every node of the part is
    // the transition's, made by it with its record (the output step adds
    // those of the faces).
    const long bricks = 6 * (n / 4) * n;
    const long trnodes = built.nodes - dropped.nodes;
    hxbench::check(built.recs[0] == bricks, "%ld: %ld transition bricks, not %ld", n, built.recs[0], bricks);
    hxbench::check(built.bricks - dropped.bricks == bricks, "%ld: %ld bricks, not %ld", n,
                   built.bricks - dropped.bricks, bricks);
    hxbench::check(built.recs[2] >= trnodes, "%ld: %ld node records, fewer than %ld nodes", n, built.recs[2], trnodes);
    const long mem = built.peak - dropped.peak;
    std::printf("%4ld^2  %8ld nodes %8ld bricks  endpart %6.3f s (%6.3f)  plain write %6.3f s (%6.3f)"
                "  ratio %4.2f (%4.2f)  peak %7ld kB over the dropped run, %5.1f bytes a node\n",
                n, trnodes, built.recs[0], tb - td, cb - cd, tp, cp, (tb - td) / tp, (cb - cd) / cp, mem,
                1024.0 * double(mem) / double(trnodes));
  }
  return hxbench::answerstatus();
}
