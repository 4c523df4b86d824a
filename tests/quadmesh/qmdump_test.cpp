// The diagnostic dumps: the node and element texts of a chain of surfaces
// and of one surface in its disk, the element text of a trimming and the
// sub-triangle curves; the writer's refusals (a link, a FIFO), each warned;
// and the gate: nothing is written unless a debug build has the setting on.
#include "quadmesh/cut/psurfdump.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A strip of three unit quadrilaterals: nodes 0-3 along y = 0, 4-7 along
// y = 1.
Qmpsurf strip() {
  Qmpsurf s;
  s.nnode = 8;
  for (hxint k = 0; k < 8; ++k) {
    s.x.push_back(double(k % 4)), s.y.push_back(double(k / 4)), s.z.push_back(0.0);
  }
  s.nquad = 3;
  s.quad = {0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6};
  qmnodeelems(s);
  return s;
}

// The cut x = 1.5 through the middle quadrilateral: new points 8 (1.5, 0)
// and 9 (1.5, 1); sub-triangles t0 (1 8 9) and t1 (1 9 5) on the left,
// unassigned, t2 (8 2 6) and t3 (8 6 9) across the cut.
struct Cutstrip {
  Qmpsurf s = strip();
  Subtri t[4];
  Cutpt p8, p9;
  std::vector<Subtri*> subtab = std::vector<Subtri*>(3, nullptr);
  Cutstrip() {
    const hxint n[4][3] = {{1, 8, 9}, {1, 9, 5}, {8, 2, 6}, {8, 6, 9}};
    for (int k = 0; k < 4; ++k)
      for (int q = 0; q < 3; ++q) t[k].node[q] = n[k][q];
    t[0].nbr[1] = &t[3], t[3].nbr[2] = &t[0];
    t[0].nbr[2] = &t[1], t[1].nbr[0] = &t[0];
    t[2].nbr[2] = &t[3], t[3].nbr[0] = &t[2];
    t[0].side = t[1].side = -1, t[2].side = t[3].side = -2;
    p8.id = 8, p8.p = {1.5, 0, 0}, p9.id = 9, p9.p = {1.5, 1, 0}, p8.next = &p9;
    subtab[1] = &t[0];
  }
};

using Indir = hxtest::Indir;

TEST(Qmdump, ChainAndDiskTexts) {
  Qmpsurf a = hxtest::gridsurf(1, 1), b;  // 4 nodes, then 5
  b.nnode = 5;
  b.x = {0, 1, 1, 0, 0.5}, b.y = {0, 0, 1, 1, 0.5}, b.z = {0, 0, 0, 0, 2};
  b.ntri = 4;
  b.tri = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  const std::vector<Qmpsurf> chain = {a, b};
  const std::string nodes = psurfdumpnodes(chain), elems = psurfdumpelems(chain);
  EXPECT_NE(nodes.find("5 0.000000 0.000000 0.000000\n"), std::string::npos) << nodes;
  EXPECT_NE(nodes.find("9 0.500000 0.500000 2.000000\n"), std::string::npos) << nodes;
  EXPECT_EQ(std::count(nodes.begin(), nodes.end(), '\n'), 9);
  EXPECT_EQ(elems.substr(0, 6), "psurf1");
  EXPECT_NE(elems.find("psurf2 5 6 9\n"), std::string::npos) << elems;
  EXPECT_NE(elems.find("psurf2 8 5 9\n"), std::string::npos) << elems;
  Qmpsurf d = b;
  d.u = {1, 0, -1, 0, 0}, d.v = {0, 1, 0, -1, 0};
  const std::string n2 = psurfdump2dnodes(d);
  EXPECT_EQ(n2.substr(0, 34), "1 1.000000 0.000000 0.000000\n2 0.0");
  for (std::size_t at = n2.find('\n'); at != std::string::npos; at = n2.find('\n', at + 1))
    EXPECT_EQ(n2.substr(at - 9, 9), " 0.000000");
  EXPECT_EQ(psurfdump2delems(d).substr(0, 14), "psurf 1 2 5\nps");
}

