// The node pages and element records of block parts word for word: a digest
// of every word a build writes, against the digest recorded from a build of
// the same commands by straightforward node-by-node loops. A kernel that
// moves a node by one bit, numbers one node out of order or writes one flag
// differently changes the digest.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// FNV-1a over 64-bit words.
struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void add(std::uint64_t w) {
    for (int b = 0; b < 8; ++b) {
      h ^= (w >> (8 * b)) & 0xff;
      h *= 1099511628211ull;
    }
  }
};

std::uint64_t recordsdigest(const hxtest::Partrun& r) {
  Digest d;
  d.add(static_cast<std::uint64_t>(mesh.nnode));
  for (hxint n = 1; n <= mesh.nnode; ++n) {
    const auto p = static_cast<std::size_t>(n);
    d.add(std::bit_cast<std::uint64_t>(r.x[p]));
    d.add(std::bit_cast<std::uint64_t>(r.y[p]));
    d.add(std::bit_cast<std::uint64_t>(r.z[p]));
    d.add(static_cast<std::uint64_t>(r.code[p]));
  }
  d.add(static_cast<std::uint64_t>(scrstate.br8.count));
  for (hxint n = 1; n <= scrstate.br8.count; ++n)
    for (const hxint w : r.brick8(n)) d.add(static_cast<std::uint64_t>(w));
  d.add(static_cast<std::uint64_t>(scrstate.br20.count));
  for (hxint n = 1; n <= scrstate.br20.count; ++n) {
    hxint rec[29] = {};
    scrbr20getn(n, rec);
    for (const hxint w : rec) d.add(static_cast<std::uint64_t>(w));
  }
  d.add(static_cast<std::uint64_t>(scrstate.fc4.count));
  for (hxint n = 1; n <= scrstate.fc4.count; ++n)
    for (const hxint w : r.face4(n)) d.add(static_cast<std::uint64_t>(w));
  return d.h;
}

struct Recordcase {
  const char* name;
  const char* commands;
  std::uint64_t digest;
};

TEST(Blockrecords, BuildsWriteTheSameWords) {
  const Recordcase cases[] = {
      // Partitions, moved corners (sections smaller than their faces damp
      // the volume fill), a flat block of shells, a mirrored copy.
      {"partitioned, moved, mirrored",
       "block 1 4 9; 1 3 7; 1 6; 0 1 3 0 2 3 0 2\n"
       "pa 3 3 2 xyz 3.9 3.7 2.6\npa 1 1 1 xyz -0.5 -0.3 0.2\nendpart\n"
       "block 1 4; 1 5; 1; 0 1 0 2 5\npa 2 2 1 xyz 1.5 2.5 5.5\nendpart\n"
       "lct 1 mx 0 ;\nblock 1 5; 1 4; 1 3; 0 2 0 1 0 1\nlrep 0 1 ;\n"
       "pa 2 2 2 xyz 2.5 1.5 1.3\nendpart\nmerge\n",
       0xc1b3a5e9c36b5d08},
      // More i layers than one copy of the numbering holds, faces of an
      // uneven size, layers of more nodes than one thread copies.
      {"many layers",
       "block 1 37; 1 91; 1 95; 0 3 0 7 0 5\npa 2 2 2 xyz 3.3 7.9 4.1\n"
       "pa 1 2 1 xyz 0.2 6.5 -0.4\nendpart\nmerge\n",
       0x63f48f81a483793b},
      // A far corner pulled in (and a low face warped) and one pushed out:
      // the sections are smaller than the low faces of each direction in the
      // one, than the high faces in the other, and the volume fill damps
      // every face.
      {"tapered",
       "block 1 9; 1 8; 1 7; 0 4 0 4 0 4\npa 2 2 2 xyz 2.5 2.7 2.9\npa 2 2 1 xyz 5.1 5.3 0.4\n"
       "endpart\n"
       "block 1 9; 1 8; 1 7; 0 4 0 4 0 4\npa 2 2 2 xyz 6.5 6.1 5.7\nendpart\nmerge\n",
       0xc3389adfd5e47b87},
      // Node step 2: the mid-side nodes placed and numbered, the centres
      // skipped.
      {"quadratic",
       "icfep\nblock 1 5 9; 1 5; 1 3; 0 2 3 0 2 0 1\npa 2 2 2 xyz 2.4 2.6 1.3\nendpart\nmerge\n",
       0x217cf28be73239f5},
      {"cylinder",
       "cylinder 1 7; 1 9; 1 4; 1 2 0 90 0 1\npa 2 2 2 xyz 2.3 50 1.2\nendpart\nmerge\n",
       0x76d491c4fc1413f3},
  };
  // On one thread and on eight: the layers of the numbering that hold many
  // nodes are copied out and put back on the work threads.
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    for (const Recordcase& c : cases) {
      hxtest::Partrun r;
      ASSERT_EQ(r.run(c.commands), -1) << c.name << "\n" << r.out;
      ASSERT_GT(mesh.nnode, 0) << c.name;
      const std::uint64_t got = recordsdigest(r);
      char hex[32];
      std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(got));
      EXPECT_EQ(got, c.digest) << c.name << " on " << threads << " threads: digest " << hex;
    }
  }
  setworkthreads(0);
}

