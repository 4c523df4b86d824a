// The quad mesher's whole road on the aquad disc (bench/aquad/discholes.py:
// a plane disc of n outline points, plain or with four holes) weighed
// against the floor of the work its own steps require: every run's counts of
// unit steps (quadmesh/qmwork.h) times the cheapest cost of each step,
// measured on the run's own surface and mesh, side by side with hx's whole
// time and Gmsh 4.8's recombined quad mesh of the same boundary in the same
// run.
//
// The steps the floor holds, with their counts:
// - the template relaxation: each trial a template is built for is swept
//   2 + 4 floor(sqrt(cells)) times, at most 25; a sweep moves every cell
//   and free node to the mean of its neighbours in its tangent plane
//   (qmtanavg) and back onto the surface (one closest point, qmevalsrf);
// - every other closest point and disk point of the run (network, seeds,
//   ratings, placements, normals);
// - the smoothing: its passes (at most 8 floor(sqrt(quads)); a large mesh
//   settled by Newton's method meets the tolerance in a few dozen), each
//   visit of a free node its tangent frame, a kernel point, the shape
//   measure's gradients and the values the line searches look at.
// Left out of the floor, so that it stays a floor: the template builders,
// the rating's floods, the fragment network's own geometry, the joining,
// the rings the smoothing builds once, the values past the bracket the
// widening computes four at a time, the start values the searches reuse,
// and the trials the corners' weight alone rules out before they are built.
// Above the floor, and counted apart: the harmonic layout of collapsed
// trials (its conjugate gradient steps and closest points) and the sweeps
// run again after it, and the check that a smoothing move folds no quad.
//
// The cheapest costs: each step timed over every node of the run's joined
// mesh once the smoothing is done (the closest point at the node's place on
// the surface, the disk point at its disk parameters, the tangent mean of
// its ring, the shape measure at the node in its ring), the best of five
// rounds; the time these take is left out of the run's own time.
//
// hx's whole time is the best of HX_BENCH_RUNS runs of build/hx (default
// 3; no more once they have taken 30 s), Gmsh's the best of three; the counts come from one more run of the same
// command file inside this program. HX_BENCH_SIZES (default "100 200 400")
// and HX_BENCH_HOLES (default "0 4") choose the regions. The bench links
// with --wrap of hx::qmsmooth (CMakeLists.txt) to reach the mesh and the
// surface at the end of the smoothing.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "core/endrun.h"
#include "core/ossvc.h"
#include "main/startup.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/factors/factjoin.h"
#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmregion.h"
#include "quadmesh/qmwork.h"

