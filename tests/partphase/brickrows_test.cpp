// The bricks that brickrows makes a row at a time against those of elemmake
// cell by cell, on a grid whose node words hold numbers at the edges of
// what a record takes and words that are no node: the same records, kept
// orientations, brick numbers by cell and counts, for each orientation of
// the cells, both handednesses, row ends inside and outside the grid, and
// on one thread and on eight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "partphase/build/brickmake.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/orientremap.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

constexpr hxint ni = 9;

struct Grid {
  hxint nj, nk;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> words;
  Grid(hxint rows, hxint layers) : nj(rows), nk(layers) {
    const auto n = static_cast<std::size_t>(ni * nj * nk);
    x.resize(n), y.resize(n), z.resize(n), words.resize(n);
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          const hxint p = i + ni * ((j - 1) + nj * (k - 1));
          const auto q = static_cast<std::size_t>(p - 1);
          // Moved enough that some cells turn inside out.
          x[q] = static_cast<double>(i) + 0.7 * std::sin(0.37 * static_cast<double>(p));
          y[q] = static_cast<double>(j) + 0.7 * std::sin(0.51 * static_cast<double>(p));
          z[q] = static_cast<double>(k) + 0.7 * std::sin(0.23 * static_cast<double>(p));
          words[q] = p;
        }
  }
  Nodegrid nodegrid() { return {{x.data(), y.data(), z.data()}, words.data(), ni, nj, nk}; }
};

struct Made {
  std::vector<std::vector<hxint>> recs;
  std::vector<std::uint8_t> orients;
  std::vector<std::int64_t> elemnums;
  hxint bricks = 0, faces = 0, check = 0;
  bool wide = false;
};

std::vector<Brickrowat> allrows(hxint nj, hxint nk) {
  std::vector<Brickrowat> rows;
  for (hxint k = 1; k < nk; ++k)
    for (hxint j = 1; j < nj; ++j) {
      Brickrowat r;
      r.j = j, r.k = k;
      r.f.jlow = j == 1, r.f.jhigh = j == nj - 1, r.f.klow = k == 1, r.f.khigh = k == nk - 1;
      rows.push_back(r);
    }
  return rows;
}

template <class Build>
Made make(std::size_t cells, Build build) {
  scrreset();
  Made m;
  m.elemnums.assign(cells, 0);
  const hxint bricks0 = mesh.nbrick8, faces0 = mesh.nlinface;
  m.check = 1;
  build(m.elemnums.data(), m.check);
  m.bricks = mesh.nbrick8 - bricks0;
  // The numbers from the first brick made on.
  for (std::int64_t& v : m.elemnums)
    if (v != 0) v -= bricks0;
  m.faces = mesh.nlinface - faces0;
  m.wide = scrstate.br8.store == 10;
  for (hxint n = 1; n <= scrstate.br8.count; ++n) {
    std::vector<hxint> r(10);
    scrbr8getn(n, r.data());
    m.recs.push_back(r);
  }
  m.orients = scrstate.br8orient;
  return m;
}

// The orientations of the records as a builder measures them where it
// makes them: at the coordinates of their nodes. Node number v is at
// position v, but for the word set at position spoilat.
std::vector<std::uint8_t> measured(const Made& m, const Grid& grid, hxint spoilat) {
  const hxint spoilword = grid.words[static_cast<std::size_t>(spoilat - 1)];
  std::vector<std::uint8_t> o;
  for (const std::vector<hxint>& r : m.recs) {
    double x[8], y[8], z[8];
    for (int n = 0; n < 8; ++n) {
      const hxint v = r[static_cast<std::size_t>(n)];
      const auto q = static_cast<std::size_t>((v == spoilword ? spoilat : v) - 1);
      x[n] = grid.x[q], y[n] = grid.y[q], z[n] = grid.z[q];
    }
    o.push_back(hexorient(x, y, z));
  }
  return o;
}

// An index that stands for the last of the grid's.
constexpr hxint last = 1000;

struct Spoil {
  const char* name;
  hxint i, j, k;  // the node whose word is set
  hxint word;
};

struct Rowends {
  hxint ia, ib, ilow, ihigh;
};

