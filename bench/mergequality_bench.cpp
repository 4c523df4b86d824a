// The quality measures of the merged mesh at " merge>": "measure" volume,
// aspect, jacobian and stiffn (the two passes of each, what the command runs
// once its word is read) and "elm 0.9 1.1" on volume (its counting and
// filling passes), on a block of n x n x n cells with moved nodes, merged
// and written as an LS-DYNA keyword deck; against a plain loop over the same
// hexahedra computing the same values, range, mean, standard deviation and
// 300-bin histogram in two passes, and against VTK's vtkMeshQuality on the
// hexahedra of the deck the run wrote (bench/mergequality-vtk.py under the
// system python3, the filter timed alone: HexVolume, HexEdgeRatio,
// HexScaledJacobian, HexCondition). Bars: against VTK volume and aspect at
// most 1.5x, jacobian and stiffn at most 3x; against the plain loop 1.5x.
// hx is timed on the program's work threads (wall seconds, the count
// printed) and on one thread (its processor seconds), the plain loop on one.
// Answers checked: hx's range, mean and deviation against the plain loop's
// (the volumes to 1e-12 relative); VTK's one-point volumes against the plain
// loop's one-point volumes (to the deck's digits). VTK's HexEdgeRatio leaves
// out two edges in 9.1: hx's aspect is checked against the plain loop's
// exact edge ratio and VTK only timed.
//
//   bench_mergequality_bench [n ...]      (default 50 100 150)
//
// With MQSHOW set in the environment hx's terminal lines are shown.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/forkrun.h"
#include "bench/hxrun.h"
#include "bench/movedblock.h"
#include "core/endrun.h"
#include "core/nodetable.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "input/cmdline.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "main/startup.h"
#include "merge/quality/measure.h"
#include "merge/quality/quality.h"
#include "part/meshcounts.h"
#include "partphase/pictures/elmselect.h"
#include "partphase/pictures/qualdisp.h"

