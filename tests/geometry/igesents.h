// IGES entities built in the tables for the tests of the surfaces and
// curves read from them: a NURBS patch (a 128, its data in the paging
// files), polylines (106 copious data), trimming loops (142 over a 144),
// a plane x = 2u, y = 3v, z = 1 as a ruled surface between two lines, each
// in the file being staged; igesfileof stages one file and commits it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/vec3.h"
#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igestokens.h"
#include "geometry/iges/igesviews.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/nrbfix.h"
#include "tests/support/capture.h"

namespace hxtest {

// A bicubic Bezier patch with control points f(i, j), i, j in 0..3, at
// z + lift in its entity frame.
template <class F>
Nrbdata bezierdata(F f, double lift = 0.0) {
  Nrbdata d = nrbpatch(4, 4, true, [&f](hx::hxint i, hx::hxint j, double p[4]) {
    const hx::Vec3 q = f(static_cast<int>(i), static_cast<int>(j));
    p[0] = q.x, p[1] = q.y, p[2] = q.z, p[3] = 1.0;
  });
  d.mat[11] = lift;
  return d;
}
// z = u^2 + v^2 over [0, 1]^2.
inline Nrbdata bowldata(double lift = 0.0) {
  static constexpr double a[4] = {0.0, 0.0, 1.0 / 3.0, 1.0};
  return bezierdata([](int i, int j) { return hx::Vec3{i / 3.0, j / 3.0, a[i] + a[j]}; }, lift);
}

// Record text cut after commas into lines of at most 64 columns.
inline std::vector<std::string> igescut(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(text.size(), at + 64);
    if (end < text.size()) end = text.rfind(',', end - 1) + 1;
    out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}
// An entity of the file being staged read from the lines of its record
// text through the record reader, the file's composites in composites
// (pointers in it are not followed: set them as entity numbers afterwards).
inline hx::hxint igesentlines(hx::hxint type, hx::hxint form, const std::vector<std::string>& text,
                              hx::Igescomposites& composites) {
  using namespace hx;
  std::vector<std::string> lines;
  for (const std::string& t : text) lines.push_back(igespline(t));
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, type);
  igesdirset(e, igesdw::form, form);
  igesdirset(e, igesdw::plines, static_cast<hxint>(lines.size()));
  igesdirset(e, igesdw::seq, 2 * e - 1);
  igeskeyassign(e);
  std::size_t next = 0;
  Igeslex lex;
  lex.nextline = [&](std::string& l) {
    if (next >= lines.size()) return igeslineend;
    l = lines[next++];
    return hxint{0};
  };
  bool skipped = false;
  int end = 0;
  Igesrecstat st = Igesrecstat::failed;
  (void)capturefd(1, [&] { st = igesparrec(lex, e, e, composites, skipped); }, end);
  EXPECT_EQ(st, Igesrecstat::ok) << (text.empty() ? std::string() : text[0]);
  EXPECT_FALSE(skipped) << (text.empty() ? std::string() : text[0]);
  return e;
}
// The same of one record text, cut into lines.
inline hx::hxint igesent(hx::hxint type, hx::hxint form, const std::string& text) {
  hx::Igescomposites composites;
  return igesentlines(type, form, igescut(text), composites);
}
// The shortest form that reads back as x, as a file would give 0.1 rather
// than 0.10000000000000001.
inline std::string igesreal(double x) {
  char b[40];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(b, sizeof b, "%.*g", digits, x);
    if (std::strtod(b, nullptr) == x) break;
  }
  std::string s = b;
  if (s.find_first_of(".eE") == std::string::npos) s += ".";
  return s;
}
// A polyline through the points (a 106 of form 12).
inline hx::hxint igespolyline(const std::vector<hx::Vec3>& p) {
  std::string t = "106,2," + std::to_string(p.size());
  for (const hx::Vec3& q : p) t += "," + igesreal(q.x) + "," + igesreal(q.y) + "," + igesreal(q.z);
  return igesent(106, 12, t + ";");
}
// A line from a to b (a 110).
inline hx::hxint igesline(const hx::Vec3& a, const hx::Vec3& b) {
  return igesent(110, 0,
                 "110," + igesreal(a.x) + "," + igesreal(a.y) + "," + igesreal(a.z) + "," + igesreal(b.x) + "," +
                     igesreal(b.y) + "," + igesreal(b.z) + ";");
}
// A curve on a surface (142) of its parameter-space and model-space curve
// entities (0 none).
inline hx::hxint igescos(hx::hxint par, hx::hxint model) {
  using namespace hx;
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, 142);
  const hxint off = igesrecnew(e, 20);
  igesdirset(e, igesdw::paroff, off);
  igeskeyassign(e);
  igesparsetint(off, igespw::kindnum, igeskindnext(Igeskind::cos));
  igesparsetint(off, 16, par);
  igesparsetint(off, 17, model);
  return e;
}
// A trimmed surface (144) over entity base of its type: its outer loop (a
// 142, 0 none) and inner loops, its domain words U0 U1 V0 V1.
inline hx::hxint igestrimmed(hx::hxint base, hx::hxint outer, const std::vector<hx::hxint>& inner,
                             const double dom[4] = nullptr) {
  using namespace hx;
  const hxint type = igesdirget(base, igesdw::type);
  const hxint n2 = static_cast<hxint>(inner.size());
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, 144);
  const hxint off = igesrecnew(e, 24 + n2);
  igesdirset(e, igesdw::paroff, off);
  igeskeyassign(e);
  igesparsetint(off, igespw::kindnum, igeskindnext(type == 128 ? Igeskind::nurbs : Igeskind::surf));
  igesparsetint(off, 14, base);
  igesparsetint(off, 15, outer > 0 ? 1 : 0);
  igesparsetint(off, 16, n2);
  igesparsetint(off, 17, outer > 0 ? outer : -1);
  const double unit[4] = {0, 1, 0, 1};
  for (int k = 0; k < 4; ++k) igesparsetreal(off, 18 + k, dom != nullptr ? dom[k] : unit[k]);
  igesparsetint(off, 22, type);
  for (hxint i = 1; i <= n2; ++i) igesparsetint(off, 22 + i, inner[static_cast<std::size_t>(i - 1)]);
  // The base is part of the trimmed surface.
  igesdirset(base, igesdw::referenced, 1);
  return e;
}
// A loop in parameters is a closed curve, as IGES writes them: the first
// point repeated last when it is not.
inline std::vector<hx::Vec3> closedpts(std::vector<hx::Vec3> p) {
  if (!p.empty() && hx::norm(p.back() - p.front()) > 0.0) p.push_back(p.front());
  return p;
}
// A parameter-space loop through the points, closed: its 142.
inline hx::hxint igesploop(const std::vector<hx::Vec3>& p) { return igescos(igespolyline(closedpts(p)), 0); }
inline hx::hxint igesmloop(const std::vector<hx::Vec3>& p) { return igescos(0, igespolyline(p)); }
// The plane x = 2u, y = 3v, z = 1 over [0, 1]^2: a ruled surface (118)
// between two lines.
inline hx::hxint igesruledplane() {
  using namespace hx;
  const hxint l1 = igesline({0, 0, 1}, {2, 0, 1}), l2 = igesline({0, 3, 1}, {2, 3, 1});
  const hxint r = igesent(118, 0, "118,1,3,0,0;");
  igesparsetint(igesrecof(r), 14, l1);
  igesparsetint(igesrecof(r), 15, l2);
  return r;
}

// One file staged by f and committed. The NURBS surfaces are viewed at
// once: the end of a test's run closes the paging files with every unit.
inline void igesfileof(const std::string& name, const std::function<void()>& f) {
  // Open again after such a run (the records of earlier files are gone;
  // their surfaces were viewed).
  if (hx::igesdirstate.scropen != 0 && !hx::unitisopen(hx::igespageknots)) {
    hx::geometry::igesdirstate.scropen = 0;
    (void)hx::igespageopen();
  }
  hx::igesfilebegin(name);
  f();
  nrbcommit();
  for (hx::hxint n = 1; n <= hx::igescount(hx::igesnurbs); ++n) (void)hx::igesnurbsof(n);
}

}  // namespace hxtest