namespace {

using namespace hx;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The cheapest cost of one step, in seconds: f(k) over k < n in rounds of
// at least 10 ms, the best of seven (measurecosts takes the best of three
// such, apart in time: the machine may be busy).
template <class F>
double unitcost(std::size_t n, F f) {
  if (n == 0) return 0.0;
  double best = 1e300;
  std::size_t reps = 1;
  for (int r = 0; r < 7; ++r) {
    double t = 0.0;
    while (true) {
      const double t0 = now();
      for (std::size_t q = 0; q < reps; ++q)
        for (std::size_t k = 0; k < n; ++k) f(k);
      t = now() - t0;
      if (t >= 0.01) break;
      reps *= 2;
    }
    best = std::min(best, t / double(reps * n));
  }
  return best;
}

volatile double sink = 0.0;

// What the counting run hands back.
struct Figures {
  Qmwork w;
  double cost_eval = 0, cost_uv = 0, cost_tanavg = 0, cost_value = 0, cost_lane = 0, cost_grad = 0,
         cost_frame = 0, cost_kernel = 0;
  double smooth = 0.0;  // the smoothing's own time
  double calib = 0.0;   // the time the costs took
  double wall = 0.0;    // the whole run inside this program, less calib
  long quads = 0, rings = 0;
  int status = 0;
};

Figures figs;

// A node's ring from the quads about it, in the quads' own turn: entry k
// the corner quad k leaves the node towards; empty when they do not close.
std::vector<hxint> ringof(const Qmjoined& m, const std::vector<std::vector<hxint>>& inc, hxint x) {
  std::vector<hxint> ring;
  const auto& qs = inc[std::size_t(x)];
  if (qs.size() < 3) return ring;
  std::vector<hxint> nxt, prv;
  for (hxint q : qs) {
    const auto& c = m.quads[std::size_t(q)];
    int j = 0;
    while (j < 4 && c[std::size_t(j)] != x) ++j;
    if (j == 4) return {};
    nxt.push_back(c[std::size_t((j + 1) % 4)]), prv.push_back(c[std::size_t((j + 3) % 4)]);
  }
  std::size_t cur = 0;
  for (std::size_t step = 0; step < qs.size(); ++step) {
    ring.push_back(nxt[cur]);
    std::size_t k = 0;
    while (k < qs.size() && nxt[k] != prv[cur]) ++k;
    if (k == qs.size()) return {};
    if (k == 0) return step + 1 == qs.size() ? ring : std::vector<hxint>{};
    cur = k;
  }
  return {};
}

// The cheapest costs of the floor's steps on the smoothed mesh m and the
// region's surface; the counts stay as they were.
void costsonce(const Qmjoined& m);

void measurecosts(const Qmjoined& m) {
  const double t0 = now();
  const Qmwork kept = qmwork;
  Figures best = figs;
  for (int r = 0; r < 3; ++r) {
    costsonce(m);
    for (double Figures::*c : {&Figures::cost_eval, &Figures::cost_uv, &Figures::cost_tanavg, &Figures::cost_value,
                               &Figures::cost_lane, &Figures::cost_grad, &Figures::cost_frame, &Figures::cost_kernel})
      best.*c = r == 0 ? figs.*c : std::min(best.*c, figs.*c);
  }
  best.calib = figs.calib, best.quads = figs.quads, best.rings = figs.rings;
  figs = best;
  qmwork = kept;
  figs.calib += now() - t0;
}

void costsonce(const Qmjoined& m) {
  const Qmpsurf& s = quadmesh::qmregion.current;
  const std::size_t nn = m.p.size();
  figs.quads = long(m.quads.size());
  figs.cost_eval = unitcost(nn, [&](std::size_t k) { sink = sink + qmevalsrf(s, m.p[k], qmset.qmsnaptol).p.x; });
  std::vector<double> u(nn, 0.0), v(nn, 0.0);
  for (std::size_t k = 0; k < nn; ++k) qmsrfproj(s, u[k], v[k], m.p[k]);
  figs.cost_uv = unitcost(nn, [&](std::size_t k) { sink = sink + qmsrfproj2(s, u[k], v[k]).x; });
  std::vector<std::vector<hxint>> inc(nn);
  for (std::size_t q = 0; q < m.quads.size(); ++q)
    for (hxint c : m.quads[q]) inc[std::size_t(c)].push_back(hxint(q));
  struct Ring {
    std::vector<Vec3> pts;
    std::vector<double> u, v;
    Vec3 X, n;
  };
  std::vector<Ring> rings;
  for (std::size_t x = 0; x < nn; ++x) {
    if (m.fixed[x] != 0) continue;
    const std::vector<hxint> r = ringof(m, inc, hxint(x));
    if (r.size() < 3) continue;
    Ring g;
    g.X = m.p[x], g.n = m.n[x];
    for (hxint q : r) g.pts.push_back(m.p[std::size_t(q)]);
    Vec3 area{};
    for (std::size_t k = 0; k < g.pts.size(); ++k) area = area + cross(g.pts[k] - g.X, g.pts[(k + 1) % g.pts.size()] - g.X);
    if (dot(area, g.n) < 0.0) g.n = -1.0 * g.n;
    Vec3 t1, t2;
    qmtangentframe(g.pts, g.X, g.n, t1, t2, g.u, g.v);
    double f = 0, ga = 0, gb = 0;
    if (qmshapeobj(1, g.u, g.v, 0.0, 0.0, f, ga, gb) == 0) continue;  // only sound rings are timed
    rings.push_back(std::move(g));
  }
  figs.rings = long(rings.size());
  const std::size_t nr = rings.size();
  figs.cost_tanavg = unitcost(nr, [&](std::size_t k) {
    Vec3 p = rings[k].X;
    qmtanavg(p, rings[k].pts, rings[k].n);
    sink = sink + p.x;
  });
  figs.cost_frame = unitcost(nr, [&](std::size_t k) {
    Ring& g = rings[k];
    Vec3 t1, t2;
    qmtangentframe(g.pts, g.X, g.n, t1, t2, g.u, g.v);
    sink = sink + t1.x;
  });
  figs.cost_kernel = unitcost(nr, [&](std::size_t k) {
    double a = 0, b = 0;
    sink = sink + double(qmkernelpt(a, b, rings[k].u, rings[k].v)) + a;
  });
  figs.cost_value = unitcost(nr, [&](std::size_t k) {
    double f = 0, ga = 0, gb = 0;
    sink = sink + double(qmshapeobj(1, rings[k].u, rings[k].v, 0.0, 0.0, f, ga, gb)) + f;
  });
  figs.cost_grad = unitcost(nr, [&](std::size_t k) {
    double f = 0, ga = 0, gb = 0;
    sink = sink + double(qmshapeobj(3, rings[k].u, rings[k].v, 0.0, 0.0, f, ga, gb)) + ga;
  });
  // Four values a call, the steps the widening takes from a point near the
  // node's place.
  figs.cost_lane = unitcost(nr, [&](std::size_t k) {
                     const double st[qmlinelanes] = {1e-5, 1.272e-5, 1.618e-5, 2.058e-5};
                     double f[qmlinelanes];
                     bool ok[qmlinelanes];
                     qmshapevalues(rings[k].u, rings[k].v, 0.0, 0.0, 1.0, 0.5, st, f, ok);
                     sink = sink + f[0];
                   }) /
                   qmlinelanes;
}

}  // namespace