TEST(Brickrows, MakesTheBricksOfElemmakeCellByCell) {
  // A block built first leaves the state of a linear build to make bricks
  // in: its scratch files open, the node step 1, no remapping.
  hxtest::Partrun run;
  ASSERT_EQ(run.run("block 1 3; 1 3; 1 3; 0 1 0 1 0 1\nendpart\nmerge\n"), -1) << run.out;
  const Elemnodeoffs kept = elemnodeoffs;
  const Spoil spoils[] = {
      {"every word a node", 1, 1, 1, 1},
      {"no node at a row's last word", ni, 5, 5, unsetnode},
      {"a word 0 at a row's first", 1, 6, 7, 0},
      {"a word to number in a row's middle", 4, 9, 3, -3},
      {"the last number four bytes hold", ni, last, last, (hxint{1} << 31) - 1},
      {"the first number they do not", ni, 3, 2, hxint{1} << 31},
      {"a number past the unset word", 2, 8, 8, unsetnode + 1},
      {"no node at the grid's last corner", ni, last, last, unsetnode},
  };
  const Rowends ends[] = {{1, ni - 1, 1, 1}, {0, ni + 2, 1, 1}, {4, 4, 1, 1}, {3, 6, 1, 0},
                          {1, ni - 1, 0, 1}, {0, 1, 1, 1}, {ni - 1, ni + 2, 1, 1}};
  // Every case on one thread with rows for two chunks of the longest rows;
  // some on eight with cells enough for the work threads, rows for 17 (two
  // threads: a thread for every eight chunks).
  struct Run {
    hxint threads, nj, nk;
    std::vector<hxint> codes;
    std::vector<Rowends> ends;
  };
  const Run runs[] = {{1, 25, 25, {1, 2, 3, 4, 5, 6}, {std::begin(ends), std::end(ends)}},
                      {8, 92, 92, {1, 6}, {ends[0], ends[3]}}};
  for (const Run& rn : runs) {
    setworkthreads(rn.threads);
    const std::vector<Brickrowat> rows = allrows(rn.nj, rn.nk);
    for (const hxint code : rn.codes)
      for (const double handed : {1.0, -1.0})
        for (const Spoil& sp : spoils)
          for (const Rowends& e : rn.ends) {
            const std::string name = std::string(sp.name) + ", code " + std::to_string(code) + ", handed " +
                                     std::to_string(handed) + ", cells " + std::to_string(e.ia) + " to " +
                                     std::to_string(e.ib) + ", " + std::to_string(rn.threads) + " threads";
            Elemnodeoffs& o = partphase::elemnodeoffs;
            o = Elemnodeoffs{};
            o.code = code;
            for (int n = 0; n < 8; ++n) {
              hxint off[3];
              patternoffset(nodepositions()[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(n)], off);
              o.di[n] = off[0] / 2, o.dj[n] = off[1] / 2, o.dk[n] = off[2] / 2;
            }
            sethanded(handed);
            Grid grid(rn.nj, rn.nk);
            const hxint nj = rn.nj, nk = rn.nk;
            const hxint spi = std::min(sp.i, ni), spj = std::min(sp.j, nj), spk = std::min(sp.k, nk);
            const hxint spoilat = spi + ni * ((spj - 1) + nj * (spk - 1));
            grid.words[static_cast<std::size_t>(spoilat - 1)] = sp.word;
            const Nodegrid g = grid.nodegrid();
            const std::size_t cells = grid.words.size();
            const Made byrows = make(cells, [&](std::int64_t* nums, hxint& check) {
              brickrows(g, nums, rows, e.ia, e.ib, e.ilow, e.ihigh, 7, check);
            });
            const Made bycells = make(cells, [&](std::int64_t* nums, hxint& check) {
              for (const Brickrowat& r : rows)
                for (hxint i = std::max<hxint>(e.ia, 1); i <= std::min(e.ib, ni - 1); ++i) {
                  Cellfaces f = r.f;
                  f.ilow = i == e.ia ? e.ilow : 0;
                  f.ihigh = i == e.ib ? e.ihigh : 0;
                  elemmake(g, nums, i, r.j, r.k, f, 7, check);
                }
            });
            ASSERT_GT(bycells.bricks, 0) << name;
            EXPECT_EQ(byrows.bricks, bycells.bricks) << name;
            EXPECT_EQ(byrows.faces, bycells.faces) << name;
            EXPECT_EQ(byrows.check, bycells.check) << name;
            EXPECT_EQ(byrows.wide, bycells.wide) << name;
            EXPECT_EQ(byrows.recs, bycells.recs) << name;
            EXPECT_EQ(byrows.elemnums, bycells.elemnums) << name;
            EXPECT_EQ(byrows.orients, measured(bycells, grid, spoilat)) << name;
          }
  }
  setworkthreads(0);
  sethanded(1.0);
  partphase::elemnodeoffs = kept;
}

}  // namespace