namespace mqbench {

// The block, merged and written.
std::string commands(long n) {
  return "lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\n" + hxbench::movedblock(n) +
         "endpart\nmerge\nmof quality.k\nwrite\n";
}

// The hexahedra as plain arrays: the coordinates by record node and the
// eight record nodes of each brick (from 0).
struct Hexes {
  std::vector<double> x, y, z;
  std::vector<std::array<std::int32_t, 8>> c;
};

Hexes plainhexes() {
  Hexes h;
  const hx::hxint n = hx::mesh.nnode;
  h.x.resize(std::size_t(n)), h.y.resize(std::size_t(n)), h.z.resize(std::size_t(n));
  for (hx::hxint r = 1; r <= n; ++r) {
    h.x[std::size_t(r - 1)] = hx::wareal(hx::wa::work7, hx::nodecolpos(n, hx::coordcol(0), r));
    h.y[std::size_t(r - 1)] = hx::wareal(hx::wa::work7, hx::nodecolpos(n, hx::coordcol(1), r));
    h.z[std::size_t(r - 1)] = hx::wareal(hx::wa::work7, hx::nodecolpos(n, hx::coordcol(2), r));
  }
  for (hx::hxint e = 1; e <= hx::scrstate.br8.count; ++e) {
    hx::hxint rec[10];
    hx::scrbr8getn(e, rec);
    std::array<std::int32_t, 8> c{};
    for (int a = 0; a < 8; ++a) c[std::size_t(a)] = std::int32_t(rec[a] - 1);
    h.c.push_back(c);
  }
  return h;
}

constexpr double cube[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
constexpr int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// J by rows at (xi, eta, zeta) of [-1, 1]^3.
inline void jac(const double* x, const double* y, const double* z, double xi, double eta, double zeta,
                double J[9]) {
  for (int k = 0; k < 9; ++k) J[k] = 0.0;
  for (int a = 0; a < 8; ++a) {
    const double d0 = 0.125 * cube[a][0] * (1 + eta * cube[a][1]) * (1 + zeta * cube[a][2]);
    const double d1 = 0.125 * cube[a][1] * (1 + xi * cube[a][0]) * (1 + zeta * cube[a][2]);
    const double d2 = 0.125 * cube[a][2] * (1 + xi * cube[a][0]) * (1 + eta * cube[a][1]);
    J[0] += x[a] * d0, J[1] += x[a] * d1, J[2] += x[a] * d2;
    J[3] += y[a] * d0, J[4] += y[a] * d1, J[5] += y[a] * d2;
    J[6] += z[a] * d0, J[7] += z[a] * d1, J[8] += z[a] * d2;
  }
}

inline double det3(const double J[9]) {
  return J[0] * (J[4] * J[8] - J[7] * J[5]) - J[1] * (J[3] * J[8] - J[6] * J[5]) +
         J[2] * (J[3] * J[7] - J[6] * J[4]);
}

// The singular values of J, largest first: the roots of the eigenvalues of
// J^T J by the closed form of a symmetric 3 x 3 matrix.
inline void singular(const double J[9], double s[3]) {
  double a[6];  // J^T J: 00 11 22 01 02 12
  a[0] = J[0] * J[0] + J[3] * J[3] + J[6] * J[6];
  a[1] = J[1] * J[1] + J[4] * J[4] + J[7] * J[7];
  a[2] = J[2] * J[2] + J[5] * J[5] + J[8] * J[8];
  a[3] = J[0] * J[1] + J[3] * J[4] + J[6] * J[7];
  a[4] = J[0] * J[2] + J[3] * J[5] + J[6] * J[8];
  a[5] = J[1] * J[2] + J[4] * J[5] + J[7] * J[8];
  const double q = (a[0] + a[1] + a[2]) / 3.0;
  const double p1 = a[3] * a[3] + a[4] * a[4] + a[5] * a[5];
  const double b0 = a[0] - q, b1 = a[1] - q, b2 = a[2] - q;
  const double p = std::sqrt((b0 * b0 + b1 * b1 + b2 * b2 + 2.0 * p1) / 6.0);
  double e[3] = {q, q, q};
  if (p > 0.0) {
    const double r = (b0 * (b1 * b2 - a[5] * a[5]) - a[3] * (a[3] * b2 - a[5] * a[4]) +
                      a[4] * (a[3] * a[5] - b1 * a[4])) /
                     (2.0 * p * p * p);
    const double phi = std::acos(std::clamp(r, -1.0, 1.0)) / 3.0;
    e[0] = q + 2.0 * p * std::cos(phi);
    e[2] = q + 2.0 * p * std::cos(phi + 2.0943951023931957);
    e[1] = 3.0 * q - e[0] - e[2];
  }
  for (int k = 0; k < 3; ++k) s[k] = std::sqrt(std::max(e[k], 0.0));
}

constexpr double g = 0.577350269189626;

// The samples of measure code (1 volume, 7 aspect, 3 jacobian, 16 stiffn)
// of brick e into v; their count.
int samples(const Hexes& h, std::size_t e, int code, double v[8]) {
  double x[8], y[8], z[8];
  for (int a = 0; a < 8; ++a) {
    const auto c = std::size_t(h.c[e][std::size_t(a)]);
    x[a] = h.x[c], y[a] = h.y[c], z[a] = h.z[c];
  }
  if (code == 7) {
    double s = 1e300, l = 0.0;
    for (const auto& d : edges) {
      const double dx = x[d[1]] - x[d[0]], dy = y[d[1]] - y[d[0]], dz = z[d[1]] - z[d[0]];
      const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
      s = std::min(s, len), l = std::max(l, len);
    }
    v[0] = l / s;
    return 1;
  }
  double vol = 0.0;
  for (int q = 0; q < 8; ++q) {
    double J[9];
    jac(x, y, z, cube[q][0] * g, cube[q][1] * g, cube[q][2] * g, J);
    const double d = det3(J);
    if (code == 1) {
      vol += d;
      continue;
    }
    double s[3];
    singular(J, s);
    v[q] = code == 3 ? std::fabs(d) / (s[1] * s[1] * s[1]) : s[0] / s[2];
    if (d < 0.0) v[q] = -v[q];
  }
  if (code == 1) v[0] = vol;
  return code == 1 ? 1 : 8;
}

// The one-point volume (VTK's HexVolume): eight times the centre's det J.
double onepoint(const Hexes& h, std::size_t e) {
  double x[8], y[8], z[8], J[9];
  for (int a = 0; a < 8; ++a) {
    const auto c = std::size_t(h.c[e][std::size_t(a)]);
    x[a] = h.x[c], y[a] = h.y[c], z[a] = h.z[c];
  }
  jac(x, y, z, 0.0, 0.0, 0.0, J);
  return 8.0 * det3(J);
}

struct Plain {
  double min = 3.16e18, max = -3.16e18, mean = 0.0, sd = 0.0;
  std::vector<double> bins = std::vector<double>(300, 0.0);
  long ties = 0;  // values within rounding of a bin boundary
};

// The plain loop: two passes, the statistics and the histogram as the
// merge phase makes them.
Plain plainloop(const Hexes& h, int code) {
  Plain r;
  double sum = 0.0, v[8];
  long count = 0;
  for (std::size_t e = 0; e < h.c.size(); ++e) {
    const int k = samples(h, e, code, v);
    for (int a = 0; a < k; ++a) {
      r.min = std::min(r.min, v[a]);
      r.max = std::max(r.max, v[a]);
      sum += v[a];
      ++count;
    }
  }
  double m = r.min, M = r.max;
  if ((std::fabs(m) + std::fabs(M)) * 0.001 >= M - m) {
    const double f = code == 3 || code == 16 ? 0.05 : 0.1;
    m -= f * std::max({1.0, std::fabs(m), std::fabs(M)});
    M += f * std::max({1.0, std::fabs(m), std::fabs(M)});
  }
  const double lo = m - (M - m) * 0.025, R = (M + (M - m) * 0.025) - lo;
  r.mean = sum / double(count);
  double squares = 0.0;
  for (std::size_t e = 0; e < h.c.size(); ++e) {
    const int k = samples(h, e, code, v);
    for (int a = 0; a < k; ++a) {
      squares += (v[a] - r.mean) * (v[a] - r.mean);
      const double x = (v[a] - lo) * 300.0 / R + 1.0;
      if (std::fabs(x - std::round(x)) < 1e-9 * x) ++r.ties;
      r.bins[std::size_t(std::clamp(std::trunc(x), 1.0, 300.0)) - 1] += 1.0;
    }
  }
  r.sd = std::sqrt(squares / double(count));
  return r;
}

template <class F>
double cpuseconds(int times, F&& f) {
  return hxbench::threadseconds(times, f);
}

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b)); }