// The road's smoothing, timed, and the costs measured once it is done.
void real_qmsmooth(hx::hxint surface, hx::Qmjoined& m, hx::hxint itmax, double tol, hx::hxint projswitch) __asm__(
    "__real__ZN2hx8qmsmoothElRNS_8QmjoinedEldl");
void wrap_qmsmooth(hx::hxint surface, hx::Qmjoined& m, hx::hxint itmax, double tol, hx::hxint projswitch) __asm__(
    "__wrap__ZN2hx8qmsmoothElRNS_8QmjoinedEldl");
void wrap_qmsmooth(hx::hxint surface, hx::Qmjoined& m, hx::hxint itmax, double tol, hx::hxint projswitch) {
  const double t0 = now();
  real_qmsmooth(surface, m, itmax, tol, projswitch);
  figs.smooth += now() - t0;
  measurecosts(m);
}

namespace {

std::string srcdir() { return HXBENCH_SOURCE_DIR; }

std::string bindir() {
  char buf[4096];
  const ssize_t l = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (l <= 0) return "build";
  std::string p(buf, std::size_t(l));
  return p.substr(0, p.rfind('/'));
}

// Runs argv with its output to /dev/null; the wall time, or -1 when it
// failed.
double timedrun(const std::vector<std::string>& argv) {
  const double t0 = now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1), ::dup2(null, 2);
    std::vector<char*> a;
    for (const std::string& w : argv) a.push_back(const_cast<char*>(w.c_str()));
    a.push_back(nullptr);
    ::execvp(a[0], a.data());
    std::_Exit(127);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  const double t = now() - t0;
  return WIFEXITED(st) && WEXITSTATUS(st) == 0 ? t : -1.0;
}

bool writefile(const std::string& name, const std::string& text) {
  FILE* f = std::fopen(name.c_str(), "w");
  if (f == nullptr) return false;
  const bool ok = std::fputs(text.c_str(), f) >= 0;
  return std::fclose(f) == 0 && ok;
}

std::string readfile(const std::string& name) {
  FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) return "";
  std::string s;
  char buf[65536];
  for (std::size_t r; (r = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, r);
  std::fclose(f);
  return s;
}

// The quadrilaterals of an ABAQUS deck: the element lines of five numbers
// (hx's under *ELEMENT, Gmsh's anywhere).
long quadsof(const std::string& deck) {
  std::istringstream in(deck);
  long count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '*') continue;
    int fields = 1;
    bool integral = true;
    for (char c : line) {
      if (c == ',') ++fields;
      else if (c != ' ' && (c < '0' || c > '9')) integral = false;
    }
    if (integral && fields == 5) ++count;
  }
  return count;
}

std::vector<long> listof(const char* env, const char* fallback) {
  const char* e = std::getenv(env);
  std::istringstream in(e != nullptr && *e != '\0' ? e : fallback);
  std::vector<long> v;
  for (long x; in >> x;) v.push_back(x);
  return v;
}

