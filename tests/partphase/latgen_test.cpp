// The lattice generator through whole runs on the plane z = 0 inside the
// square of half-width 2.5 (edge length 1), and on lattices built by hand:
// the growth to the boundary's crossings, the refused parameters, the
// boundary order and its faces, the face loops, the deck read back by the
// tests' own reader and "dome.hx" read back by "include".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "partphase/build/latgen.h"
#include "partphase/build/latregion.h"
#include "quadmesh/srfplaneproj.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace latgentest {

using namespace hx;

const char* const closedsquare = "curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;\n";
const char* const opensquare = "curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 ;;\n";

std::string session(const std::string& lattice, const std::string& curve = closedsquare,
                    const std::string& surface = "sd 1 plan 0 0 0 0 0 1\n") {
  return "lsdyna keyword\nmof lat.k\nlsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n" + surface + curve +
         lattice + "\nendpart\nmerge\nwrite\nend\n";
}

// hx on the command file text, in the run's directory.
void runsession(hxtest::Hxrun& r, const std::string& text, const std::string& len = "len=40") {
  r.put("case.hx", text);
  r.run({"-nogui", "i=case.hx", len});
}

struct Tally {
  hxint interior = 0, crossings = 0;
};
Tally tally(const Lattice& lat) {
  Tally t;
  for (hxint i : lat.nodeorder()) {
    const Latnode& n = lat.nodes[static_cast<std::size_t>(i)];
    if (n.status == 1)
      ++t.interior;
    else
      t.crossings += (n.hascol ? 1 : 0) + (n.hasrow ? 1 : 0);
  }
  return t;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The growth reaches the boundary: the ring beyond the last interior one
// holds the crossings, every lattice line ends on the boundary, the
// outline is no face. Equal plane spacing at 90 degrees is the same lattice.
TEST(Latgen, SquareGrowsToItsBoundary) {
  struct Case {
    const char* line;
    hxint interior, crossings, edges, faces, beams, shells;
  };
  const Case cases[] = {
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0", 25, 20, 60, 16, 60, 36},
      {"lattice 2 0 1 1 90 0 0 0 1 0 0 1 1.0 0", 25, 20, 60, 16, 60, 36},
      // Diagonals: two triangles a square, the boundary diagonals to their
      // row-crossing slots where the cell holds no row crossing (a diagonal
      // whose cell holds one has no edge there: it would end on the row's
      // crossing, off its own line, and with intermediate points run its
      // points off beyond the boundary); an inner triangle of two
      // intermediate points an edge has nine points round it, which no
      // quadrilaterals fill: the shells are the boundary faces', filled
      // along their edges' points.
      {"lattice 2 1 0 1 90 0 0 0 1 0 0 1 1.0 2", 25, 29, 85, 32, 226, 179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    hxtest::Hxrun r;
    runsession(r, session(c.line));
    ASSERT_EQ(r.status, 0) << r.out;
    const Lattice& lat = lattice();
    const Tally t = tally(lat);
    EXPECT_EQ(t.interior, c.interior);
    EXPECT_EQ(t.crossings, c.crossings);
    EXPECT_EQ(static_cast<hxint>(lat.edges.size()), c.edges);
    EXPECT_EQ(lat.nfaces, c.faces);
    for (hxint i : lat.nodeorder()) {
      const Latnode& n = lat.nodes[static_cast<std::size_t>(i)];
      if (n.status == 1) {
        // Interior points on the unit grid, inside the square.
        EXPECT_NEAR(n.pt[interior].x, std::round(n.pt[interior].x), 1e-6);
        EXPECT_NEAR(n.pt[interior].y, std::round(n.pt[interior].y), 1e-6);
        EXPECT_LT(std::fabs(n.pt[interior].x), 2.5);
      } else {
        for (int s : {1, 2})
          if (s == 1 ? n.hascol : n.hasrow) {
            const Vec3 x = n.pt[static_cast<std::size_t>(s)];
            EXPECT_NEAR(std::fmax(std::fabs(x.x), std::fabs(x.y)), 2.5, 1e-9);
          }
      }
    }
    // The edges' diagonal ends that are not interior take their row
    // crossing, the crossing of that diagonal; every edge runs along its
    // line (the rows at x constant, the columns at y constant, the
    // diagonals at 45 degrees), its ends where the line meets the boundary.
    for (const Latedge& e : lat.edges) {
      for (hxint end : {e.a, e.b}) {
        const Latnode& n = lat.nodes[static_cast<std::size_t>(end)];
        if (e.kind == 2 && n.status != 1) {
          EXPECT_TRUE(n.hasrow);
          EXPECT_EQ(n.diagof, end == e.a ? e.b : e.a);
        }
      }
      const Latnode& a = lat.nodes[static_cast<std::size_t>(e.a)];
      const Latnode& b = lat.nodes[static_cast<std::size_t>(e.b)];
      const Vec3 d = b.pt[latslot(b, e.kind)] - a.pt[latslot(a, e.kind)];
      const double off = e.kind == 0 ? d.x : e.kind == 1 ? d.y : std::fabs(d.x) - std::fabs(d.y);
      EXPECT_NEAR(off, 0.0, 1e-9) << "edge of kind " << e.kind;
    }
    const hxtest::Deck d = hxtest::readdeck(r.file("lat.k"));
    EXPECT_EQ(static_cast<hxint>(d.beams.size()), c.beams);
    EXPECT_EQ(static_cast<hxint>(d.shells.size()), c.shells);
    const std::string dome = r.file("dome.hx");
    EXPECT_EQ(static_cast<hxint>(count(dome, "curd ")), c.edges);
    EXPECT_EQ(static_cast<hxint>(count(dome, "block 1 2;1 2;-1;0 0 0 0 0")), c.faces);
    for (const auto& [id, b] : d.beams) {
      // A beam joins two distinct nodes of the deck, at most one edge apart
      // (its third node is the writer's orientation node).
      ASSERT_GE(b.second.size(), 2u);
      const auto& p = d.nodes.at(b.second[0]);
      const auto& q = d.nodes.at(b.second[1]);
      const double len = std::hypot(p.x - q.x, p.y - q.y, p.z - q.z);
      EXPECT_GT(len, 0.0);
      EXPECT_LT(len, std::sqrt(2.0) + 1e-9);
    }
  }
}

// The deck's shells are the faces: four corners each, all within the
// square, and together the area the lattice covers.
TEST(Latgen, ShellsAreTheFaces) {
  hxtest::Hxrun r;
  runsession(r, session("lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0"));
  ASSERT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("lat.k"));
  std::set<long> used;
  for (const auto& [id, b] : d.beams) used.insert({b.second[0], b.second[1]});
  for (const auto& [id, s] : d.shells) used.insert(s.second.begin(), s.second.end());
  // The 25 interior points and 20 crossings.
  EXPECT_EQ(used.size(), 45u);
  double area = 0.0;
  for (const auto& [id, s] : d.shells) {
    ASSERT_EQ(s.second.size(), 4u);
    double a = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto& p = d.nodes.at(s.second[k]);
      const auto& q = d.nodes.at(s.second[(k + 1) % 4]);
      EXPECT_LE(std::fabs(p.x), 2.5);
      EXPECT_LE(std::fabs(p.y), 2.5);
      a += p.x * q.y - q.x * p.y;
    }
    area += std::fabs(a) / 2.0;
  }
  // The shells cover the square once, but for the corner triangles beyond
  // the line between the two crossings of each corner (1/8 each).
  EXPECT_NEAR(area, 24.5, 1e-9);
}

