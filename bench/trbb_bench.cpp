// A 1-2 transition under an n x n fine face: a part of (n + 1) x (n + 1) x 3
// nodes on the top of a master part whose face has n / 2 + 1 x n + 1 nodes,
// built through "endpart", against a plain loop that writes the same node
// pages, 8-node bricks and records of units 87 to 89 with nothing computed.
// The time of the second "endpart" is that of a run that builds the part
// less that of a run that drops it at "abort"; each run is a process of its
// own, so that its peak memory is its own. The memory figure is the peak
// over that of the same part built without its transition, per transition
// node.
//
//   bench_trbb_bench [n ...]      (default 52 100 200: n intervals a multiple of 4)
#include <fcntl.h>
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

using hxbench::cpunow;
using hxbench::tmpdir;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using hxbench::peakkb;

enum class Mode { transition, dropped, plainpart };

struct Figures {
  double run = 0.0, runcpu = 0.0;
  double plain = 0.0, plaincpu = 0.0;
  long base = 0, peak = 0;
  long nodes = 0, bricks = 0;
  long rec[3] = {};  // records of units 87, 88, 89
};

// One sequential binary record of w words: a length word, the words and the
// length again, gathered into buf and written to fd a megabyte at a time
// (at the end whatever is left).
bool putrec(int fd, std::vector<std::int64_t>& buf, long w, bool last = false) {
  if (w > 0) {
    buf.push_back(8 * w);
    buf.resize(buf.size() + static_cast<std::size_t>(w), w);
    buf.push_back(8 * w);
  }
  if (!last && buf.size() < (1u << 17)) return true;
  const bool ok = ::write(fd, buf.data(), buf.size() * 8) == static_cast<ssize_t>(buf.size() * 8);
  buf.clear();
  return ok;
}

// The floor: nodes in pages of 128, bricks of 10 words in pages of 250 and
// the records, written with write(2) to an unlinked file.
double plainwrite(long nodes, long bricks, const long rec[3], double& cpu) {
  std::string path = tmpdir() + "/hxbench.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return -1;
  ::unlink(path.c_str());
  const double t0 = now(), c0 = cpunow();
  std::vector<std::int64_t> page(1 + 4 * 128), buf;
  long inpage = 0;
  for (long p = 0; p < nodes; ++p) {
    for (int d = 0; d < 4; ++d) page[static_cast<std::size_t>(1 + 4 * inpage + d)] = p + d;
    if (++inpage == 128) {
      page[0] = 128;
      if (::write(fd, page.data(), page.size() * 8) < 0) return -1;
      inpage = 0;
    }
  }
  if (inpage > 0 && ::write(fd, page.data(), page.size() * 8) < 0) return -1;
  std::vector<std::int64_t> b(10 * 250);
  long inb = 0;
  for (long e = 0; e < bricks; ++e) {
    for (int w = 0; w < 10; ++w) b[static_cast<std::size_t>(10 * inb + w)] = e + w;
    if (++inb == 250) {
      if (::write(fd, b.data(), b.size() * 8) < 0) return -1;
      inb = 0;
    }
  }
  if (inb > 0 && ::write(fd, b.data(), static_cast<std::size_t>(10 * inb) * 8) < 0) return -1;
  const long words[3] = {38, 24, 13};
  for (int u = 0; u < 3; ++u)
    for (long r = 0; r < rec[u]; ++r)
      if (!putrec(fd, buf, words[u])) return -1;
  if (!putrec(fd, buf, 0, true)) return -1;
  const double t = now() - t0;
  cpu = cpunow() - c0;
  ::close(fd);
  return t;
}

std::string commands(long n, Mode mode) {
  const std::string c = std::to_string(n / 2 + 1), f = std::to_string(n + 1);
  std::string s = "lsdyna keyword\nblock 1 " + c + ";1 " + f + ";1 2;0 1;0 1;0 1;\nbb 1 1 2 2 2 2 1;\nendpart\n";
  s += "block 1 " + f + ";1 " + f + ";1 3;0 1;0 1;1 2;\n";
  if (mode != Mode::plainpart) s += "trbb 1 1 1 2 2 1 1;\n";
  s += mode == Mode::dropped ? "abort\nmerge\n" : "endpart\nmerge\n";
  return s;
}

