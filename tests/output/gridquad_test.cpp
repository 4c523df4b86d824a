// Quadratic parts under the structured-grid codes, each run in a directory
// of its own: the grid writers that take linear parts refuse one before
// their file with the error that names it, writing and counting no file;
// the GRIDGEN3 file takes the grid of a quadratic part at its node step,
// and says the nodes it leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "tests/support/session.h"

namespace {

// A block of 2 x 2 x 2 elements over the cube from 0 to 2 under code,
// with order ("quadrati", "triquadr") and the part's extra commands.
std::string blockrun(const std::string& code, const std::string& order, const std::string& extra = "") {
  return code + "\n" + order + "\nblock 1 3; 1 3; 1 3; 0 2; 0 2; 0 2;\n" + extra +
         "endpart\nmerge\nmof out.deck\nwrite\nend\n";
}

// The files a run left besides its command file, journal and history.
std::set<std::string> written(const hxtest::Hxrun& r) {
  std::set<std::string> names;
  if (DIR* d = ::opendir(r.dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != ".." && n != "case.hx" && n.rfind("hsave", 0) != 0 && n != "hxhist") names.insert(n);
    }
    ::closedir(d);
  }
  return names;
}

TEST(Gridquad, LinearGridWritersRefuseQuadraticParts) {
  struct Row {
    const char* code;
    const char* title;
    const char* extra;
  };
  // The task-block codes, and GRIDGEN3 where a "supblk" makes task blocks
  // of the part: each wrote nothing but an internal error, or (GRIDGEN3) a
  // message that named no cause.
  const Row rows[] = {{"autodyn", "AUTODYN", ""}, {"tascflow", "TASCflow", ""}, {"cfx4", "CFX-4", ""},
                      {"plot3d", "PLOT3D", ""},   {"cfd_ace", "CFD-ACE", ""},   {"iri", "IRI", ""},
                      {"crc", "CRC", ""},         {"kiva3v", "KIVA-3V", ""},
                      {"gridgen3", "GRIDGEN3", "supblk 1 1 1 2 2 2\n"}};
  for (const Row& row : rows)
    for (const char* order : {"quadrati", "triquadr"}) {
      hxtest::Hxrun r;
      r.put("case.hx", blockrun(row.code, order, row.extra));
      const std::string what = std::string(row.code) + " " + order + "\n";
      EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 1) << what << r.out;
      EXPECT_NE(r.out.find(std::string("\n error - ") + row.title + " takes linear parts: part 1 is quadratic\n"),
                std::string::npos)
          << what << r.out;
      EXPECT_NE(r.out.find("       0 OUTPUT FILE(S) WRITTEN"), std::string::npos) << what << r.out;
      EXPECT_EQ(r.out.find("internal"), std::string::npos) << what << r.out;
      EXPECT_EQ(written(r), std::set<std::string>{}) << what;
    }
}

// The records of an unformatted file: each its 4-byte length, its bytes and
// the length again.
std::vector<std::string> records(const std::string& bytes) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + 4 <= bytes.size();) {
    std::int32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    if (n < 0 || at + 8 + static_cast<std::size_t>(n) > bytes.size()) break;
    out.push_back(bytes.substr(at + 4, static_cast<std::size_t>(n)));
    at += 8 + static_cast<std::size_t>(n);
  }
  return out;
}

template <class T>
T word(const std::string& rec, std::size_t k) {
  T v{};
  std::memcpy(&v, rec.data() + 8 * k, 8);
  return v;
}