// On a tilted plane far from the origin, with rows askew to its axes, every
// interior node lies on the plane and on the planes of its row and column
// to rounding: the point where the three planes meet, not a search's
// approximation of it.
TEST(Latgen, PlaneNodesMeetTheirRowAndColumnPlanes) {
  // The row normal 0.6 u + 0.8 v, u = (1, 0, 0) and v = (0, 0.8, -0.6) the
  // plane's axes.
  const Vec3 o{100.0, 0.0, 0.0}, nplane{0.0, 0.6, 0.8}, n0{0.6, 0.64, -0.48}, m0 = cross(nplane, n0);
  hxtest::Hxrun r;
  runsession(r,
             session("lattice 2 0 0 1 90 100 0 0 0.6 0.64 -0.48 1 0.7 0",
                     "curd 1 lp3 97.5 -2 1.5 102.5 -2 1.5 102.5 2 -1.5 97.5 2 -1.5 97.5 -2 1.5 ;;\n",
                     "sd 1 plan 100 0 0 0 0.6 0.8\n"));
  ASSERT_EQ(r.status, 0) << r.out;
  const Lattice& lat = lattice();
  // The spread of the nodes' offsets along each plane normal, by row and
  // by column.
  std::map<hxint, std::pair<double, double>> rows, cols;
  const auto widen = [](std::pair<double, double>& s, double x, bool first) {
    s = first ? std::pair{x, x} : std::pair{std::fmin(s.first, x), std::fmax(s.second, x)};
  };
  hxint interior = 0;
  for (hxint i : lat.nodeorder()) {
    const Latnode& n = lat.nodes[static_cast<std::size_t>(i)];
    if (n.status != 1) continue;
    ++interior;
    const Vec3 x = n.pt[hx::interior] - o;
    EXPECT_NEAR(dot(x, nplane), 0.0, 1e-12);
    widen(rows[n.row], dot(x, n0), !rows.contains(n.row));
    widen(cols[n.col], dot(x, m0), !cols.contains(n.col));
  }
  EXPECT_GT(interior, 40);
  for (const auto* side : {&rows, &cols})
    for (const auto& [k, s] : *side) EXPECT_LT(s.second - s.first, 1e-12) << k;
}

// Lattice points that fall on the boundary (squares of half-width 3, 30 and
// 100 at edge 1, the triangular rows along x from the first point) end the
// growth there, also where the crossing found lies a rounding error beyond
// the point: every interior node lies inside, and the quadrilateral lattice
// of half-width 3 is that of half-width 2.5. A node on the boundary taken
// as interior saw no crossing ahead of it and the growth ran on beyond.
// The triangular nodes lie on their lattice, x = k + r/2, y = r sqrt(3)/2,
// however far their row lies from the centre (built apex by apex, the rows
// a hundred out had wandered off). The lattice of half-width 100 holds some
// 46,000 nodes, past what a work space of 40 megabytes holds of a lattice:
// the runs have 100.
TEST(Latgen, NodesOnTheBoundaryEndTheGrowth) {
  struct Case {
    double half;
    const char* line;
    hxint interior;  // 0: not counted
    std::size_t shells;
  };
  const Case cases[] = {{3, "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0", 25, 36},
                        {3, "lattice 1 0 0 1 0 0 0 0 0 0 1 1 1.0 0", 39, 24},
                        {30, "lattice 1 0 0 1 0 0 0 0 0 0 1 1 1.0 0", 0, 0},
                        {100, "lattice 1 0 0 1 0 0 0 0 0 0 1 1 1.0 0", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string h = std::to_string(c.half);
    const std::string square = "curd 1 lp3 -" + h + " 0 0 -" + h + " -" + h + " 0 " + h + " -" + h + " 0 " + h + " " +
                               h + " 0 -" + h + " " + h + " 0 -" + h + " 0 0 ;;\n";
    hxtest::Hxrun r;
    runsession(r, session(c.line, square), "len=100");
    ASSERT_EQ(r.status, 0) << r.out;
    hxint inside = 0;
    for (const Latnode& n : lattice().nodes) {
      if (n.gone || n.status != 1) continue;
      ++inside;
      EXPECT_LT(std::fabs(n.pt[interior].x), c.half - 1e-9);
      EXPECT_LT(std::fabs(n.pt[interior].y), c.half - 1e-9);
      if (c.line[8] == '1') {
        const double row = n.pt[interior].y / (0.5 * std::sqrt(3.0)), col = n.pt[interior].x - 0.5 * std::round(row);
        EXPECT_NEAR(row, std::round(row), 1e-9);
        EXPECT_NEAR(col, std::round(col), 1e-9);
      }
    }
    // About the square's area over a triangle pair's, less the border.
    if (c.half == 100) {
      EXPECT_GT(inside, 45000);
    }
    if (c.interior > 0) {
      EXPECT_EQ(inside, c.interior);
      EXPECT_EQ(hxtest::readdeck(r.file("lat.k")).shells.size(), c.shells);
    }
  }
}

// "dome.hx" is command text: "include" makes one block part a face.
TEST(Latgen, DomeFileIsReadBack) {
  hxtest::Hxrun r;
  runsession(r, session("lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0"));
  ASSERT_EQ(r.status, 0) << r.out;
  r.put("inc.hx",
        "lsdyna keyword\nmof inc.k\nlsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;\n"
        "include dome.hx\nmerge\nwrite\nend\n");
  r.run({"-nogui", "i=inc.hx"});
  ASSERT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("inc.k"));
  EXPECT_EQ(d.shells.size(), 16u);
}

// A curve round the cylinder x^2 + y^2 = 4 that falls from z = 3.54 to 2.5
// and rises again four times, back to its first point: it winds once round
// the axis. And a square of the cylinder's face x > 0, 80 degrees wide and
// 2 high, that does not.
const char* const cylinder = "sd 1 cy 0 0 0 0 0 1 2\n";
std::string cylindercurve(bool winding) {
  std::string c = "curd 1 lp3\n";
  char b[96];
  const auto put = [&](double deg, double z) {
    const double t = deg * std::acos(-1.0) / 180.0;
    std::snprintf(b, sizeof b, "%.12g %.12g %.12g\n", 2.0 * std::cos(t), 2.0 * std::sin(t), z);
    c += b;
  };
  if (winding) {
    for (int k = 0; k <= 24; ++k) put(225.0 + 15.0 * k, k % 6 == 0 ? 3.54 : 2.5 + 0.2 * std::abs(3 - k % 6));
  } else {
    for (int k = 0; k < 8; ++k) put(-40.0 + 10.0 * k, 0.0);
    for (int k = 0; k < 8; ++k) put(40.0, 0.25 * k);
    for (int k = 0; k < 8; ++k) put(40.0 - 10.0 * k, 2.0);
    for (int k = 0; k <= 8; ++k) put(-40.0, 2.0 - 0.25 * k);
  }
  return c + ";;\n";
}