// A block of more cells than one thread makes at once: its rows of bricks
// are made on the work threads a few at a time and stored in order (each
// part's rows fill more than 16 chunks: two threads or more). The
// records, kept orientations, counts and the element numbers that the face
// and element conditions take from the build's cell map are those of one
// thread, for a block and for its mirrored copy (its layers exchanged).
TEST(Blockrecords, BrickRowsAreTheSameOnOneThreadAndOnEight) {
  const char* commands =
      "block 1 3 43; 1 3 43; 1 3 41; 0 0.1 4 0 0.1 3 0 0.1 2\npa 2 2 2 xyz 0.2 0.15 0.05\n"
      "pr 1 1 3 3 3 3 2 5.0\nvhg 2 2 2 3 3 3 3 1.5\nendpart\n"
      "lct 1 mx 0 ;\nblock 1 38; 1 45; 1 41; 0 4 0 3 0 2\nlrep 0 1 ;\n"
      "pr 1 1 1 2 2 1 2 2.0\nendpart\nmerge\n";
  struct Built {
    std::vector<std::vector<hxint>> bricks, faces, conds;
    std::vector<std::uint8_t> orients;
    hxint nbrick = 0, nface = 0;
  } built[2];
  for (int t = 0; t < 2; ++t) {
    setworkthreads(t == 0 ? 1 : 8);
    hxtest::Partrun r;
    ASSERT_EQ(r.run(commands), -1) << r.out;
    Built& b = built[t];
    for (hxint n = 1; n <= scrstate.br8.count; ++n) b.bricks.push_back(r.brick8(n));
    for (hxint n = 1; n <= scrstate.fc4.count; ++n) b.faces.push_back(r.face4(n));
    for (hxint n = 1; n <= scrstate.nc.count; ++n) {
      std::vector<hxint> c(10);
      scrncgetn(n, c.data());
      b.conds.push_back(c);
    }
    b.orients = scrstate.br8orient;
    b.nbrick = mesh.nbrick8;
    b.nface = mesh.nlinface;
  }
  setworkthreads(0);
  const Built &one = built[0], &eight = built[1];
  // The second part is written twice: as given and mirrored.
  constexpr hxint first = 42 * 42 * 40, second = 2 * 37 * 44 * 40;
  ASSERT_EQ(one.nbrick, first + second);
  ASSERT_EQ(one.bricks.size(), static_cast<std::size_t>(one.nbrick));
  EXPECT_EQ(one.nface, eight.nface);
  EXPECT_EQ(one.bricks, eight.bricks);
  EXPECT_EQ(one.orients, eight.orients);
  ASSERT_EQ(one.faces.size(), static_cast<std::size_t>(42 * 42 + 2 * 37 * 44));
  EXPECT_EQ(one.faces, eight.faces);
  ASSERT_EQ(one.conds.size(), static_cast<std::size_t>(40 * 40 * 38));
  EXPECT_EQ(one.conds, eight.conds);
  // Each face load names a brick of its own part.
  for (std::size_t f = 0; f < one.faces.size(); ++f) {
    const hxint b = one.faces[f][Fc4w::brick];
    if (f < 42 * 42) {
      EXPECT_TRUE(b >= 1 && b <= first) << "face load " << f << " on brick " << b;
    } else {
      EXPECT_TRUE(b > first && b <= first + second) << "face load " << f << " on brick " << b;
    }
  }
}