TEST(Gridquad, GridgenWritesAQuadraticPartAtItsNodeStep) {
  // The grid of the part's vertices, 3 x 3 x 3 points 1 apart: every node
  // of the 5 x 5 x 5 lattice was written, the centres of a 20-node part
  // unplaced at the origin.
  for (const char* order : {"quadrati", "triquadr"}) {
    hxtest::Hxrun r;
    r.put("case.hx", blockrun("gridgen3", order));
    EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << order << "\n" << r.out;
    // 125 nodes of the 27-node lattice, 81 of the 20-node one, 27 of them
    // vertices.
    const std::string left = std::string(order) == "triquadr" ? "98 mid-side and centre" : "54 mid-side";
    EXPECT_NE(r.out.find("\n warning - GRIDGEN3 writes the grid of a quadratic part's vertices: " + left +
                         " nodes are left out\n"),
              std::string::npos)
        << order << "\n" << r.out;
    const std::vector<std::string> recs = records(r.file("VOLGRID"));
    ASSERT_EQ(recs.size(), 3u) << order;
    EXPECT_EQ(word<std::int64_t>(recs[0], 0), 1) << order;
    ASSERT_EQ(recs[1].size(), 24u) << order;
    for (std::size_t a = 0; a < 3; ++a) EXPECT_EQ(word<std::int64_t>(recs[1], a), 3) << order;
    ASSERT_EQ(recs[2].size(), 3u * 27u * 8u) << order;
    for (std::size_t q = 0; q < 27; ++q) {
      const double want[3] = {static_cast<double>(q % 3), static_cast<double>(q / 3 % 3), static_cast<double>(q / 9)};
      for (std::size_t a = 0; a < 3; ++a) EXPECT_EQ(word<double>(recs[2], 27 * a + q), want[a]) << order << " point " << q;
    }
  }
}

// The ABAQUS deck's solids and nodes: the element type of each *ELEMENT
// card, the nodes each element holds (a line ending in a comma goes on in
// the next) and the node numbers of *NODE.
struct Abqsolids {
  std::vector<std::string> types;
  std::vector<std::vector<long>> elements;
  std::set<long> nodes;
};

Abqsolids abqsolids(const std::string& text) {
  Abqsolids d;
  std::string section, line;
  bool more = false;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (line.empty() || line.rfind("**", 0) == 0) continue;
    if (line[0] == '*') {
      section = line.substr(0, line.find(','));
      if (section == "*ELEMENT") {
        const std::size_t t = line.find("TYPE=");
        d.types.push_back(t == std::string::npos ? "" : line.substr(t + 5, line.find(',', t) - t - 5));
      }
      more = false;
      continue;
    }
    std::vector<long> fields;
    std::istringstream w(line);
    std::string f;
    while (std::getline(w, f, ','))
      if (f.find_first_not_of(' ') != std::string::npos) fields.push_back(std::stol(f));
    if (section == "*NODE" && !fields.empty()) {
      d.nodes.insert(fields[0]);
    } else if (section == "*ELEMENT" && !fields.empty()) {
      if (!more) d.elements.emplace_back(fields.begin() + 1, fields.end());
      else d.elements.back().insert(d.elements.back().end(), fields.begin(), fields.end());
      more = line.back() == ',';
    }
  }
  return d;
}

TEST(Gridquad, OtherDecksKeepTheOrderOfPartsBuiltForGridCodes) {
  // Every code whose grid the part build lays out (the code table's), chosen
  // before a part of two bricks in a row: the ABAQUS deck of the run has the
  // part's order, its two bricks of 8, 20 or 27 nodes, and no node that
  // neither holds (the build before wrote quadratic parts as 8-node bricks of
  // their vertices under the task-block codes, and under GRIDGEN3 the nodes
  // of the plane between the bricks twice, once with no brick).
  const struct {
    const char* order;
    const char* type;
    std::size_t nodes, size;
  } orders[] = {{"linear", "C3D8", 12, 8}, {"quadrati", "C3D20", 32, 20}, {"triquadr", "C3D27", 45, 27}};
  int codes = 0;
  for (const hx::Codedesc& d : hx::codetable()) {
    if (!hx::codemakesblocks(d.code)) continue;
    ++codes;
    const std::string word(d.names.substr(0, d.names.find(' ')));
    for (const auto& o : orders) {
      hxtest::Hxrun r;
      r.put("case.hx", word + "\n" + o.order +
                           "\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1;\nmate 1\nendpart\nmerge\nabaqus\nmof q.inp\nwrite\nend\n");
      const std::string what = word + " " + o.order;
      EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << what << "\n" << r.out;
      const Abqsolids a = abqsolids(r.file("q.inp"));
      EXPECT_EQ(a.types, std::vector<std::string>{o.type}) << what;
      ASSERT_EQ(a.elements.size(), 2u) << what;
      std::set<long> held;
      for (const auto& e : a.elements) {
        EXPECT_EQ(e.size(), o.size) << what;
        held.insert(e.begin(), e.end());
      }
      EXPECT_EQ(a.nodes.size(), o.nodes) << what;
      EXPECT_EQ(held, a.nodes) << what;
    }
  }
  EXPECT_GE(codes, 1);
}

}  // namespace
