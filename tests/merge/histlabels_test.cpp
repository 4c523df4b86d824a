// The picture of the quality histogram on a recording canvas: after
// "measure volume" on one unit cube its frame, title and axis labels and
// the curve through the counts at the bins' left edges (rising to 1 at bin
// 151, back to 0 at bin 152, ending at 0 at the right end); the labels of
// a nodal measure; nothing before any measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "merge/quality/qualinfo.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace histlabelstest {

using namespace hx;

// The three texts of the graph drawn: its title and its axis labels.
bool labelled(const hxtest::Canvas& c, std::initializer_list<std::string> texts) {
  return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) {
    return std::any_of(c.texts.begin(), c.texts.end(), [&](const hxtest::Drawntext& d) { return d.text == t; });
  });
}

constexpr const char* cube =
    "lsdyna keyword\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\n"
    "block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\n"
    "merge\n";

// The measure taken on the cube with pictures off, then its histogram
// drawn on the canvas.
void measured(const char* type) {
  hxtest::Hxrun r;
  r.put("case.hx", std::string(cube) + "measure " + type + "\nend\n");
  r.run({"-nogui", "i=case.hx"});
  ASSERT_EQ(r.status, 0) << r.out;
}
void draw() {
  picopen();
  histlabels();
}

TEST(Histlabels, VolumeOfOneUnitCube) {
  measured("volume");
  hxtest::Canvas c;
  draw();
  EXPECT_TRUE(labelled(c, {"ELEMENT VOLUMES", "Volume", "Elements"}));
  // The value range [0.895, 1.105], the count range [-0.025, 1.025].
  const double xlo = 0.895, xhi = 1.105, ylo = -0.025, yhi = 1.025, w = (xhi - xlo) / 300.0;
  const auto X = [&](double v) { return 0.18 + (v - xlo) * 0.80 / (xhi - xlo); };
  const auto Y = [&](double n) { return 0.16 + (n - ylo) * 0.80 / (yhi - ylo); };
  const auto edge = [&](int b) { return xlo + (b - 1) * w; };  // the left edge of bin b
  EXPECT_NEAR(Y(0), 0.179, 5e-4);
  // From bin 1 to 149 flat at count 0, up from bin 150 to 151, down to 152.
  EXPECT_EQ(c.count(X(edge(1)), Y(0), X(edge(2)), Y(0), 1e-9), 1);
  EXPECT_EQ(c.count(X(edge(150)), Y(0), X(edge(151)), Y(1), 1e-9), 1);
  EXPECT_EQ(c.count(X(edge(151)), Y(1), X(edge(152)), Y(0), 1e-9), 1);
  EXPECT_EQ(c.count(X(edge(300)), Y(0), X(xhi), Y(0), 1e-9), 1);
  EXPECT_NEAR(X(xhi), 0.98, 1e-12);
  // The curve's segments: one per bin, each one bin wide.
  int curve = 0;
  for (const hxtest::Drawnseg& s : c.segs)
    if (std::abs(std::abs(s.x2 - s.x1) - 0.80 / 300.0) < 1e-9 && s.y1 >= Y(0) - 1e-9 && s.y2 >= Y(0) - 1e-9) ++curve;
  EXPECT_EQ(curve, 300);
}

TEST(Histlabels, LabelsOfANodalMeasureAndNothingBeforeAMeasure) {
  measured("wannjac");
  {
    hxtest::Canvas c;
    draw();
    EXPECT_TRUE(labelled(c, {"WEIGHTED NODAL RELATIVE JACOBIAN", "Weighted Relative Jacobian", "Nodes"}));
    EXPECT_GE(c.segs.size(), 300u);
  }
  qualstatereset();
  hxtest::Canvas c;
  draw();
  EXPECT_TRUE(c.segs.empty());
  EXPECT_TRUE(c.texts.empty());
}

}  // namespace histlabelstest