// VTK's figures on the deck: the line of bench/mergequality-vtk.py.
struct Vtk {
  long cells = 0;
  double t[4] = {}, min = 0.0, max = 0.0, mean = 0.0;
  bool ok = false;
};

Vtk runvtk(const std::string& deck) {
  Vtk v;
  const std::string script = std::string(HXBENCH_SOURCE_DIR) + "/bench/mergequality-vtk.py";
  int st = 0;
  const std::string out = hxbench::captured({"/usr/bin/python3", script, deck, "3"}, &st);
  v.ok = WIFEXITED(st) && WEXITSTATUS(st) == 0 &&
         std::sscanf(out.c_str(), "%ld %lf %lf %lf %lf %lf %lf %lf", &v.cells, &v.t[0], &v.t[1], &v.t[2], &v.t[3],
                     &v.min, &v.max, &v.mean) == 8;
  return v;
}

struct Measure {
  const char* name;
  int code;
  int vtk;     // VTK's time to compare with
  double bar;  // against VTK
};
constexpr Measure measures[] = {{"volume", 1, 0, 1.5}, {"aspect", 7, 1, 1.5}, {"jacobian", 3, 2, 3.0},
                                {"stiffn", 16, 3, 3.0}};

// What the run's last step measures, while its record files are open.
struct Figures {
  double thx[4] = {}, telm = 0.0;    // on the work threads, wall seconds
  double thx1[4] = {}, telm1 = 0.0;  // on one thread, its processor seconds
  long threads = 1;
  hx::Qualresult res[4];
  std::vector<double> hxbins;
  hx::hxint count[3] = {};
  Hexes h;
  bool done = false;
};
Figures* figures = nullptr;
int runs = 3;

// The hx timings and the plain arrays of the merged mesh, taken in the end
// of the run at the end of the command file (before its files are closed),
// then the journal's last line as the run would have it.
void measured() {
  Figures& f = *figures;
  if (!f.done && hx::mesh.nnode > 0) {
    f.done = true;
    const auto elm = [&] {
      for (auto& c : f.count) c = 0;
      hx::elmcmd(0.9, 1.1, 1, f.count);
      hx::waensure(hx::wa::specpoly, 4 * f.count[0] + 8 * f.count[1] + 12 * f.count[2]);
      hx::elmcmd(0.9, 1.1, 2, f.count);
      hx::setelmcounts(f.count);
    };
    // One thread first, then every work thread: the figures checked are
    // those of the threaded runs.
    hx::setworkthreads(1);
    for (int m = 0; m < 4; ++m) f.thx1[m] = cpuseconds(runs, [&] { (void)hx::qualcmd(measures[m].code); });
    hx::merge::qualstate.measure = 1;
    f.telm1 = cpuseconds(runs, elm);
    hx::setworkthreads(0);
    f.threads = long(hx::workthreads());
    for (int m = 0; m < 4; ++m) {
      f.thx[m] = hxbench::wallseconds(runs, [&] { f.res[m] = hx::qualcmd(measures[m].code); });
      if (m == 0) f.hxbins.assign(std::begin(hx::qualhist.bins[0]), std::end(hx::qualhist.bins[0]));
    }
    hx::merge::qualstate.measure = 1;
    f.telm = hxbench::wallseconds(runs, elm);
    f.h = plainhexes();
  }
  hx::journalend();
}

