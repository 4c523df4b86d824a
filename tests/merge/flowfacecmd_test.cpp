// "cfc" read back from the 4-node face file: the faces of listed bricks
// (ranges both ways, a number given twice taken once, a brick of material
// 0 not counted), the next face code's list, the brick faces of a face
// set, the faces with m corners near a surface, and the option's values;
// an error writes nothing more.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "merge/conditions/flowfacecmd.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/fsetcmd.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

// The brick and face of every record, in file order.
std::vector<std::array<hxint, 2>> faces() {
  std::vector<std::array<hxint, 2>> out;
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    hxint rec[17];
    scrfc4getn(r, rec);
    out.push_back({rec[Fc4w::brick], rec[Fc4w::brick + 1]});
  }
  return out;
}

struct Flowmesh {
  hxtest::Session s;
  Meshfixture m;
  // A block of 2 x 2 x 2 bricks of edge 1 from the origin (bricks 1 to 4
  // at z = 0), shown, with the plane z = 0 as surface 1; the brick record
  // zero, when given, of material 0.
  explicit Flowmesh(hxint zero = 0) {
    const hxint p = m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
    if (zero > 0) {
      hxint rec[10];
      scrbr8getn(zero, rec);
      rec[Br8w::mat] = 0;
      scrbr8upd(zero, rec);
      meshset(&Meshcounts::nbrick8, 7);
    }
    Meshfixture::load();
    raisemaxmatno(1);
    matsize();
    setmatint(1, Matint::display, 1);
    setpartint(p, Partint::display, 1);
    hxtest::Wordloop loop;
    s.run("sd 1 plan 0 0 0 0 0 1\nend\n", loop);
  }
};

TEST(Flowfacecmd, Selections) {
  struct Case {
    const char* input;
    std::vector<std::array<hxint, 2>> faces;
    hxint zero = 0;  // a brick record of material 0
  };
  const Case cases[] = {
      {"a wall lb2 5 : 3 ; ;\n", {{3, 2}, {4, 2}, {5, 2}}},
      {"a wall lb2 3 : 5 ; ;\n", {{3, 2}, {4, 2}, {5, 2}}},
      {"a wall lb2 4 4 ; ;\n", {{4, 2}}},
      {"a wall lb1 1 ; lb6 2 ; ;\n", {{1, 1}, {2, 6}}},
      // Record 2 has material 0: the brick of record 3 is brick 2.
      {"a wall lb3 2 ; ;\n", {{2, 3}}, 2},
      // The faces with all four corners at z = 0 (face 1), or with three.
      {"a wall surf 1 0.01 4\n", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"a wall surf 1 0.01 3\n", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      // Every side face of a lower brick has two corners there.
      {"a wall surf 1 0.01 2\n",
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
        {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
      // The set's shell face is passed over.
      {"a wall set both\n", {{6, 6}, {8, 4}}},
      // Errors end the command; the lists before stay.
      {"a wall lb2 1 ; ls 2 ;\n", {{1, 2}}},
      {"a wall lb2 1 ; nope\n", {{1, 2}}},
      {"a wall lb2 1 x\n", {{1, 2}}},
      {"a wall qb2 1 ;\n", {}},
      {"a warm lb2 1 ; ;\n", {}},
      {"a wall surf 2 0.01 4\n", {}},
      {"a wall surf 1 0 4\n", {}},
      {"a wall surf 1 0.01 5\n", {}},
      // Past the count, or below 1: warned of and passed over.
      {"a wall lb2 9 1 ; ;\n", {{1, 2}}},
      {"a wall lb2 1 ; lb2 2 -3 ; ;\n", {{1, 2}, {2, 2}}},
      {"a wall lb2 0 2 : -1 ; ;\n", {{1, 2}, {2, 2}}},
  };
  for (const Case& c : cases) {
    Flowmesh f(c.zero);
    hxint set = 0;
    fsetfind("both    ", set);
    const hxint n4[4] = {1, 2, 3, 4};
    fsetadd(set, 1, 2 * 1, 0, 1, n4);
    fsetadd(set, 2, 8 * 6 + 6, 0, 1, n4);
    fsetadd(set, 2, 8 * 8 + 4, 0, 1, n4);
    f.s.run(c.input, cfccmd);
    EXPECT_EQ(faces(), c.faces) << c.input << f.s.out;
    EXPECT_EQ(mesh.nface4rec, static_cast<hxint>(c.faces.size())) << c.input;
  }
}

// The record: the face's corners from the brick (face 2 of brick 1: rows
// 1, 2, 11, 10 of the block), the kind, the option's code and values, the
// identifier; a face of a set keeps the corners the set holds.
TEST(Flowfacecmd, Records) {
  struct Case {
    const char* input;
    hxint code;
    std::array<double, 3> values;
  };
  const Case cases[] = {
      {"id fv 1 2 3 lb2 1 ; ;\n", 1, {1, 2, 3}},  {"id ft 300 lb2 1 ; ;\n", 2, {300, 0, 0}},
      {"id fsp 4 0.5 lb2 1 ; ;\n", 3, {4, 0.5, 0}}, {"id ol 7 lb2 1 ; ;\n", 4, {7, 0, 0}},
      {"id il 4 5 6 lb2 1 ; ;\n", 5, {4, 5, 6}},  {"id wall lb2 1 ; ;\n", 6, {0, 0, 0}},
      {"id ufl 2 lb2 1 ; ;\n", 7, {2, 0, 0}},     {"id vfl 2 lb2 1 ; ;\n", 8, {2, 0, 0}},
      {"id wfl 2 lb2 1 ; ;\n", 9, {2, 0, 0}},     {"id tfl 9 lb2 1 ; ;\n", 10, {9, 0, 0}},
      {"id spf 2 0.25 lb2 1 ; ;\n", 11, {2, 0.25, 0}}, {"id ob lb2 1 ; ;\n", 12, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Flowmesh f;
    f.s.run(c.input, cfccmd);
    ASSERT_EQ(scrstate.fc4.count, 1) << c.input << f.s.out;
    hxint rec[17];
    scrfc4getn(1, rec);
    hxint brick[10];
    scrbr8getn(1, brick);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(rec[q], brick[brickwordcorners[1][q] - 1]) << c.input << q;
    EXPECT_EQ(rec[Fc4w::mat], fc4flowbc);
    EXPECT_EQ(rec[Fc4w::kind], c.code) << c.input;
    for (int a = 0; a < 3; ++a)
      EXPECT_EQ(std::bit_cast<double>(rec[6 + a]), c.values[static_cast<std::size_t>(a)]) << c.input << a;
    char id[8];
    hxint len = 8;
    unpacktext(&rec[9], 1, id, len);
    EXPECT_EQ(std::string(id, static_cast<std::size_t>(len)), "id      ") << c.input;
    for (const int w : {10, 11, 12, 13, 14}) EXPECT_EQ(rec[w], 0) << c.input << w;
  }
  // A face set's face: the corners it holds.
  Flowmesh f;
  hxint set = 0;
  fsetfind("s       ", set);
  const hxint n4[4] = {7, 8, 9, 6};
  fsetadd(set, 2, 8 * 3 + 5, 0, 1, n4);
  f.s.run("id wall s s\n", cfccmd);
  ASSERT_EQ(scrstate.fc4.count, 1) << f.s.out;
  hxint rec[17];
  scrfc4getn(1, rec);
  for (int q = 0; q < 4; ++q) EXPECT_EQ(rec[q], n4[q]) << q;
  EXPECT_EQ(rec[Fc4w::brick], 3);
  EXPECT_EQ(rec[Fc4w::brick + 1], 5);
}

}  // namespace