// The rows of a block whose material (the default material of new parts,
// which no material record follows, set past what the commands take) does
// not fit the brick file's four bytes a word: each chunk of rows, packed on
// its thread first, is made again as given, and the records (the file
// turned wide) are those of one thread, the material whole, with the first
// brick's check mark and the kept orientations (17 chunks of rows: two
// threads).
TEST(Blockrecords, BrickRowsOfAMaterialPastFourBytesAreTheSameOnOneThreadAndOnEight) {
  constexpr hxint material = 3000000000;
  const std::string commands = "block 1 41; 1 43; 1 41; 0 4 0 3 0 2\npa 2 2 2 xyz 0.2 0.15 0.05\nendpart\nmerge\n";
  std::vector<std::vector<hxint>> bricks[2];
  std::vector<std::uint8_t> orients[2];
  for (int t = 0; t < 2; ++t) {
    setworkthreads(t == 0 ? 1 : 8);
    hxtest::Partrun r;
    ASSERT_EQ(r.run(commands, [] { setdefmatno(material); }), -1) << r.out;
    EXPECT_EQ(scrstate.br8.store, 10) << "the file is wide";
    for (hxint n = 1; n <= scrstate.br8.count; ++n) bricks[t].push_back(r.brick8(n));
    orients[t] = scrstate.br8orient;
  }
  setworkthreads(0);
  ASSERT_EQ(bricks[0].size(), static_cast<std::size_t>(40 * 42 * 40));
  EXPECT_EQ(bricks[0], bricks[1]);
  EXPECT_EQ(orients[0], orients[1]);
  for (const std::vector<hxint>& b : bricks[1]) ASSERT_EQ(b[Br8w::mat], material);
}

// The bricks of a row are measured where they are made; on several
// threads a block's are measured first, all at once: the orientations kept
// are the same as on one thread, for a right-handed part, one mirrored and
// one whose bricks are turned inside out by the coordinates.
TEST(Blockrecords, KeptOrientationsOnOneThreadAndOnEight) {
  const char* commands =
      "block 1 4 9; 1 3 7; 1 6; 0 1 3 0 2 3 0 2\npa 3 3 2 xyz 3.9 3.7 2.6\nendpart\n"
      "lct 1 mx 0 ;\nblock 1 5; 1 4; 1 3; 0 2 0 1 0 1\nlrep 0 1 ;\nendpart\n"
      "block 1 6; 1 5; 1 4; 0 -2 0 1 0 1\nendpart\nmerge\n";
  std::vector<std::uint8_t> kept[2];
  for (int t = 0; t < 2; ++t) {
    setworkthreads(t == 0 ? 1 : 8);
    hxtest::Partrun r;
    ASSERT_EQ(r.run(commands), -1) << r.out;
    kept[t] = scrstate.br8orient;
  }
  setworkthreads(0);
  EXPECT_EQ(kept[0], kept[1]);
  hxint known = 0, turned = 0;
  for (const std::uint8_t o : kept[1]) {
    known += (o & orientknown) != 0 ? 1 : 0;
    turned += (o & orientturned) != 0 ? 1 : 0;
  }
  EXPECT_GT(known, 0);
  EXPECT_GT(turned, 0) << "the block of negative x extent is inside out";
}

// With the columns exchanged ("exch"), every node page holds the
// coordinates of the block built without, each in the column the exchange
// names, in the same order; with the centres of a quadratic block skipped
// too.
TEST(Blockrecords, ExchangedColumnsHoldEachCoordinateWhereTheExchangeSays) {
  struct Exchange {
    const char* words;
    int from[3];  // the coordinate that column c holds
  };
  const Exchange exchanges[] = {{"exch 1 2", {0, 1, 2}}, {"exch 1 3", {0, 2, 1}}, {"exch 2 1", {1, 0, 2}},
                                {"exch 2 3", {2, 0, 1}}, {"exch 3 1", {1, 2, 0}}, {"exch 3 2", {2, 1, 0}}};
  const char* blocks[] = {"block 1 4 9; 1 3 7; 1 6; 0 1 3 0 2 3 0 2\npa 3 3 2 xyz 3.9 3.7 2.6\nendpart\nmerge\n",
                          "icfep\nblock 1 5 9; 1 5; 1 3; 0 2 3 0 2 0 1\npa 2 2 2 xyz 2.4 2.6 1.3\nendpart\nmerge\n"};
  for (const char* block : blocks) {
    hxtest::Partrun plain;
    ASSERT_EQ(plain.run(block), -1) << plain.out;
    const hxint nodes = mesh.nnode;
    ASSERT_GT(nodes, 0);
    for (const Exchange& e : exchanges) {
      hxtest::Partrun r;
      ASSERT_EQ(r.run(std::string(e.words) + "\n" + block), -1) << e.words << "\n" << r.out;
      ASSERT_EQ(mesh.nnode, nodes) << e.words;
      const std::vector<double>* const in[3] = {&plain.x, &plain.y, &plain.z};
      const std::vector<double>* const out[3] = {&r.x, &r.y, &r.z};
      for (hxint n = 1; n <= nodes; ++n) {
        const auto q = static_cast<std::size_t>(n);
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ((*out[c])[q], (*in[e.from[c]])[q]) << e.words << ": node " << n << " column " << c + 1;
        ASSERT_EQ(r.code[q], plain.code[q]) << e.words << ": node " << n;
      }
    }
  }
}

}  // namespace
