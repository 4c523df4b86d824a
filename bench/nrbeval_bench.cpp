// The NURBS surface kernels (nrbeval: the shared span rule and basis row,
// the tensor sums and the derivative nets built once) on a bicubic 20 x 20
// rational surface, point and first derivatives at m parameters in a
// scattered order, against a plain loop of the textbook algorithms in the
// same run: the span by bisection, the basis functions and their first
// derivatives, the sums of the weighted points and the quotient rule. The
// answers agree to 1e-12 of the surface's size. m = 10^6 by default, or m
// from the command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "geometry/iges/nrbkern.h"

namespace {

using hx::hxint;

constexpr int nc = 20, order = 4, deg = order - 1;

struct Surface {
  std::vector<double> knots;  // one knot vector for both directions
  std::vector<double> block;  // the evaluation block of the kernels
  std::vector<double> w, p;   // weights, points (x, y, z together), u fastest
  hx::Nrbsize s{order, order, nc, nc, false};
  Surface() {
    for (int j = 0; j < nc + order; ++j)
      knots.push_back(j < order ? 0.0 : j >= nc ? 1.0 : static_cast<double>(j - deg) / (nc - deg));
    // Uneven interior knots, so that spans differ in length.
    for (int j = order; j < nc; ++j) knots[static_cast<std::size_t>(j)] += 0.01 * std::sin(3.0 * j);
    for (int b = 0; b < nc; ++b)
      for (int a = 0; a < nc; ++a) {
        w.push_back(1.0 + 0.5 * std::sin(0.7 * a + 1.3 * b) * std::sin(0.7 * a + 1.3 * b));
        p.insert(p.end(), {static_cast<double>(a), static_cast<double>(b), 2.0 * std::sin(0.4 * a) * std::cos(0.3 * b)});
      }
    block.assign(static_cast<std::size_t>(hx::nrbblockwords(s)), 0.0);
    std::copy(knots.begin(), knots.end(), block.begin());
    std::copy(knots.begin(), knots.end(), block.begin() + nc + order);
    std::copy(w.begin(), w.end(), block.begin() + 2 * (nc + order));
    std::copy(p.begin(), p.end(), block.begin() + 2 * (nc + order) + nc * nc);
    hx::nrbderivnet(block.data(), s);
  }
};

// The textbook span: the largest i in deg .. nc - 1 (from 0) with
// U[i] <= x < U[i + 1], the last one at the end.
int findspan(const double* U, double x) {
  if (x >= U[nc]) return nc - 1;
  if (x <= U[deg]) return deg;
  int lo = deg, hi = nc;
  int mid = (lo + hi) / 2;
  while (x < U[mid] || x >= U[mid + 1]) {
    if (x < U[mid]) hi = mid;
    else lo = mid;
    mid = (lo + hi) / 2;
  }
  return mid;
}

// The non-zero basis functions and their first derivatives at x.
void dersbasis(const double* U, int i, double x, double N[order], double D[order]) {
  double ndu[order][order], left[order], right[order];
  ndu[0][0] = 1.0;
  for (int j = 1; j <= deg; ++j) {
    left[j] = x - U[i + 1 - j];
    right[j] = U[i + j] - x;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      ndu[j][r] = right[r + 1] + left[j - r];
      const double t = ndu[r][j - 1] / ndu[j][r];
      ndu[r][j] = saved + right[r + 1] * t;
      saved = left[j - r] * t;
    }
    ndu[j][j] = saved;
  }
  for (int j = 0; j <= deg; ++j) N[j] = ndu[j][deg];
  for (int r = 0; r <= deg; ++r) {
    const double a = r >= 1 ? 1.0 / ndu[deg][r - 1] : 0.0;  // N(r-1, deg-1) / (U[i+r] - U[i+r-deg])
    const double b = r <= deg - 1 ? 1.0 / ndu[deg][r] : 0.0;
    const double lower0 = r >= 1 ? ndu[r - 1][deg - 1] : 0.0, lower1 = r <= deg - 1 ? ndu[r][deg - 1] : 0.0;
    D[r] = deg * (lower0 * a - lower1 * b);
  }
}

