// A block part of n x n x n nodes from "endpart" to its node pages and
// brick records, against writing the same nodes and bricks straight to a
// file in the same process. The time from "endpart" is that of a run that
// builds the part less that of a run that drops it at "abort"; every run is
// a process of its own, so that its peak memory (getrusage) is its own.
//
//   bench_blockmesh_bench [n ...]      (default 50 100 150)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/endrun.h"
#include "core/nodescratch.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "part/meshcounts.h"

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor seconds of this process (user and system), which other work on
// a busy machine disturbs less than the wall clock.
using hxbench::cpunow;
using hxbench::tmpdir;

using hxbench::peakkb;

// The nodes of the block in pages of 128 and its bricks in pages of 250,
// written with write(2) to an unlinked file; returns the seconds.
double plainwrite(long n, double& cpu) {
  std::string path = tmpdir() + "/hxbench.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return -1;
  ::unlink(path.c_str());
  const double t0 = now(), c0 = cpunow();
  std::vector<std::int64_t> page(1 + 4 * 128);
  long inpage = 0;
  for (long k = 0; k < n; ++k)
    for (long j = 0; j < n; ++j)
      for (long i = 0; i < n; ++i) {
        const double c[3] = {double(i), double(j), double(k)};
        for (int d = 0; d < 3; ++d) {
          std::int64_t w;
          __builtin_memcpy(&w, &c[d], 8);
          page[static_cast<std::size_t>(1 + 4 * inpage + d)] = w;
        }
        page[static_cast<std::size_t>(1 + 4 * inpage + 3)] = 0;
        if (++inpage == 128) {
          page[0] = 128;
          if (::write(fd, page.data(), page.size() * 8) < 0) return -1;
          inpage = 0;
        }
      }
  if (inpage > 0 && ::write(fd, page.data(), page.size() * 8) < 0) return -1;
  std::vector<std::int64_t> bricks(10 * 250);
  long inb = 0;
  auto node = [n](long i, long j, long k) { return 1 + i + n * (j + n * k); };
  for (long k = 0; k + 1 < n; ++k)
    for (long j = 0; j + 1 < n; ++j)
      for (long i = 0; i + 1 < n; ++i) {
        std::int64_t* r = bricks.data() + 10 * inb;
        r[0] = node(i, j, k), r[1] = node(i + 1, j, k), r[2] = node(i + 1, j + 1, k);
        r[3] = node(i, j + 1, k), r[4] = node(i, j, k + 1), r[5] = node(i + 1, j, k + 1);
        r[6] = node(i + 1, j + 1, k + 1), r[7] = node(i, j + 1, k + 1), r[8] = 1, r[9] = 0;
        if (++inb == 250) {
          if (::write(fd, bricks.data(), bricks.size() * 8) < 0) return -1;
          inb = 0;
        }
      }
  if (inb > 0 && ::write(fd, bricks.data(), static_cast<std::size_t>(10 * inb) * 8) < 0) return -1;
  const double t = now() - t0;
  cpu = cpunow() - c0;
  ::close(fd);
  return t;
}

struct Figures {
  double run = 0.0;    // seconds of the control phase
  double plain = 0.0;  // seconds of the plain write
  double runcpu = 0.0, plaincpu = 0.0;  // the same in processor seconds
  long base = 0;       // peak kB after start-up
  long peak = 0;       // peak kB at the end
  long nodes = 0, bricks = 0;
};

// One run of a block part of n^3 nodes in this process: built at "endpart"
// or dropped at "abort" (the part start alone), then the plain write.
int child(long n, bool build, int fd) {
  const std::string m = std::to_string(n);
  const hxbench::Rundir run("blockmesh",
                            "block 1 " + m + "; 1 " + m + "; 1 " + m + "; 0 1 0 1 0 1\n" +
                                (build ? "endpart" : "abort") + "\nmerge\n",
                            {"len=40"});
  if (!run.ok()) return 2;
  Figures r;
  if (const int st = hxbench::timedcontrolrun(r.run, r.runcpu, r.base); st != -1) {
    std::fprintf(stderr, "the run ended with status %d\n", st);
    return 3;
  }
  r.peak = peakkb();
  r.nodes = hx::mesh.nnode;
  r.bricks = hx::mesh.nbrick8;
  r.plain = plainwrite(n, r.plaincpu);
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

// A run in a child process of its own, so that the peak memory belongs to
// that run alone.
bool forked(long n, bool build, Figures& r) {
  return hxbench::forked(r, [&](int fd) { return child(n, build, fd); });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (long n : sizes) {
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
      tp = std::min({tp, a.plain, b.plain});
      cp = std::min({cp, a.plaincpu, b.plaincpu});
    }
    hxbench::check(built.nodes == n * n * n && built.bricks == (n - 1) * (n - 1) * (n - 1),
                   "%ld^3: %ld nodes and %ld bricks built, not %ld and %ld", n, built.nodes, built.bricks,
                   n * n * n, (n - 1) * (n - 1) * (n - 1));
    hxbench::check(dropped.nodes == 0 && dropped.bricks == 0, "%ld^3: the dropped part left %ld nodes", n,
                   dropped.nodes);
    const double data = (32.0 * double(built.nodes) + 80.0 * double(built.bricks)) / 1024.0;
    const long mem = built.peak - built.base;
    std::printf("%4ld^3  %8ld nodes %8ld bricks  endpart %6.3f s (%6.3f)  whole part %6.3f s (%6.3f)"
                "  plain write %6.3f s (%6.3f)  ratio %4.2f (%4.2f)"
                "  peak %7ld kB over start-up, data %7.0f kB, ratio %4.2f\n",
                n, built.nodes, built.bricks, tb - td, cb - cd, tb, cb, tp, cp, (tb - td) / tp,
                (cb - cd) / cp, mem, data, double(mem) / data);
  }
  return hxbench::answerstatus();
}