// The counting run: the command file run whole inside a child of this
// program, its figures back through the pipe.
bool countrun(const std::string& commands, Figures& out) {
  return hxbench::forked(out, [&](int fd) {
    figs = Figures{};
    qmwork = Qmwork{};
    int status = 0;
    {
      const hxbench::Rundir run("aquadfloor", commands);
      if (!run.ok()) return 1;
      const double t0 = now();
      {
        hxbench::Quiet quiet;
        try {
          hx::mainprog();
        } catch (const hx::RunEnd& e) {
          status = e.status;
        }
      }
      figs.wall = now() - t0 - figs.calib;
      ::unlink("disc.inp");
    }
    figs.w = qmwork;
    figs.status = status;
    return ::write(fd, &figs, sizeof figs) == static_cast<ssize_t>(sizeof figs) ? 0 : 1;
  });
}

double us(double s) { return 1e6 * s; }

}  // namespace

int main() {
  hx::keepfreedblocks();
  const std::vector<long> sizes = listof("HX_BENCH_SIZES", "100 200 400");
  const std::vector<long> holes = listof("HX_BENCH_HOLES", "0 4");
  const long runs = std::max(1L, listof("HX_BENCH_RUNS", "3").front());
  const std::string top = srcdir(), hx = bindir() + "/hx";
  const std::string work = hxbench::tmpdir() + "/hxbench.aquadfloor." + std::to_string(::getpid());
  if (::mkdir(work.c_str(), 0700) != 0 || ::chdir(work.c_str()) != 0) {
    std::printf("cannot make %s\n", work.c_str());
    return 1;
  }
  struct Row {
    long n, h, gq, hq;
    double g, hxt, inproc, floor, relax, other, smooth, above;
  };
  std::vector<Row> rows;
  int status = 0;
  for (long h : holes)
    for (long n : sizes) {
      const std::string gen = top + "/bench/aquad/discholes.py";
      const std::string commands =
          hxbench::captured({"/usr/bin/python3", gen, std::to_string(n), "hx", std::to_string(h)});
      const std::string geo =
          hxbench::captured({"/usr/bin/python3", gen, std::to_string(n), "geo", std::to_string(h)});
      if (commands.empty() || geo.empty() || !writefile("case.hx", commands) || !writefile("case.geo", geo)) {
        std::printf("n = %ld, %ld holes: the region cannot be written\n", n, h);
        return 1;
      }
      double g = 1e300;
      for (int r = 0; r < 3; ++r) {
        const double t = timedrun({"gmsh", "case.geo", "-2", "-nt", "1", "-format", "inp", "-o", "g.inp"});
        if (t >= 0.0) g = std::min(g, t);
      }
      const long gq = quadsof(readfile("g.inp"));
      double ht = 1e300, spent = 0.0;
      for (long r = 0; r < runs && spent < 30.0; ++r) {
        const double t = timedrun({hx, "-nogui", "i=case.hx"});
        if (t < 0.0) break;
        ht = std::min(ht, t), spent += t;
      }
      const long hq = quadsof(readfile("disc.inp"));
      Figures f;
      if (!countrun(commands, f) || f.status != 0 || ht >= 1e300 || g >= 1e300) {
        std::printf("n = %ld, %ld holes: WRONG: a run failed (hx %s, Gmsh %s, counting run status %d)\n", n, h,
                    ht < 1e300 ? "ran" : "failed", g < 1e300 ? "ran" : "failed", f.status);
        status = 1;
        continue;
      }
      const Qmwork& w = f.w;
      const double evalfloor = double(w.evalsrf - w.resweepvisits - w.layoutunknowns);
      const double relax = double(w.sweepvisits) * (f.cost_eval + f.cost_tanavg);
      const double other = (evalfloor - double(w.sweepvisits)) * f.cost_eval + double(w.evaluv) * f.cost_uv;
      // The values each search looks at one at a time: all the scalar ones
      // but the start value of qmlinesearch, which the smoothing never calls.
      const double smooth = double(w.smoothoptimised) * (f.cost_frame + f.cost_kernel) +
                            double(w.shapegrad) * f.cost_grad + double(w.shapevalue) * f.cost_value +
                            double(w.shapelooked) * f.cost_lane;
      const double above = double(w.resweepvisits) * (f.cost_eval + f.cost_tanavg) +
                           double(w.layoutunknowns) * f.cost_eval;
      const double floor = relax + other + smooth;
      std::printf("== disc of %ld outline points, %ld holes: hx %.3f s (in this program %.3f s), Gmsh %.3f s; "
                  "quads hx %ld, Gmsh %ld\n",
                  n, h, ht, f.wall, g, hq, gq);
      std::printf("   unit costs (us): closest point %.3f, disk point %.3f, tangent mean %.4f, shape value %.4f "
                  "(four at once %.4f each), with gradient %.4f, frame %.4f, kernel point %.4f; %ld rings\n",
                  us(f.cost_eval), us(f.cost_uv), us(f.cost_tanavg), us(f.cost_value), us(f.cost_lane),
                  us(f.cost_grad), us(f.cost_frame), us(f.cost_kernel), f.rings);
      std::printf("   trials relaxed %llu (ruled out unbuilt %llu), sweeps %llu, visits %llu (%.1f a sweep)\n",
                  (unsigned long long)w.trials, (unsigned long long)w.trialsbound, (unsigned long long)w.sweeps,
                  (unsigned long long)w.sweepvisits, w.sweeps > 0 ? double(w.sweepvisits) / double(w.sweeps) : 0.0);
      std::printf("   harmonic layouts %llu: unknowns %llu, steps %llu, entries %llu; sweeps again %llu, visits %llu\n",
                  (unsigned long long)w.layouts, (unsigned long long)w.layoutunknowns,
                  (unsigned long long)w.layoutsteps, (unsigned long long)w.layoutentries,
                  (unsigned long long)w.resweeps, (unsigned long long)w.resweepvisits);
      std::printf("   closest points %llu (outside the sweeps and layouts %llu), disk points %llu\n",
                  (unsigned long long)w.evalsrf,
                  (unsigned long long)(w.evalsrf - w.sweepvisits - w.resweepvisits - w.layoutunknowns),
                  (unsigned long long)w.evaluv);
      std::printf("   smoothing: passes %llu, visits %llu (optimised %llu, averaged %llu, ring entries %.2f a visit), "
                  "line searches %llu (%.1f a visit)\n",
                  (unsigned long long)w.smoothpasses, (unsigned long long)w.smoothvisits,
                  (unsigned long long)w.smoothoptimised, (unsigned long long)w.smoothaveraged,
                  w.smoothoptimised > 0 ? double(w.ringentries) / double(w.smoothoptimised) : 0.0,
                  (unsigned long long)w.linesearches,
                  w.smoothoptimised > 0 ? double(w.linesearches) / double(w.smoothoptimised) : 0.0);
      std::printf("   shape measure: with gradient %llu, values %llu one at a time, %llu four at once of which "
                  "%llu looked at; fold checks %llu\n",
                  (unsigned long long)w.shapegrad, (unsigned long long)w.shapevalue, (unsigned long long)w.shapelanes,
                  (unsigned long long)w.shapelooked, (unsigned long long)w.foldchecks);
      std::printf("   floor %.3f s = relaxation %.3f + other closest and disk points %.3f + smoothing %.3f; "
                  "layouts above it %.3f s; the smoothing took %.3f s\n",
                  floor, relax, other, smooth, above, f.smooth);
      std::printf("   hx / floor %.2f, hx / Gmsh %.2f, floor / Gmsh %.2f\n", ht / floor, ht / g, floor / g);
      std::fflush(stdout);
      rows.push_back({n, h, gq, hq, g, ht, f.wall, floor, relax, other, smooth, above});
    }
  std::printf("\n%6s %5s %9s %9s %8s %8s %9s %8s %9s %9s\n", "points", "holes", "hx s", "floor s", "hx/floor",
              "Gmsh s", "hx/Gmsh", "fl/Gmsh", "hx quads", "Gmsh q");
  for (const Row& r : rows)
    std::printf("%6ld %5ld %9.3f %9.3f %8.2f %8.3f %9.2f %8.2f %9ld %9ld\n", r.n, r.h, r.hxt, r.floor,
                r.hxt / r.floor, r.g, r.hxt / r.g, r.floor / r.g, r.hq, r.gq);
  for (const char* name : {"case.hx", "case.geo", "g.inp", "disc.inp", "hsave", "hxhist"})
    ::unlink((work + "/" + name).c_str());
  (void)::chdir("/");
  ::rmdir(work.c_str());
  return status;
}