void plain(const Surface& f, double u, double v, double out[9]) {
  const double* U = f.knots.data();
  const int iu = findspan(U, u), iv = findspan(U, v);
  double Nu[order], Du[order], Nv[order], Dv[order];
  dersbasis(U, iu, u, Nu, Du);
  dersbasis(U, iv, v, Nv, Dv);
  double A[3][4] = {};  // the homogeneous sums: point, d/du, d/dv
  for (int l = 0; l <= deg; ++l)
    for (int k = 0; k <= deg; ++k) {
      const std::size_t j = static_cast<std::size_t>((iv - deg + l) * nc + iu - deg + k);
      const double wj = f.w[j];
      const double h[4] = {wj * f.p[3 * j], wj * f.p[3 * j + 1], wj * f.p[3 * j + 2], wj};
      const double c0 = Nu[k] * Nv[l], c1 = Du[k] * Nv[l], c2 = Nu[k] * Dv[l];
      for (int c = 0; c < 4; ++c) A[0][c] += c0 * h[c], A[1][c] += c1 * h[c], A[2][c] += c2 * h[c];
    }
  for (int c = 0; c < 3; ++c) {
    const double pc = A[0][c] / A[0][3];
    out[c] = pc;
    out[3 + c] = (A[1][c] - pc * A[1][3]) / A[0][3];
    out[6 + c] = (A[2][c] - pc * A[2][3]) / A[0][3];
  }
}

}  // namespace

int main(int argc, char** argv) {
  const hxint m = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const Surface f;
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> uni(0.0, 1.0);
  std::vector<double> us(static_cast<std::size_t>(m)), vs(us);
  for (hxint k = 0; k < m; ++k) us[static_cast<std::size_t>(k)] = uni(rng), vs[static_cast<std::size_t>(k)] = uni(rng);
  std::vector<double> ours(static_cast<std::size_t>(9 * m)), ref(ours);
  std::vector<double> scratch(static_cast<std::size_t>(hx::nrbscratchwords(f.s)));
  const hx::Nrbview view = hx::nrbviewof(f.block.data(), f.s);
  const double tours = hxbench::seconds([&] {
    hxint cu = -1, cv = -1;
    for (hxint k = 0; k < m; ++k) {
      hx::Nrbpt p;
      hx::nrbeval(us[static_cast<std::size_t>(k)], vs[static_cast<std::size_t>(k)], f.s, view, scratch.data(), cu, cv, p);
      double* o = ours.data() + 9 * k;
      o[0] = p.x, o[1] = p.y, o[2] = p.z, o[3] = p.xu, o[4] = p.yu, o[5] = p.zu, o[6] = p.xv, o[7] = p.yv, o[8] = p.zv;
    }
  });
  const double tplain = hxbench::seconds([&] {
    for (hxint k = 0; k < m; ++k) plain(f, us[static_cast<std::size_t>(k)], vs[static_cast<std::size_t>(k)], ref.data() + 9 * k);
  });
  // 1e-12 of the surface's size (its extent is about 20 and its derivatives
  // about 20 times that).
  double worst = 0.0;
  for (std::size_t j = 0; j < ours.size(); ++j) {
    const double scale = j % 9 < 3 ? 20.0 : 400.0;
    worst = std::max(worst, std::abs(ours[j] - ref[j]) / scale);
  }
  hxbench::check(worst <= 1e-12, "kernels and textbook differ by %.3g of the size", worst);
  std::printf("NURBS point and first derivatives, bicubic 20 x 20 rational, %lld parameters\n",
              static_cast<long long>(m));
  std::printf("  nrbeval           %8.4f s  (%6.1f ns a point)\n", tours, 1e9 * tours / static_cast<double>(m));
  std::printf("  textbook loop     %8.4f s  (%6.1f ns a point)\n", tplain, 1e9 * tplain / static_cast<double>(m));
  std::printf("  ratio             %8.2f  (bar: at most 2)\n", tours / tplain);
  std::printf("  largest difference %.3g of the size\n", worst);
  return hxbench::answerstatus();
}