int bench(long n) {
  const hxbench::Rundir run("mergequality", commands(n));
  if (!run.ok()) return 2;
  Figures f;
  figures = &f;
  runs = n >= 150 ? 2 : 3;
  {
    hxbench::Quiet quiet;
    if (std::getenv("MQSHOW") != nullptr) quiet.end();
    // The run merges the block, writes the deck and ends at the end of the
    // file in the merge phase: its last step measures.
    try {
      hx::runstart();
      hx::setendhooks({.echo = measured, .lastline = hx::journallastline, .inputend = hx::cmdinputend});
      hx::phaseloop();
    } catch (const hx::RunEnd&) {
    }
  }
  if (!hxbench::check(f.done, "the run reached the merge phase")) return 1;
  const double* thx = f.thx;
  const double telm = f.telm;
  const hx::Qualresult* res = f.res;
  const std::vector<double>& hxbins = f.hxbins;
  const hx::hxint* count = f.count;
  const Hexes& h = f.h;
  hxbench::check(h.c.size() == std::size_t(n * n * n), "%zu bricks, not %ld", h.c.size(), n * n * n);
  Plain p[4];
  double tplain[4] = {};
  for (int m = 0; m < 4; ++m) tplain[m] = cpuseconds(runs, [&] { p[m] = plainloop(h, measures[m].code); });
  long inrange = 0;
  double one[3] = {3.16e18, -3.16e18, 0.0};
  for (std::size_t e = 0; e < h.c.size(); ++e) {
    double v[8];
    (void)samples(h, e, 1, v);
    if (v[0] >= 0.9 && v[0] <= 1.1) ++inrange;
    const double o = onepoint(h, e);
    one[0] = std::min(one[0], o), one[1] = std::max(one[1], o), one[2] += o;
  }
  one[2] /= double(h.c.size());

  for (int m = 0; m < 4; ++m) {
    const double tol = m == 0 ? 1e-12 : 1e-9;
    const char* w = measures[m].name;
    hxbench::check(near(res[m].min, p[m].min, tol), "%s minimum %.17g, plain %.17g", w, res[m].min, p[m].min);
    hxbench::check(near(res[m].max, p[m].max, tol), "%s maximum %.17g, plain %.17g", w, res[m].max, p[m].max);
    hxbench::check(near(res[m].mean, p[m].mean, tol), "%s mean %.17g, plain %.17g", w, res[m].mean, p[m].mean);
    hxbench::check(near(res[m].sd, p[m].sd, 1e-9), "%s deviation %.17g, plain %.17g", w, res[m].sd, p[m].sd);
  }
  double diff = 0.0;
  for (std::size_t b = 0; b < 300; ++b) diff += std::fabs(hxbins[b] - p[0].bins[b]);
  hxbench::check(diff <= 2.0 * double(p[0].ties) + 2.0, "volume histogram differs by %g counts", diff);
  hxbench::check(count[0] == 6 * inrange, "selected faces %lld, plain %ld", (long long)count[0], 6 * inrange);

  const Vtk v = runvtk("quality.k");
  ::unlink("quality.k");
  hxbench::check(v.ok, "VTK's figures on the deck");
  if (v.ok) {
    hxbench::check(v.cells == n * n * n, "VTK read %ld cells", v.cells);
    // The deck's coordinates keep fewer digits than the run's.
    hxbench::check(near(v.min, one[0], 1e-5) && near(v.max, one[1], 1e-5) && near(v.mean, one[2], 1e-5),
                   "VTK one-point volumes %.9g %.9g %.9g, plain %.9g %.9g %.9g", v.min, v.max, v.mean, one[0],
                   one[1], one[2]);
  }
  for (int m = 0; m < 4; ++m) {
    const double tv = v.t[measures[m].vtk];
    const double rv = thx[m] / tv, rp = thx[m] / tplain[m];
    std::printf("%4ld^3  %-8s hx %8.3f s (1 thread %8.3f s)  plain %8.3f s  VTK %8.3f s  hx/plain %5.2f%s  "
                "hx/VTK %5.2f%s\n",
                n, measures[m].name, thx[m], f.thx1[m], tplain[m], tv, rp, rp <= 1.5 ? "" : " (over 1.5)", rv,
                rv <= measures[m].bar ? "" : measures[m].bar == 1.5 ? " (over 1.5)" : " (over 3)");
  }
  const double re = telm / tplain[0];
  std::printf("%4ld^3  elm      hx %8.3f s (1 thread %8.3f s)  plain %8.3f s  (the volume loop)   elm/plain %5.2f%s\n",
              n, telm, f.telm1, tplain[0], re, re <= 1.5 ? "" : " (over 1.5)");
  std::printf("%4ld^3  hx used %ld work threads (wall seconds); one thread and the plain loop: processor seconds\n",
              n, f.threads);
  hx::unitcloseall();
  return 0;
}

}  // namespace mqbench

int main(int argc, char** argv) {
  std::vector<long> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {50, 100, 150};
  std::printf("Times are the best of three (two at 150^3); every pass walks every brick.\n");
  for (long n : sizes)
    if (mqbench::bench(n) != 0) return 1;
  return hxbench::answerstatus();
}
