// Sparse systems of 2 by 2 blocks: grids of points each tied to its four
// neighbours by blocks that turn and stretch, unlike in their two
// directions, their strength varying a thousandfold across the grid, with a
// border held; solved to the digits asked in a few iterations whatever the
// size, where the iterations without the multigrid grow with the width.
#include "core/blocksolve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/parchunks.h"

namespace {

using namespace hx;

// The system of an n x n grid of free points, the border around it held:
// row i the sum of its ties on the diagonal, less each tie to a free
// neighbour.
Blockmatrix gridsystem(hxint n, double contrast) {
  Blockmatrix A;
  A.rows = A.cols = n * n;
  const auto tie = [&](hxint i, hxint j, int dir) {
    // A stiffness that grows across the grid, and turns with the direction.
    const double s = std::pow(contrast, double(i + j) / double(2 * n));
    const double c = std::cos(0.3 * dir + 0.01 * double(i)), t = std::sin(0.3 * dir + 0.01 * double(i));
    // R diag(2, 1) R^T with a skew part: not symmetric.
    return Block2{s * (2.0 * c * c + t * t), s * (c * t + 0.1), s * (c * t - 0.1), s * (2.0 * t * t + c * c)};
  };
  for (hxint j = 0; j < n; ++j)
    for (hxint i = 0; i < n; ++i) {
      const hxint row = i + n * j;
      Block2 diag{};
      std::vector<std::pair<hxint, Block2>> off;
      const hxint di[4] = {1, 0, -1, 0}, dj[4] = {0, 1, 0, -1};
      for (int d = 0; d < 4; ++d) {
        const Block2 w = tie(i, j, d % 2);
        for (std::size_t q = 0; q < 4; ++q) diag[q] += w[q];
        const hxint a = i + di[d], b = j + dj[d];
        if (a >= 0 && b >= 0 && a < n && b < n) off.push_back({a + n * b, Block2{-w[0], -w[1], -w[2], -w[3]}});
      }
      A.col.push_back(row), A.val.push_back(diag);
      for (const auto& [c, w] : off) A.col.push_back(c), A.val.push_back(w);
      A.start.push_back(hxint(A.col.size()));
    }
  return A;
}

std::vector<double> pattern(std::size_t m) {
  std::vector<double> x(m);
  std::uint64_t s = 12345;
  for (double& v : x) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    v = double(s >> 11) / double(1ull << 53) - 0.5;
  }
  return x;
}

TEST(Blocksolve, GridsOfAnySizeTakeAFewIterations) {
  struct Case {
    hxint n;
    double contrast;
    hxint most;  // iterations at most
  };
  const Case cases[] = {{6, 1.0, 1}, {40, 1.0, 10}, {40, 1e3, 10}, {160, 1.0, 12}, {160, 1e3, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.contrast);
    const Blockmatrix A = gridsystem(c.n, c.contrast);
    const std::vector<double> want = pattern(std::size_t(2 * A.rows));
    std::vector<double> b, x;
    blockapply(A, want, b);
    double reached = 1.0;
    const hxint its = blocksolve(A, b, x, 1e-10, 200, &reached);
    EXPECT_GE(its, 0);
    EXPECT_LE(its, c.most);
    EXPECT_LE(reached, 1e-10);
    double err = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) err = std::max(err, std::fabs(x[k] - want[k]));
    EXPECT_LT(err, 1e-6);
  }
}

TEST(Blocksolve, RowsTiedToNoneAreSweptNotFactorisedWhole) {
  // 40,000 rows whose ties are a millionth of their diagonal: no row is
  // strongly tied, so no level coarsens; a dense factorisation of so many
  // would take 50 GB.
  const hxint n = 200;
  Blockmatrix A = gridsystem(n, 1.0);
  for (hxint i = 0; i < A.rows; ++i)
    for (hxint k = A.start[std::size_t(i)]; k < A.start[std::size_t(i) + 1]; ++k)
      for (double& v : A.val[std::size_t(k)]) v *= A.col[std::size_t(k)] == i ? 1.0 : 1e-6;
  const std::vector<double> want = pattern(std::size_t(2 * A.rows));
  std::vector<double> b, x;
  blockapply(A, want, b);
  EXPECT_GE(blocksolve(A, b, x, 1e-10, 50), 0);
  for (std::size_t k = 0; k < x.size(); k += 997) EXPECT_NEAR(x[k], want[k], 1e-8) << k;
}

TEST(Blocksolve, ANoughtRightSideAndASingularRow) {
  Blockmatrix A = gridsystem(12, 1.0);
  std::vector<double> b(std::size_t(2 * A.rows), 0.0), x(b.size(), 1.0);
  EXPECT_EQ(blocksolve(A, b, x, 1e-10, 50), 0);
  for (const double v : x) EXPECT_EQ(v, 0.0);
  // A diagonal block of no inverse: the multigrid cannot be built.
  A.val[std::size_t(A.start[5])] = {1.0, 2.0, 2.0, 4.0};
  b.assign(b.size(), 1.0), x.assign(b.size(), 0.0);
  double reached = 0.0;
  EXPECT_EQ(blocksolve(A, b, x, 1e-10, 50, &reached), -1);
  EXPECT_DOUBLE_EQ(reached, 1.0);
}

TEST(Blocksolve, ASystemTheIterationsCannotSolveEndsOnceTheyStopGaining) {
  // The grid's diagonal turned against its ties: far from definite, the
  // sweeps and the iterations both diverge, and the least residual stays
  // the start's. The solve gives up within blocksolvestall iterations of
  // its last gain, not after all it is allowed.
  for (const double turn : {-0.5, 0.3}) {
    SCOPED_TRACE(turn);
    Blockmatrix A = gridsystem(30, 1.0);
    for (hxint i = 0; i < A.rows; ++i)
      for (double& v : A.val[std::size_t(A.start[std::size_t(i)])]) v *= turn;
    const std::vector<double> b = pattern(std::size_t(2 * A.rows));
    std::vector<double> x;
    double reached = 0.0;
    hxint taken = -1;
    EXPECT_EQ(blocksolve(A, b, x, 1e-10, 5000, &reached, &taken), -1);
    EXPECT_GE(taken, blocksolvestall);
    EXPECT_LT(taken, 200);
    EXPECT_GT(reached, 1e-2);
    // What it returns is the best iterate it met.
    std::vector<double> r;
    blockapply(A, x, r);
    double rn = 0.0, bn = 0.0;
    for (std::size_t k = 0; k < r.size(); ++k) rn += (b[k] - r[k]) * (b[k] - r[k]), bn += b[k] * b[k];
    EXPECT_NEAR(std::sqrt(rn / bn), reached, 1e-9);
  }
}

TEST(Blocksolve, TheAnswerIsTheSameBitsOnAnyCountOfThreads) {
  // 25,600 block rows: the products run on the work threads.
  const Blockmatrix A = gridsystem(160, 1e3);
  const std::vector<double> want = pattern(std::size_t(2 * A.rows));
  std::vector<std::vector<double>> out;
  for (const hxint threads : {1, 3, 8}) {
    setworkthreads(threads);
    std::vector<double> b, x;
    blockapply(A, want, b);
    EXPECT_GE(blocksolve(A, b, x, 1e-10, 200), 0);
    out.push_back(std::move(x));
  }
  setworkthreads(0);
  for (std::size_t k = 1; k < out.size(); ++k)
    EXPECT_EQ(std::memcmp(out[0].data(), out[k].data(), out[0].size() * sizeof(double)), 0) << k;
}

}  // namespace