int child(long n, Mode mode, int fd) {
  const hxbench::Rundir run("trbb", commands(n, mode), {"len=40"});
  if (!run.ok()) return 2;
  Figures r;
  if (const int st = hxbench::timedcontrolrun(r.run, r.runcpu, r.base); st != -1) {
    std::fprintf(stderr, "the run ended with status %d\n", st);
    return 3;
  }
  r.peak = peakkb();
  r.nodes = hx::mesh.nnode;
  r.bricks = hx::mesh.nbrick8;
  for (int u = 0; u < 3; ++u) r.rec[u] = hx::genstate.trcount[u];
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

bool forked(long n, Mode mode, Figures& r) {
  return hxbench::forked(r, [&](int fd) { return child(n, mode, fd); });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {52, 100, 200};
  std::printf("Times are the best of three, wall clock and (in brackets) processor seconds.\n");
  for (long n : sizes) {
    if (n < 4 || n % 4 != 0) {
      std::fprintf(stderr, "size %ld is not a multiple of 4\n", n);
      return 1;
    }
    Figures built, dropped, plain;
    double tb = 1e300, td = 1e300, cb = 1e300, cd = 1e300;
    for (int rep = 0; rep < 3; ++rep) {
      Figures a, b, c;
      if (!forked(n, Mode::transition, a) || !forked(n, Mode::dropped, b) || !forked(n, Mode::plainpart, c)) {
        std::fprintf(stderr, "size %ld failed\n", n);
        return 1;
      }
      if (a.run < tb) tb = a.run, built = a;
      if (b.run < td) td = b.run, dropped = b;
      cb = std::min(cb, a.runcpu);
      cd = std::min(cd, b.runcpu);
      if (rep == 0 || c.peak < plain.peak) plain = c;
    }
    // The second part's own output and the transition's records.
    const long nodes = built.nodes - dropped.nodes, bricks = built.bricks - dropped.bricks;
    const long f = n + 1, cells = (n / 4) * n;
    // Two layers of the part's own, the coarse face's nodes and the middle
    // layer; the part's upper layer of bricks and six to each cell.
    const long want = 2 * f * f + (n / 2 + 1) * f + (3 * n / 4) * f;
    hxbench::check(nodes == want && built.rec[0] == 6 * cells && bricks == n * n + 6 * cells,
                   "%ld^2: %ld nodes, %ld bricks, %ld transition bricks; wanted %ld, %ld, %ld", n, nodes, bricks,
                   built.rec[0], want, n * n + 6 * cells, 6 * cells);
    double tp = 1e300, cp = 1e300;
    for (int rep = 0; rep < 3; ++rep) {
      double c = 0.0;
      const double t = plainwrite(nodes, bricks, built.rec, c);
      tp = std::min(tp, t);
      cp = std::min(cp, c);
    }
    // The transition's nodes: its fine, coarse and middle layers.
    const long trnodes = f * f + (n / 2 + 1) * f + (3 * n / 4) * f;
    const long extra = built.peak - plain.peak;
    std::printf("%4ld^2  %7ld nodes %7ld bricks (%6ld transition, %6ld faces, %6ld node records)"
                "  endpart %6.3f s (%6.3f)  plain write %6.3f s (%6.3f)  ratio %4.2f (%4.2f)"
                "  peak over the plain part %6ld kB, %5.1f bytes a transition node (%ld)\n",
                n, nodes, bricks, built.rec[0], built.rec[1], built.rec[2], tb - td, cb - cd, tp, cp,
                (tb - td) / tp, (cb - cd) / cp, extra, 1024.0 * double(extra) / double(trnodes), trnodes);
  }
  return hxbench::answerstatus();
}