// Points of closed surfaces by the angle round the z axis (degrees) and a
// second parameter: the height on the cylinder of radius 2 and on the cone
// of radius 2 at z = 0 and apex at z = -4, the tube's angle (degrees) on
// the torus of radii 3 and 1, the latitude (degrees) on the sphere of
// radius 4.
const char* const cone = "sd 1 cone 0 0 0 0 0 1 2 26.565\n";
const char* const torus = "sd 1 ts 0 0 0 0 0 1 3 0 1\n";
const char* const sphere = "sd 1 sphe 0 0 0 4\n";
// The surfaces of revolution of a line at radius 2 (the cylinder's, from
// z = -10 to 10), of one from the axis at z = -4 (the cone's, to z = 10),
// and of a half circle of radius 4 in steps of 15 degrees (the sphere's).
const char* const revcylinder = "ld 1 lp 2 -10 2 10 ;\nsd 1 cr 0 0 0 0 0 1 1\n";
const char* const revcone = "ld 1 lp 0 -4 7 10 ;\nsd 1 cr 0 0 0 0 0 1 1\n";
std::string revsphere() {
  std::string t = "ld 1 lp";
  char b[64];
  for (int a = 0; a <= 180; a += 15) {
    std::snprintf(b, sizeof b, " %.9g %.9g", 4.0 * std::sin(a * 3.14159265358979323846 / 180.0),
                  4.0 * std::cos(a * 3.14159265358979323846 / 180.0));
    t += b;
  }
  return t + " ;\nsd 1 cr 0 0 0 0 0 1 1\n";
}
constexpr double degree = 3.14159265358979323846 / 180.0;
Vec3 oncone(double deg, double z) {
  const double r = 2.0 + 0.5 * z;
  return {r * std::cos(deg * degree), r * std::sin(deg * degree), z};
}
Vec3 ontorus(double deg, double tube) {
  const double r = 3.0 + std::cos(tube * degree);
  return {r * std::cos(deg * degree), r * std::sin(deg * degree), std::sin(tube * degree)};
}
Vec3 onsphere(double deg, double lat) {
  const double r = 4.0 * std::cos(lat * degree);
  return {r * std::cos(deg * degree), r * std::sin(deg * degree), 4.0 * std::sin(lat * degree)};
}
Vec3 oncylinder(double deg, double z) { return {2.0 * std::cos(deg * degree), 2.0 * std::sin(deg * degree), z}; }
// The torus's points 0.6 off it, on the tube of radius 1.6.
Vec3 offtorus(double deg, double tube) {
  const double r = 3.0 + 1.6 * std::cos(tube * degree);
  return {r * std::cos(deg * degree), r * std::sin(deg * degree), 1.6 * std::sin(tube * degree)};
}
using Surfpoint = Vec3 (*)(double, double);
std::string pointstext(const std::vector<Vec3>& pts) {
  std::string c = "curd 1 lp3\n";
  char b[96];
  for (const Vec3& x : pts) {
    std::snprintf(b, sizeof b, "%.12g %.12g %.12g\n", x.x, x.y, x.z);
    c += b;
  }
  return c + ";;\n";
}
// The closed curve of the cylinder's winding form on surface f, its second
// parameter running between lo and hi as z does there: it winds once round
// the z axis.
std::vector<Vec3> windpoints(Surfpoint f, double lo, double hi) {
  std::vector<Vec3> pts;
  for (int k = 0; k <= 24; ++k) {
    const double z = k % 6 == 0 ? 3.54 : 2.5 + 0.2 * std::abs(3 - k % 6);
    pts.push_back(f(225.0 + 15.0 * k, lo + (hi - lo) * (z - 2.5) / 1.04));
  }
  return pts;
}
// The closed curve round surface f's axis at v, 32 points.
std::vector<Vec3> circlepoints(Surfpoint f, double v) {
  std::vector<Vec3> pts;
  for (int k = 0; k <= 32; ++k) pts.push_back(f(11.25 * (k % 32), v));
  return pts;
}
// The closed curve round the patch [u0, u1] x [v0, v1] of surface f's
// parameters, eight points a side.
std::vector<Vec3> patchpoints(Surfpoint f, double u0, double u1, double v0, double v1) {
  std::vector<Vec3> pts;
  for (int k = 0; k < 8; ++k) pts.push_back(f(u0 + (u1 - u0) * k / 8.0, v0));
  for (int k = 0; k < 8; ++k) pts.push_back(f(u1, v0 + (v1 - v0) * k / 8.0));
  for (int k = 0; k < 8; ++k) pts.push_back(f(u1 - (u1 - u0) * k / 8.0, v1));
  for (int k = 0; k <= 8; ++k) pts.push_back(f(u0, v1 - (v1 - v0) * k / 8.0));
  return pts;
}

