// What the transition benchmarks share: a run of a command file that
// builds a transition part, each in a process of its own so that its peak
// memory (getrusage) is its own, against the same run that drops the part
// at "abort", and the floor of the bytes: a plain loop that writes the same
// node pages, brick records and transition records (units 87 to 89) with
// nothing computed. The best of three of each is kept.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/endrun.h"
#include "core/units.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"

namespace hxbench {

// The fine face sizes of a transition benchmark: its arguments, else the
// defaults; empty (after a message) when one is no multiple of 4.
inline std::vector<long> trsizes(int argc, char** argv, std::vector<long> defaults) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = std::move(defaults);
  for (const long n : sizes)
    if (n < 4 || n % 4 != 0) {
      std::fprintf(stderr, "size %ld is no multiple of 4\n", n);
      return {};
    }
  return sizes;
}

inline double trnow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Trfigures {
  double run = 0.0, runcpu = 0.0;      // the control phase
  double plain = 0.0, plaincpu = 0.0;  // the plain write
  long base = 0, peak = 0;             // peak kB after start-up and at the end
  long nodes = 0, bricks = 0;
  long recs[3] = {};                   // records on units 87, 88, 89
};

// Writes records of `words` words, count of them, in pages of `per`, each
// word a running value, to fd.
inline bool trrecords(int fd, long count, long words, long per) {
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

// The words of the records a transition writes and the count of its
// bricks: 8-node bricks of 10 words with element and face records of 38
// and 24, or 20-node (27-node) bricks of 29 with records of 95 and 44.
struct Trlayout {
  long brick = 10, elem = 38, face = 24;
  hx::hxint hx::Meshcounts::*bricks = &hx::Meshcounts::nbrick8;
};
inline constexpr Trlayout trquadratic{29, 95, 44, &hx::Meshcounts::nbrick20};

// The floor: the nodes made in pages of 128 records of 4 words, the bricks
// in pages of 250, and the element, face and node records (13 words) with
// their length words in pages of 250 (a buffered sequential file).
inline double trplainwrite(const Trfigures& f, long firstnodes, long firstbricks, double& cpu,
                           const Trlayout& y = {}) {
  std::string path = tmpdir() + "/hxbench.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return -1;
  ::unlink(path.c_str());
  const double t0 = trnow(), c0 = cpunow();
  const bool ok = trrecords(fd, f.nodes - firstnodes, 4, 128) && trrecords(fd, f.bricks - firstbricks, y.brick, 250) &&
                  trrecords(fd, f.recs[0], y.elem + 1, 250) && trrecords(fd, f.recs[1], y.face + 1, 250) &&
                  trrecords(fd, f.recs[2], 13 + 1, 250);
  const double t = trnow() - t0;
  cpu = cpunow() - c0;
  ::close(fd);
  return ok ? t : -1;
}

// One run of the command file in a directory of its own: its figures, and
// the floor of what it made beyond the first nodes and bricks.
inline int trchild(const char* name, const std::string& commands, long firstnodes, long firstbricks, int fd,
                   const Trlayout& y = {}) {
  const Rundir run(name, commands, {"len=40"});
  if (!run.ok()) return 2;
  Trfigures r;
  {
    Quiet quiet;
    try {
      hx::runstart();
      r.base = peakkb();
      const double t0 = trnow(), c0 = cpunow();
      hx::controlphase(hx::runstate.cmdword);
      r.run = trnow() - t0;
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
  r.bricks = hx::mesh.*y.bricks;
  for (int u = 0; u < 3; ++u) r.recs[u] = hx::genstate.trcount[u];
  r.plain = trplainwrite(r, firstnodes, firstbricks, r.plaincpu, y);
  hx::unitcloseall();
  if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 2;
  return 0;
}

// The best of three runs that build the transition part (commands built)
// and of three that drop it (dropped): wall clock and processor seconds of
// each and of the floor.
struct Trbest {
  Trfigures built, dropped;
  double tb = 1e300, td = 1e300, tp = 1e300, cb = 1e300, cd = 1e300, cp = 1e300;
};
inline bool trbest(const char* name, const std::string& built, const std::string& dropped, long firstnodes,
                   long firstbricks, Trbest& b, const Trlayout& lay = {}) {
  for (int rep = 0; rep < 3; ++rep) {
    Trfigures x, y;
    if (!forked(x, [&](int fd) { return trchild(name, built, firstnodes, firstbricks, fd, lay); }) ||
        !forked(y, [&](int fd) { return trchild(name, dropped, firstnodes, firstbricks, fd, lay); }))
      return false;
    if (x.run < b.tb) b.tb = x.run, b.built = x;
    if (y.run < b.td) b.td = y.run, b.dropped = y;
    b.cb = std::min(b.cb, x.runcpu);
    b.cd = std::min(b.cd, y.runcpu);
    b.tp = std::min(b.tp, x.plain);
    b.cp = std::min(b.cp, x.plaincpu);
  }
  return true;
}

// One line of figures: the transition's nodes and bricks, its time and the
// floor's, their ratio, and its peak memory over the dropped run.
inline void trprint(const char* label, const Trbest& b, long firstnodes) {
  const long trnodes = b.built.nodes - firstnodes;
  const long mem = b.built.peak - b.dropped.peak;
  std::printf("%-8s %8ld nodes %8ld bricks (records %ld %ld %ld)  endpart %6.3f s (%6.3f)  plain write %6.3f s"
              " (%6.3f)  ratio %4.2f (%4.2f)  peak %7ld kB over the dropped run, %5.1f bytes a node\n",
              label, trnodes, b.built.recs[0], b.built.recs[0], b.built.recs[1], b.built.recs[2], b.tb - b.td,
              b.cb - b.cd, b.tp, b.cp, (b.tb - b.td) / b.tp, (b.cb - b.cd) / b.cp, mem,
              1024.0 * double(mem) / double(trnodes));
}

}  // namespace hxbench