TEST(Qmdump, TrimmingAndSubtriangles) {
  Cutstrip c;
  // The unassigned sub-triangles, then the intact quadrilateral reached
  // across their free edge 5-1; marks untouched.
  EXPECT_EQ(trimdumpelems(c.s, c.subtab), "psurf 2 9 10\npsurf 2 10 6\npsurf 1 2 6 5\n");
  for (const Subtri& t : c.t) EXPECT_EQ(t.mark, 0);
  quadmesh::qmsettings.qmcurdno = 0;
  const std::string all0 = subtridumptext(0, c.s, &c.t[0], &c.p8, 7);
  EXPECT_EQ(all0.substr(0, all0.find("curd")),
            "c Start new group of triangles 7\nc 1 1 8 9\n");
  EXPECT_NE(all0.find("curd 1 lp3\n 1.000000 0.000000 0.000000 c 1\n 1.500000 0.000000 0.000000 c 8\n"
                      " 1.500000 1.000000 0.000000 c 9\n 1.000000 0.000000 0.000000 c 1\n"
                      ";;; c normal 0.000000 0.000000 1.000000\n"),
            std::string::npos)
      << all0;
  EXPECT_EQ(qmset.qmcurdno, 4);
  EXPECT_EQ(all0.substr(all0.size() - 11), " interrupt\n");
  // Only the unassigned; the last one visited is across the cut.
  const std::string all1 = subtridumptext(1, c.s, &c.t[0], &c.p8, 8);
  EXPECT_EQ(qmset.qmcurdno, 6);
  EXPECT_EQ(all1.find("interrupt"), std::string::npos);
  EXPECT_NE(all1.find("c 6 1 9 5\n"), std::string::npos) << all1;
  // None unassigned: the group line alone.
  Cutstrip d;
  for (Subtri& t : d.t) t.side = -2;
  EXPECT_EQ(subtridumptext(1, d.s, &d.t[0], &d.p8, 9), "c Start new group of triangles 9\n");
  // A corner missing from the cut list is named, its curve left out.
  const std::string miss = subtridumptext(0, c.s, &c.t[1], nullptr, 1);
  EXPECT_NE(miss.find("c cut point 9 is not on the cut list\n"), std::string::npos) << miss;
  quadmesh::qmsettings.qmcurdno = 0;
}

TEST(Qmdump, WriterRefusesLinksAndFifosWithAWarning) {
  Indir in;
  EXPECT_TRUE(qmdumpwrite("vpsurf.nod", "one\n"));
  EXPECT_TRUE(qmdumpwrite("vpsurf.nod", "two\n"));
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf.nod")), "two\n");
  EXPECT_TRUE(qmdumpwrite("vpsurf.crv", "more\n", true));
  EXPECT_TRUE(qmdumpwrite("vpsurf.crv", "more\n", true));
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf.crv")), "more\nmore\n");
  hxtest::writefile(in.path("target"), "keep\n");
  ASSERT_EQ(symlink("target", "vpsurf.ele"), 0);
  bool ok = true;
  std::string out = hxtest::printed([&] { ok = qmdumpwrite("vpsurf.ele", "x\n"); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, " warning - the quad mesher's dump file vpsurf.ele is not written: it is a symbolic link\n");
  EXPECT_EQ(hxtest::readfile(in.path("target")), "keep\n");
  ASSERT_EQ(mkfifo("vpsurf2d.nod", 0600), 0);
  out = hxtest::printed([&] { ok = qmdumpwrite("vpsurf2d.nod", "x\n"); });
  EXPECT_FALSE(ok);
  EXPECT_NE(out.find("vpsurf2d.nod is not written"), std::string::npos) << out;
}

TEST(Qmdump, NothingIsWrittenUnlessADebugBuildHasTheSettingOn) {
  Indir in;
  Cutstrip c;
  const std::vector<Qmpsurf> chain = {c.s};
  const auto dumpall = [&] {
    psurfdump(chain);
    psurfdump2d(c.s);
    trimdump(c.s, c.subtab, &c.p8);
    subtridump(0, c.s, &c.t[0], &c.p8, 1);
  };
  EXPECT_FALSE(qmdumpsactive());
  EXPECT_EQ(hxtest::printed(dumpall), "");
  for (const char* f : {"vpsurf.nod", "vpsurf.ele", "vpsurf2d.nod", "vpsurf2d.ele", "vpsurf.crv"})
    EXPECT_FALSE(hxtest::fileexists(in.path(f))) << f;
  quadmesh::qmsettings.qmdumps = 1;
#ifdef NDEBUG
  EXPECT_FALSE(qmdumpsactive());
  dumpall();
  for (const char* f : {"vpsurf.nod", "vpsurf.ele", "vpsurf2d.nod", "vpsurf2d.ele", "vpsurf.crv"})
    EXPECT_FALSE(hxtest::fileexists(in.path(f))) << f;
#else
  EXPECT_TRUE(qmdumpsactive());
  dumpall();
  // trimdump wrote last over psurfdump's names: an empty node file.
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf.nod")), "");
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf.ele")), trimdumpelems(c.s, c.subtab));
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf2d.ele")), psurfdump2delems(c.s));
  EXPECT_EQ(hxtest::readfile(in.path("vpsurf.crv")).substr(0, 32), "c Start new group of triangles 1");
#endif
  qmresetpsurf();
  EXPECT_EQ(qmset.qmdumps, 0);
}

}  // namespace