// Refused parameters: one message, an empty "dome.hx", no lattice, and the
// run ends at the lattice's line, before any deck is written.
TEST(Latgen, RefusedParameters) {
  struct Case {
    const char* line;
    const char* message;
    std::string curve = closedsquare;
    std::string surface = "sd 1 plan 0 0 0 0 0 1\n";
  };
  const Case cases[] = {
      {"lattice 0 0 0 1 90 0 0 0 1 0 0 1 1.0 0", " error - illegal lattice type 0 (1 triangular, 2 quadrilateral)"},
      {"lattice 3 0 0 1 90 0 0 0 1 0 0 1 1.0 0", " error - illegal lattice type 3 (1 triangular, 2 quadrilateral)"},
      {"lattice -1 0 0 1 90 0 0 0 1 0 0 1 1.0 0", " error - illegal lattice type -1 (1 triangular, 2 quadrilateral)"},
      // The rows of a lattice below (or within the band of) a curve that
      // winds round a cylinder never meet it; outside the square of its face.
      {"lattice 2 9 2 1 90 2.5 2.5 0 0 1 0 1 0.5 1",
       " error - lattice boundary curve winds round the cylinder and bounds no region", cylindercurve(true), cylinder},
      {"lattice 2 0 0 1 90 2 0 3 0 0 1 1 0.5 0",
       " error - lattice boundary curve winds round the cylinder and bounds no region", cylindercurve(true), cylinder},
      {"lattice 1 0 0 1 90 2 0 3 0 0 1 1 0.5 0",
       " error - lattice boundary curve winds round the cylinder and bounds no region", cylindercurve(true), cylinder},
      // A curve that winds round a cone's axis holds the apex, where the cone
      // has no normal, and the rows ran past it onto the other nappe; one
      // that runs onto the other nappe passes through it.
      {"lattice 2 9 2 1 90 2.5 2.5 0 0 1 0 1 0.5 1",
       " error - lattice boundary curve meets or winds round the apex of the cone",
       pointstext(windpoints(oncone, 2.5, 3.54)), cone},
      {"lattice 1 0 0 1 90 2.5 2.5 0 0 1 0 1 0.5 0",
       " error - lattice boundary curve meets or winds round the apex of the cone",
       pointstext(windpoints(oncone, 2.5, 3.54)), cone},
      {"lattice 2 0 0 1 90 2.6 0 1 0 0 1 1 0.25 0",
       " error - lattice boundary curve meets or winds round the apex of the cone",
       pointstext(patchpoints(oncone, -30, 30, -6, 2)), cone},
      // Round a torus's axis, or round its tube, a curve bounds no region.
      {"lattice 2 9 2 1 90 2.5 2.5 0 0 1 0 1 0.5 1",
       " error - lattice boundary curve winds round the torus and bounds no region",
       pointstext(windpoints(ontorus, 30, 65)), torus},
      {"lattice 1 0 0 1 90 2.5 2.5 0 0 1 0 1 0.5 0",
       " error - lattice boundary curve winds round the torus and bounds no region",
       pointstext(windpoints(ontorus, 30, 65)), torus},
      {"lattice 2 0 0 1 90 4.2 0 0 0 0 1 1 0.25 0",
       " error - lattice boundary curve winds round the torus and bounds no region",
       pointstext({ontorus(10, 0), ontorus(20, 90), ontorus(10, 180), ontorus(20, 270), ontorus(10, 360)}), torus},
      // The same on surfaces of revolution: round a cylinder's, and round the
      // apex of a cone's.
      {"lattice 2 9 2 1 90 2.5 2.5 0 0 1 0 1 0.5 1",
       " error - lattice boundary curve winds round the surface of revolution and bounds no region",
       cylindercurve(true), revcylinder},
      {"lattice 1 0 0 1 90 2.5 2.5 0 0 1 0 1 0.5 0",
       " error - lattice boundary curve winds round the surface of revolution and bounds no region",
       cylindercurve(true), revcylinder},
      {"lattice 2 9 2 1 90 2.5 2.5 0 0 1 0 1 0.5 1",
       " error - lattice boundary curve winds round the apex of the surface of revolution",
       pointstext(windpoints(oncone, 2.5, 3.54)), revcone},
      // Below the curve round the sphere's north cap from the south pole: the
      // region is more than the half of the sphere about the centre.
      {"lattice 2 9 2 1 90 0 0 -5 0 1 0 1 0.5 1",
       " error - lattice boundary curve reaches past the half of the surface that faces the centre",
       pointstext(windpoints(onsphere, 38.7, 62.2)), sphere},
      {"lattice 1 9 2 1 90 0 0 -5 0 1 0 1 0.5 1",
       " error - lattice boundary curve reaches past the half of the surface that faces the centre",
       pointstext(windpoints(onsphere, 38.7, 62.2)), sphere},
      {"lattice 2 0 0 1 90 -2.6 0 1 0 0 1 1 0.25 0", " error - lattice centre must lie inside the boundary",
       pointstext(patchpoints(oncone, -30, 30, 0, 2)), cone},
      {"lattice 2 0 0 1 90 2.6 0 1 0 0 1 1 0.25 0", " error - lattice centre must lie inside the boundary",
       pointstext(patchpoints(oncone, -30, 30, -8, -6)), cone},
      {"lattice 1 0 0 1 90 -4.2 0 0 0 0 1 1 0.25 0", " error - lattice centre must lie inside the boundary",
       pointstext(patchpoints(ontorus, -20, 20, -30, 30)), torus},
      {"lattice 2 0 0 1 90 2.5 0 5 0 0 1 1 0.25 0", " error - lattice centre must lie inside the boundary",
       cylindercurve(false), cylinder},
      {"lattice 1 0 0 1 90 -2.5 0 1 0 0 1 1 0.25 0", " error - lattice centre must lie inside the boundary",
       cylindercurve(false), cylinder},
      // The rows of apexes draw together on a sphere until, beyond the
      // boundary, they fold back at cells of no shell: a row's extension ran
      // back across the region, the rows built on it a second lattice over it.
      {"lattice 1 1 0 1 90 0 -9.396926207859085 -3.420201433256686 0 -0.9396926207859084 -0.3420201433256687 1 "
       "2.7397460093877295 0",
       " error - lattice rows fold back: a cell folds over or is flat near -5.1754E+00 -2.7289E-02 -8.5566E+00",
       "curd 1 lp3 -9.378851279234961 -3.2217562232393657 1.2874142767622017 -7.230269478572866 -0.240319081705747 "
       "-6.9040169471247514 -3.425320074562709 0.6579513163606294 -9.371994582376637 9.65953995482254 "
       "-2.431115364749784 -0.8848536288361427 ;;\n",
       "sd 1 sphe 0 0 0 10\n"},
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 0.0 0", " error - lattice edge length must be positive"},
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 -1.0 0", " error - lattice edge length must be positive"},
      {"lattice 2 0 0 1 90 0 0 0 0 0 0 1 1.0 0", " error - lattice normal must not be zero"},
      {"lattice 2 0 0 1 0 0 0 0 1 0 0 1 1.0 0", " error - lattice angle must not be 0 or 180 degrees"},
      {"lattice 2 0 1 1 180 0 0 0 1 0 0 1 1.0 0", " error - lattice angle must not be 0 or 180 degrees"},
      {"lattice 2 0 0 1 90 0 0 0 0 0 1 1 1.0 0",
       " error - lattice normal is parallel to the surface normal at the centre"},
      {"lattice 1 0 0 1 90 -2.5 -2.5 0 1 0 0 1 1.0 0",
       " error - lattice centre must differ from the first boundary point"},
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 0.001 0", " error - lattice of over 10000000 nodes"},
      // 65 grid points, each a filled face of 401 x 401 nodes.
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 400", " error - lattice of over 10000000 nodes"},
      {"lattice 2 0 0 1 90 0 0 0 1 0 0 7 1.0 0", " error - lattice boundary curve has fewer than three points"},
      {"lattice 2 0 0 1 90 10 10 0 1 0 0 1 1.0 0", " error - lattice centre must lie inside the boundary"},
      {"lattice 1 0 0 1 0 10 10 0 0 0 1 1 1.0 0", " error - lattice centre must lie inside the boundary"},
      {"lattice 2 0 0 1 90 2.5 0 0 1 0 0 1 1.0 0", " error - lattice centre must lie inside the boundary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    hxtest::Hxrun r;
    runsession(r, session(c.line, c.curve, c.surface));
    ASSERT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(count(r.out, c.message), 1u) << r.out;
    EXPECT_EQ(count(r.out, " error - "), 1u) << r.out;
    EXPECT_NE(r.out.find("       0 OUTPUT FILE(S) WRITTEN"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(r.path("dome.hx")));
    EXPECT_EQ(r.file("dome.hx"), "");
    EXPECT_FALSE(std::filesystem::exists(r.path("lat.k")));
    EXPECT_TRUE(lattice().nodes.empty());
  }
}

// The square of the cylinder's face is laid, and its region lies within
// the boundary's span along the axis: a point past it is beyond, whatever
// its crossings say.
TEST(Latgen, CylinderRegion) {
  hxtest::Hxrun r;
  runsession(r, session("lattice 2 0 0 1 90 2.5 0 1 0 0 1 1 0.25 0", cylindercurve(false), cylinder));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_GT(tally(lattice()).interior, 40);
  LatticeParams p;
  p.surface = 1;
  p.edge = 0.25;
  const std::string curve = cylindercurve(false);
  for (std::size_t at = curve.find("lp3") + 3; at < curve.size();) {
    Vec3 b;
    int used = 0;
    if (std::sscanf(curve.c_str() + at, " %lf %lf %lf%n", &b.x, &b.y, &b.z, &used) != 3) break;
    p.boundary.push_back(b);
    at += static_cast<std::size_t>(used);
  }
  ASSERT_EQ(p.boundary.size(), 33u);
  EXPECT_FALSE(windsroundcylinder(p));
  p.centre = {2.5, 0, 1};
  EXPECT_TRUE(centrewithin(p, 3.0));
  p.centre = {-2.5, 0, 1};
  EXPECT_FALSE(centrewithin(p, 3.0));
  const Latspan span = latspan(p);
  EXPECT_FALSE(span.beyond({2, 0, 0}));
  EXPECT_FALSE(span.beyond({-2, 0, 2}));
  EXPECT_TRUE(span.beyond({2, 0, -0.01}));
  EXPECT_TRUE(span.beyond({2, 0, 2.01}));
}

// The map of the region on a cone, a torus and a sphere: a point of the
// surface outside the region, clear of the boundary, is beyond; inside, or
// near the boundary, it is not. On the cone the other nappe is beyond; on
// the torus the region repeats at every whole turn of either angle.
TEST(Latgen, ChartRegion) {
  struct Case {
    std::string surface;
    std::vector<Vec3> boundary;
    Vec3 centre;
    std::vector<Vec3> in, out;
  };
  const Case cases[] = {
      {cone, patchpoints(oncone, -30, 30, 0, 2), oncone(0, 1),
       {oncone(0, 1), oncone(25, 0.2), oncone(30, 1)},
       {oncone(180, 1), oncone(0, 6), oncone(0, -3), {2, 0, -8}, {-1.5, 0, -7}}},
      {torus, patchpoints(ontorus, -20, 20, -30, 30), ontorus(0, 0),
       {ontorus(0, 0), ontorus(15, 25), ontorus(360, 0), ontorus(-360, 20)},
       {ontorus(180, 0), ontorus(0, 180), ontorus(0, 90), ontorus(90, -90)}},
      // Across the angle where the image's angles turn over.
      {torus, patchpoints(ontorus, 160, 200, 150, 210), ontorus(180, 180),
       {ontorus(180, 180), ontorus(-175, 175), ontorus(175, -175)}, {ontorus(0, 0), ontorus(120, 180)}},
      {sphere, patchpoints(onsphere, -30, 30, -25, 25), onsphere(0, 0),
       {onsphere(0, 0), onsphere(20, -20)}, {onsphere(180, 0), onsphere(0, 80), onsphere(0, -90), onsphere(90, 0)}},
      // A surface of revolution unrolled, and about its profile's end on the
      // axis (the cap round it holds that pole).
      {revcylinder, patchpoints(oncylinder, -40, 40, 0, 2), oncylinder(0, 1),
       {oncylinder(0, 1), oncylinder(35, 1.8), oncylinder(360, 0.5)},
       {oncylinder(180, 1), oncylinder(90, 1), oncylinder(0, 4), oncylinder(0, -2)}},
      {revsphere(), circlepoints(onsphere, 50), onsphere(0, 90),
       {onsphere(0, 90), onsphere(100, 70)}, {onsphere(0, 0), onsphere(200, 20), onsphere(0, -90)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    hxtest::Hxrun r;
    runsession(r, c.surface + "end\n");
    ASSERT_EQ(r.status, 0) << r.out;
    LatticeParams p;
    p.surface = 1;
    p.edge = 0.1;
    p.boundary = c.boundary;
    p.centre = c.centre;
    const char* why = latregionrefusal(p, 10.0);
    EXPECT_EQ(why, nullptr) << why;
    const Latchart chart = latchart(p);
    ASSERT_TRUE(chart.bounded);
    for (const Vec3& q : c.in) EXPECT_FALSE(chart.beyond(q)) << q.x << " " << q.y << " " << q.z;
    for (const Vec3& q : c.out) EXPECT_TRUE(chart.beyond(q)) << q.x << " " << q.y << " " << q.z;
  }
}

// The region of the boundary's feet, with no margin: on the cylinder
// inside three chords of 22.5 degrees closed by one of 67.5 (0.34 under
// the surface, the margin about the chords where the map leaves a point to
// the crossings 1.1), and on the sphere inside the chords of a triangle 76
// degrees from the pole (the arc of a chord's feet 12 degrees nearer the
// pole than its ends), a point beyond the feet but within the margin is
// outside, as a point far off is, and one inside is not.
TEST(Latgen, RegionOfTheFeet) {
  struct Case {
    std::string surface;
    std::vector<Vec3> boundary;
    Vec3 centre;
    std::vector<Vec3> in, near, far;
  };
  const Case cases[] = {
      {cylinder,
       {oncylinder(0, 0), oncylinder(22.5, -0.8), oncylinder(45, -0.8), oncylinder(67.5, 0), oncylinder(0, 0)},
       oncylinder(33.75, -0.3),
       {oncylinder(33.75, -0.3), oncylinder(10, -0.2), oncylinder(60, -0.1)},
       {oncylinder(-15, 0), oncylinder(80, -0.05), oncylinder(33.75, 0.1)},
       {oncylinder(180, 0), oncylinder(33.75, 3)}},
      {sphere, {onsphere(0, 14), onsphere(120, 14), onsphere(240, 14), onsphere(0, 14)}, onsphere(0, 90),
       {onsphere(0, 90), onsphere(60, 35), onsphere(0, 20)},
       {onsphere(60, 20), onsphere(180, 22), onsphere(300, 18)},
       {onsphere(0, -40), onsphere(60, -10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    hxtest::Hxrun r;
    runsession(r, c.surface + "end\n");
    ASSERT_EQ(r.status, 0) << r.out;
    LatticeParams p;
    p.surface = 1;
    p.edge = 0.1;
    p.boundary = c.boundary;
    p.centre = c.centre;
    EXPECT_EQ(latregionrefusal(p, 10.0), nullptr);
    const Latchart chart = latchart(p, true);
    ASSERT_TRUE(chart.exact);
    for (const Vec3& q : c.in) EXPECT_FALSE(chart.outside(q)) << q.x << " " << q.y << " " << q.z;
    for (const Vec3& q : c.near) {
      EXPECT_FALSE(chart.beyond(q)) << q.x << " " << q.y << " " << q.z;
      EXPECT_TRUE(chart.outside(q)) << q.x << " " << q.y << " " << q.z;
    }
    for (const Vec3& q : c.far) EXPECT_TRUE(chart.outside(q)) << q.x << " " << q.y << " " << q.z;
  }
}

// A boundary drawn off the surface meets the rows only where they pass
// near it: on a torus the triangular rows ran round the tube past the
// patch that its feet bound, a lattice of over 1,400 faces written for a
// patch of 46 by 58 degrees, and on a cylinder's surface of revolution
// over 1,200 for one of 80 degrees by 2; each row stops where it leaves
// the patch (within an edge of it).
Vec3 offcylinder(double deg, double z) { return {2.6 * std::cos(deg * degree), 2.6 * std::sin(deg * degree), z}; }
TEST(Latgen, RowsStopWhereTheyLeaveTheRegion) {
  struct Case {
    std::string curve, surface;
    const char* line;
    bool torus;  // else the cylinder
    double du, dv;  // the patch's half-widths, an edge added
  };
  const Case cases[] = {
      {pointstext(patchpoints(offtorus, -23, 23, -29, 29)), torus, "lattice 1 0 0 1 90 4.2 0 0 0 0 1 1 0.2 0", true,
       26.0, 40.0},
      {pointstext(patchpoints(offcylinder, -40, 40, 0, 2)), revcylinder, "lattice 1 0 0 1 90 2.5 0 1 0 0 1 1 0.25 0",
       false, 48.0, 1.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    hxtest::Hxrun r;
    runsession(r, session(c.line, c.curve, c.surface));
    ASSERT_EQ(r.status, 0) << r.out;
    const Lattice& lat = lattice();
    hxint inside = 0;
    for (const Latnode& n : lat.nodes) {
      if (n.gone || n.status != 1) continue;
      ++inside;
      const Vec3 x = n.pt[interior];
      const double u = std::atan2(x.y, x.x) / degree;
      const double v = c.torus ? std::atan2(x.z, std::hypot(x.x, x.y) - 3.0) / degree : x.z - 1.0;
      EXPECT_LT(std::fabs(u), c.du) << x.x << " " << x.y << " " << x.z;
      EXPECT_LT(std::fabs(v), c.dv) << x.x << " " << x.y << " " << x.z;
    }
    EXPECT_GT(inside, 20);
    EXPECT_LT(lat.nfaces, 150);
  }
}

// A start one step from the point whatever the length of the direction.
TEST(Latgen, ConstrainedProjectionStartsOneStepAway) {
  hxtest::Hxrun r;
  runsession(r, "sd 1 sphe 0 0 0 1\nend\n");
  ASSERT_EQ(r.status, 0) << r.out;
  Vec3 q1, q2;
  srfplaneproj({0, 0, 1}, {0, 0, 1}, {1, 0, 0}, 0.5, 1, q1);
  srfplaneproj({0, 0, 1}, {0, 0, 1}, {40, 0, 0}, 0.5, 1, q2);
  EXPECT_EQ(q1.x, q2.x);
  EXPECT_EQ(q1.z, q2.z);
  EXPECT_GT(q1.x, 0.0);
  EXPECT_NEAR(std::hypot(q1.x, q1.y, q1.z - 1.0), 0.5, 1e-5);
  EXPECT_NEAR(std::hypot(q1.x, q1.y, q1.z), 1.0, 1e-5);
}

// The boundary: an open curve is closed; a long boundary (arc lengths
// beyond a million) keeps every boundary face.
TEST(Latgen, BoundaryRules) {
  struct Case {
    const char* curve;
    const char* line;
    hxint shells;
  };
  const Case cases[] = {
      {closedsquare, "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0", 36},
      {opensquare, "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0", 36},
      // Turning the other way, the boundary still winds round the centre.
      {"curd 1 lp3 -2.5 -2.5 0 -2.5 2.5 0 2.5 2.5 0 2.5 -2.5 0 ;;\n", "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0", 36},
      {"curd 1 lp3 -2.5e6 -2.5e6 0 2.5e6 -2.5e6 0 2.5e6 2.5e6 0 -2.5e6 2.5e6 0 -2.5e6 -2.5e6 0 ;;\n",
       "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0e6 0", 36},
  };
  std::string first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    hxtest::Hxrun r;
    runsession(r, session(c.line, c.curve));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(static_cast<hxint>(hxtest::readdeck(r.file("lat.k")).shells.size()), c.shells);
    if (c.curve == opensquare) {
      EXPECT_EQ(r.file("dome.hx"), first);
    }
    if (first.empty()) first = r.file("dome.hx");
  }
}

// A lattice by hand: nodes at the given points, all interior unless listed
// as boundary nodes with a column crossing at their point.
struct Handmade {
  Lattice lat;
  hxint node(Vec3 p, bool boundary = false) {
    const hxint id = lat.addnode(0, static_cast<hxint>(lat.nodes.size()));
    Latnode& n = lat.nodes.back();
    n.normal = {0, 0, 1};
    if (boundary) {
      n.status = -1;
      n.hascol = true;
      n.pt[colcross] = p;
    } else {
      n.status = 1;
      n.pt[interior] = p;
    }
    return id;
  }
  void faces() {
    for (hxint i : lat.nodeorder())
      if (lat.nodes[static_cast<std::size_t>(i)].status == 1) latsortedges(lat, i);
    for (hxint i : lat.nodeorder())
      if (lat.nodes[static_cast<std::size_t>(i)].status == 1) latfaces(lat, i);
  }
};

// A ring of k nodes: its inside is a face of k edges when k is 3 to 5 or
// the edges have intermediate points (the quad mesher fills it), else left
// out and counted; its outside is never a face.
TEST(Latgen, FaceLoops) {
  struct Case {
    int k;
    hxint inter, faces, dropped, blocks;
  };
  const Case cases[] = {{3, 0, 1, 0, 1}, {4, 0, 1, 0, 1}, {5, 0, 1, 0, 1}, {6, 0, 0, 1, 0}, {7, 0, 0, 1, 0},
                        {6, 1, 1, 0, 1}, {7, 1, 1, 0, 1}, {40, 2, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Handmade h;
    h.lat.inter = c.inter;
    for (int i = 0; i < c.k; ++i) {
      const double a = 2.0 * M_PI * i / c.k;
      h.node({std::cos(a), std::sin(a), 0});
    }
    for (int i = 0; i < c.k; ++i) h.lat.addedge(i, (i + 1) % c.k, 0);
    h.faces();
    EXPECT_EQ(h.lat.nfaces, c.faces);
    EXPECT_EQ(h.lat.dropped, c.dropped);
    EXPECT_EQ(static_cast<hxint>(count(latblocks(h.lat), "block ")), c.blocks);
    latnumber(h.lat);
    (void)latbeams(h.lat);
    const std::vector<Latfacerec> f = latfacelists(h.lat);
    ASSERT_EQ(static_cast<hxint>(f.size()), c.faces);
    // A triangle lists its third corner twice; "dome.hx" repeats the first.
    if (c.k == 3) {
      EXPECT_EQ(f[0].corners[3], f[0].corners[2]);
      EXPECT_EQ(f[0].edges[0], 3);
    }
    // From five corners on, a face lists its k corners, each once, and its
    // k edges, each once, the edge entry closed by 0.
    if (c.k >= 5 && c.faces == 1) {
      const auto k = static_cast<std::size_t>(c.k);
      EXPECT_EQ(f[0].edges[0], c.k);
      ASSERT_EQ(f[0].corners.size(), k);
      ASSERT_EQ(f[0].edges.size(), std::max<std::size_t>(k + 2, 6));
      std::set<hxint> corners(f[0].corners.begin(), f[0].corners.end());
      EXPECT_EQ(corners.size(), k);
      EXPECT_EQ(corners.count(0), 0u);
      std::set<hxint> edges(f[0].edges.begin() + 1, f[0].edges.begin() + 1 + c.k);
      EXPECT_EQ(edges.size(), k);
      EXPECT_EQ(edges.count(0), 0u);
      EXPECT_EQ(f[0].edges[k + 1], 0);
      // Each corner is an end of the edge listed before it and of the next.
      for (std::size_t j = 0; j < k; ++j) {
        const hxint num = f[0].edges[(j + k - 1) % k + 1];
        const auto& e =
            *std::find_if(h.lat.edges.begin(), h.lat.edges.end(), [&](const Latedge& d) { return d.number == num; });
        const hxint a = h.lat.nodes[static_cast<std::size_t>(e.a)].num[interior];
        const hxint b = h.lat.nodes[static_cast<std::size_t>(e.b)].num[interior];
        EXPECT_TRUE(f[0].corners[j] == a || f[0].corners[j] == b) << j;
      }
    }
  }
}

// Three rows of a triangular lattice, the middle one of columns 0 to 4 and
// the rows over and under it of every span of columns from -2 to 6, each
// row's nodes joined along it and to the row above by one slanted
// direction: where a row runs on past the one it stands on (a sideways
// extension) its ends hold no slanted edge, spurs and chains off the
// outline. Every rhombus of four nodes is a cell, traced once: the walk
// round the outline that met a node of one edge stopped the tracing at its
// start, and the cells after it there were lost (a triangular lattice on a
// cylinder written with holes, with NORMAL TERMINATION), and the outline,
// traced again from a spur, took the slot of a cell beside it, which was
// then traced again (on the plane a third shell on eight edges).
TEST(Latgen, CellsBesideSpurs) {
  const double rise = std::sqrt(3.0) / 2.0;
  for (int a1 = -2; a1 <= 6; ++a1)
    for (int b1 = a1; b1 <= 6; ++b1)
      for (int a2 = -2; a2 <= 6; ++a2)
        for (int b2 = a2; b2 <= 6; ++b2) {
          Handmade h;
          std::map<std::pair<int, int>, hxint> at;
          for (int k = 0; k <= 4; ++k) at[{0, k}] = h.node({static_cast<double>(k), 0, 0});
          for (int k = a1; k <= b1; ++k) at[{1, k}] = h.node({k + 0.5, rise, 0});
          for (int k = a2; k <= b2; ++k) at[{-1, k}] = h.node({k - 0.5, -rise, 0});
          const auto has = [&](int r, int k) { return at.count({r, k}) != 0; };
          for (int r = -1; r <= 1; ++r)
            for (int k = -2; k < 6; ++k)
              if (has(r, k) && has(r, k + 1)) h.lat.addedge(at[{r, k}], at[{r, k + 1}], 0);
          hxint cells = 0;
          for (int r = -1; r <= 0; ++r)
            for (int k = -2; k <= 6; ++k) {
              if (has(r, k) && has(r + 1, k)) h.lat.addedge(at[{r, k}], at[{r + 1, k}], 0);
              if (has(r, k) && has(r, k + 1) && has(r + 1, k) && has(r + 1, k + 1)) ++cells;
            }
          h.faces();
          latnumber(h.lat);
          (void)latbeams(h.lat);
          std::set<std::set<hxint>> listed;
          for (const Latfacerec& f : latfacelists(h.lat))
            listed.insert(std::set<hxint>(f.corners.begin(), f.corners.begin() + 4));
          if (h.lat.nfaces != cells || static_cast<hxint>(listed.size()) != cells)
            ADD_FAILURE() << "rows over " << a1 << " to " << b1 << ", under " << a2 << " to " << b2 << ": "
                          << h.lat.nfaces << " faces, " << listed.size() << " listed apart, of " << cells << " cells";
        }
}

// Lists that lead a walk round a cycle away from where it started: the walk
// ends after as many steps as there are edges, and the loop is dropped.
TEST(Latgen, WalkIsBounded) {
  Handmade h;
  const hxint o = h.node({0, 0, 0}), b = h.node({1, 0, 0}), x1 = h.node({0, 1, 0}), x2 = h.node({-1, 1, 0}),
              x3 = h.node({-1, 2, 0});
  h.lat.addedge(o, b, 0);    // 0
  h.lat.addedge(o, x1, 0);   // 1
  h.lat.addedge(x1, x2, 0);  // 2
  h.lat.addedge(x2, x3, 0);  // 3
  h.lat.addedge(x3, x1, 0);  // 4
  h.lat.addedge(b, x3, 0);   // 5
  // Lists whose orders disagree: from x1 the walk turns into the triangle
  // x1 x2 x3 and goes round it for ever.
  h.lat.nodes[static_cast<std::size_t>(o)].links[interior] = {0, 1};
  h.lat.nodes[static_cast<std::size_t>(x1)].links[interior] = {4, 2};
  h.lat.nodes[static_cast<std::size_t>(x2)].links[interior] = {2, 3};
  h.lat.nodes[static_cast<std::size_t>(x3)].links[interior] = {3, 4, 5};
  latfaces(h.lat, o);
  EXPECT_EQ(h.lat.nfaces, 0);
}

// Walks over lists in disagreeing orders, on a grid whose outer ring lies
// beyond the boundary and with spurs of one edge: where each walk ends is
// read from the walks' chains and rounds, and the faces found are those of
// the walks taken step by step. The second lattice holds an edge missing
// from its far end's list, which makes every walk go step by step.
TEST(Latgen, WalkEndsAsTaken) {
  for (const int m : {6, 9, 14}) {
    SCOPED_TRACE(m);
    std::vector<Lattice> runs;
    for (const bool stepwise : {false, true}) {
      Handmade h;
      const auto id = [&](int i, int j) { return static_cast<hxint>(i * m + j); };
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
          h.node({static_cast<double>(j), static_cast<double>(i), 0}, i == 0 || j == 0 || i == m - 1 || j == m - 1);
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
          if (j + 1 < m && i > 0 && i < m - 1) h.lat.addedge(id(i, j), id(i, j + 1), 0);
          if (i + 1 < m && j > 0 && j < m - 1) h.lat.addedge(id(i, j), id(i + 1, j), 1);
        }
      // Spurs: a node of one edge off every fifth inner node.
      for (int i = 1; i < m - 1; ++i)
        for (int j = 1; j < m - 1; ++j)
          if ((i * m + j) % 5 == 0) h.lat.addedge(id(i, j), h.node({j + 0.3, i + 0.4, 0}), 2);
      if (stepwise) {
        const hxint p = h.node({-5, -5, 0}), q = h.node({-6, -5, 0}), r = h.node({-5, -6, 0});
        h.lat.addedge(p, q, 0);
        const auto pq = static_cast<hxint>(h.lat.edges.size()) - 1;
        h.lat.addedge(p, r, 0);
        h.lat.nodes[static_cast<std::size_t>(r)].links[interior] = {pq};
      }
      for (hxint i : h.lat.nodeorder())
        if (h.lat.nodes[static_cast<std::size_t>(i)].status == 1) latsortedges(h.lat, i);
      // Every third list turned round, every third after the first rotated.
      for (std::size_t i = 0; i < static_cast<std::size_t>(m * m); ++i) {
        auto& l = h.lat.nodes[i].links[interior];
        if (i % 3 == 0) std::reverse(l.begin(), l.end());
        if (i % 3 == 1 && l.size() > 1) std::rotate(l.begin(), l.begin() + 1, l.end());
      }
      for (hxint i : h.lat.nodeorder())
        if (h.lat.nodes[static_cast<std::size_t>(i)].status == 1) latfaces(h.lat, i);
      EXPECT_EQ(h.lat.walks.regular, !stepwise);
      runs.push_back(std::move(h.lat));
    }
    const Lattice& a = runs[0];
    const Lattice& b = runs[1];
    EXPECT_GT(a.faces.size(), 0u);
    EXPECT_EQ(a.nfaces, b.nfaces);
    EXPECT_EQ(a.dropped, b.dropped);
    ASSERT_EQ(a.faces.size(), b.faces.size());
    for (std::size_t f = 0; f < a.faces.size(); ++f) {
      EXPECT_EQ(a.faces[f].loop, b.faces[f].loop) << f;
      EXPECT_EQ(a.faces[f].kept, b.faces[f].kept) << f;
    }
  }
}

// The boundary order: a point outside every segment's window takes the
// nearest vertex; a point without an edge gets no number and makes no
// face, and the next point pairs with the last one that had an edge.
TEST(Latgen, BoundaryOrderAndFaces) {
  const std::vector<Vec3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  {
    Handmade h;
    const hxint n = h.node({1.5, 1.5, 0}, true);
    latbndparam(h.lat, n, square);
    EXPECT_DOUBLE_EQ(h.lat.nodes[static_cast<std::size_t>(n)].bpar[colcross], 2.0);
    EXPECT_EQ(h.lat.border.size(), 1u);
  }
  Handmade h;
  const hxint in = h.node({0.5, 0.5, 0});
  const hxint b1 = h.node({0.5, 0, 0}, true), b2 = h.node({1, 0.5, 0}, true), b3 = h.node({0.5, 1, 0}, true);
  h.lat.addedge(in, b1, 1);
  h.lat.addedge(in, b3, 1);
  for (hxint n : {b1, b2, b3}) latbndparam(h.lat, n, square);
  ASSERT_EQ(h.lat.border, (std::vector<hxint>{b1, b2, b3}));
  EXPECT_EQ(latnumber(h.lat), 3);
  EXPECT_EQ(h.lat.nodes[static_cast<std::size_t>(b2)].num[colcross], 0);
  (void)latbeams(h.lat);
  const std::vector<Latfacerec> f = latfacelists(h.lat);
  // b1 to b3 round the inner node, then b3 back to b1.
  ASSERT_EQ(f.size(), 2u);
  const hxint n1 = h.lat.nodes[static_cast<std::size_t>(b1)].num[colcross];
  const hxint n3 = h.lat.nodes[static_cast<std::size_t>(b3)].num[colcross];
  const hxint ni = h.lat.nodes[static_cast<std::size_t>(in)].num[interior];
  EXPECT_EQ(f[0].corners, (std::vector<hxint>{n1, ni, n3, 0, 0}));
  EXPECT_EQ(f[1].corners, (std::vector<hxint>{n3, ni, n1, 0, 0}));
  EXPECT_EQ(f[0].edges[0], 3);
}

// The points that the part writes as nodes are those an edge holds: an
// interior node of no edge (a triangular lattice's node whose neighbours
// inside lie along neither direction of its edges) and a crossing of none
// get no number, which no beam or shell would hold; the two crossings of
// a node at one point are one number where an edge holds either.
TEST(Latgen, NumbersThePointsEdgesHold) {
  Handmade h;
  const hxint in = h.node({0.5, 0.5, 0}), lone = h.node({0.2, 0.2, 0});
  const hxint held = h.node({0.5, 0, 0}, true), bare = h.node({1, 0.5, 0}, true), corner = h.node({1, 1, 0}, true);
  Latnode& c = h.lat.nodes[static_cast<std::size_t>(corner)];
  c.hasrow = true;
  c.pt[rowcross] = c.pt[colcross];
  h.lat.addedge(in, held, 1);
  h.lat.addedge(in, corner, 0);
  ASSERT_TRUE(latshared(c));
  EXPECT_EQ(latnumber(h.lat), 3);
  const auto num = [&](hxint n, Latpt s) { return h.lat.nodes[static_cast<std::size_t>(n)].num[s]; };
  EXPECT_GT(num(in, interior), 0);
  EXPECT_EQ(num(lone, interior), 0);
  EXPECT_GT(num(held, colcross), 0);
  EXPECT_EQ(num(bare, colcross), 0);
  EXPECT_GT(num(corner, rowcross), 0);
  EXPECT_EQ(num(corner, colcross), num(corner, rowcross));
  const std::vector<Vec3> x = latcoords(h.lat);
  ASSERT_EQ(x.size(), 4u);
  EXPECT_EQ(x[static_cast<std::size_t>(num(corner, rowcross))].y, 1.0);
}

// The boundary parameter of a point of a boundary of many segments, as the
// whole scan of the rule gives it: the nearest segment whose window holds
// the point (the first of equal ones), else the nearest point of any.
double scannedbpar(const std::vector<Vec3>& b, Vec3 x) {
  double before = 0.0, best = 1e18, par = 0.0, vbest = 1e300, vpar = 0.0;
  bool found = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const Vec3 d = b[(i + 1) % b.size()] - b[i];
    const double len = norm(d);
    if (len == 0.0) continue;
    const double t = dot(x - b[i], d) / (len * len), tc = std::fmin(std::fmax(t, 0.0), 1.0);
    const double dist = norm(b[i] + tc * d - x);
    if (dist < vbest) vbest = dist, vpar = before + tc * len;
    if (t > -0.01 && t < 1.01 && dist < best) best = dist, par = before + tc * len, found = true;
    before += len;
  }
  return found ? par : vpar;
}

// A lattice's nodes are counted as they are made, against what the work
// space holds: the square of half-width 2.5 at edge 0.05 (some 10,000
// nodes of each kind) is built in a work space of 40 megabytes, and in one
// of 1 megabyte (some 1,250 lattice nodes) it ends the run with the work
// space's report, the lattice not built on past it.
TEST(Latgen, NodesPastTheWorkSpaceEndTheRun) {
  for (const char* line : {"lattice 2 0 0 1 90 0 0 0 1 0 0 1 0.05 0", "lattice 1 0 0 1 0 0 0 0 0 0 1 1 0.05 0"}) {
    SCOPED_TRACE(line);
    hxtest::Hxrun r;
    runsession(r, session(line));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_GT(lattice().nodes.size(), 9000u);
    runsession(r, session(line), "len=1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(" error - too much memory requested"), std::string::npos) << r.out;
    EXPECT_LE(static_cast<hxint>(lattice().nodes.size()), 125000 / latnodewords(0));
  }
}

TEST(Latgen, BoundaryParameterAmongManySegments) {
  // The square of side 1 in sides of 37, 41, 43 and 47 segments, left open
  // (the closing segment joins the last point to the first), and the same
  // closed.
  std::vector<Vec3> open;
  const Vec3 corner[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  const int parts[4] = {37, 41, 43, 47};
  for (int side = 0; side < 4; ++side)
    for (int k = 0; k < parts[side] && !(side == 3 && k == parts[side] - 1); ++k)
      open.push_back(corner[side] + (static_cast<double>(k) / parts[side]) * (corner[side + 1] - corner[side]));
  std::vector<Vec3> closed = open;
  closed.push_back(open.front());
  // Points on the boundary, near it, at equal distances from sides, beyond
  // the corners and far off: a grid over and around the square, and a few.
  std::vector<Vec3> points = {{0.5, 0.5, 3}, {40, -7, 2}, {0.999, 0.002, 0}, {1e-9, 0.5, 0}, {0.3, 0, 0}};
  for (int i = -3; i <= 11; ++i)
    for (int j = -3; j <= 11; ++j) points.push_back({0.125 * i, 0.125 * j, 0.0});
  for (const auto* b : {&open, &closed})
    for (const Vec3& x : points) {
      SCOPED_TRACE(testing::Message() << b->size() << " points, at " << x.x << " " << x.y << " " << x.z);
      Handmade h;
      const hxint n = h.node(x, true);
      latbndparam(h.lat, n, *b);
      EXPECT_NEAR(h.lat.nodes[static_cast<std::size_t>(n)].bpar[colcross], scannedbpar(*b, x), 1e-12);
    }
}

// The edge rows: end A, the intermediate points, end B, then -1.
TEST(Latgen, EdgeRows) {
  hxtest::Hxrun r;
  runsession(r, session("lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 2"));
  ASSERT_EQ(r.status, 0) << r.out;
  const Lattice& lat = lattice();
  const std::vector<hxint> rows = latedgerows(lat, 2);
  ASSERT_EQ(rows.size(), 4 * lat.edges.size());
  hxint full = 0, bare = 0;
  for (std::size_t e = 0; e < lat.edges.size(); ++e) {
    const hxint* row = rows.data() + 4 * e;
    EXPECT_GT(row[0], 0);
    if (row[3] == -1) {
      // An edge to a crossing L / 2 away: one intermediate point.
      EXPECT_GT(row[1], 0);
      EXPECT_GT(row[2], 0);
      ++bare;
    } else {
      for (int k = 1; k < 4; ++k) EXPECT_GT(row[k], 0);
      ++full;
    }
  }
  EXPECT_EQ(full, 40);
  EXPECT_EQ(bare, 20);
}

// "dome.hx" writes coordinates as printf's "%f" does: six decimals, the
// zero before the point, the sign of a negative that rounds to zero, ties
// to even, and values too wide for a deck field.
TEST(Latgen, CurveTextIsPrintfFixed) {
  const double values[] = {0.0,    -0.0,      -1e-9,       5e-7,       0.0000025,  1.0000005, 2.5,
                           -2.5,   123456.75, 999999.9999995, 1e14 + 0.5, -3e15,     1e300,     1.0 / 3.0};
  Lattice lat;
  for (const double v : values) {
    const hxint a = lat.addnode(0, 0), b = lat.addnode(0, 1);
    lat.nodes[static_cast<std::size_t>(a)].pt[interior] = Vec3{v, -v, 0.5};
    lat.nodes[static_cast<std::size_t>(b)].pt[interior] = Vec3{1.0, v * 3.0, -v};
    lat.nodes[static_cast<std::size_t>(a)].status = lat.nodes[static_cast<std::size_t>(b)].status = 1;
    lat.addedge(a, b, 0);
  }
  std::string want;
  const std::size_t n = std::size(values);
  // The newest edge is written first.
  for (std::size_t k = 0; k < n; ++k) {
    const double v = values[n - 1 - k];
    char line[2048];
    std::snprintf(line, sizeof line, "curd %zu lp3 %f %f %f %f %f %f ;;;\n", k + 1, v, -v, 0.5, 1.0, v * 3.0, -v);
    want += line;
  }
  EXPECT_EQ(latcurves(lat), want);
}

}  // namespace latgentest
