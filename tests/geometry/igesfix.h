// IGES NURBS surfaces for the tests: a bicubic Bezier patch from its
// control points, and the bowl z = u^2 + v^2 over x = u, y = v.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/vec3.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesviews.h"

namespace hxtest {

// A bicubic Bezier patch with control points f(i, j), i, j in 0..3.
template <class F>
hx::Igesnurbs bezier(F f) {
  hx::Igesnurbs s;
  hx::Nurbsdef& d = s.def;
  d.ku = d.kv = 4;
  d.cu = d.cv = 4;
  d.uknot = d.vknot = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      const hx::Vec3 p = f(i, j);
      d.ctl.insert(d.ctl.end(), {p.x, p.y, p.z});
    }
  return s;
}
// z = u^2 + v^2 over [0, 1]^2 (the Bernstein coefficients of u^2 are 0, 0,
// 1/3, 1).
inline hx::Igesnurbs bowl() {
  static constexpr double a[4] = {0.0, 0.0, 1.0 / 3.0, 1.0};
  return bezier([](int i, int j) { return hx::Vec3{i / 3.0, j / 3.0, a[i] + a[j]}; });
}

// IGES lines of 80 columns: the text in the parameter (64) or global (72)
// columns, the section letter in column 73.
inline std::string igespline(const std::string& text) {
  std::string l = text.substr(0, std::min<std::size_t>(text.size(), 64));
  l.resize(64, ' ');
  return l + "       1P      1";
}
inline std::string igesgline(const std::string& text) {
  std::string l = text.substr(0, std::min<std::size_t>(text.size(), 72));
  l.resize(72, ' ');
  return l + "G      1";
}

// Directory entries up to entity n read from one file: entity e of ids
// with the identity (type, number), the others without one. They are of
// no type, so the pointer tables get none of them.
inline void igesidents(const std::string& file, hx::hxint n,
                       const std::map<hx::hxint, std::pair<hx::hxint, hx::hxint>>& ids) {
  hx::igesfilebegin(file);
  while (hx::igesdircount() < n) (void)hx::igesdirnew();
  for (const auto& [e, k] : ids) {
    hx::igesdirset(e, hx::igesdw::key, hx::igeskeyfactor * k.first + k.second);
    hx::igesdirset(e, hx::igesdw::filekey, hx::basenamepack(file));
  }
  hx::hxint first[hx::igeskinds], last[hx::igeskinds], related[hx::igeskinds];
  hx::igesfilecommit(first, last, related);
}

// Within the file being staged: a subfigure definition (308) that holds
// entity member, and one singular instance (408) of it at each translation
// (scale 1), as the reader leaves them (pointers as entity numbers).
inline void igessubfig(hx::hxint member, const std::vector<std::array<double, 3>>& at) {
  using namespace hx;
  const hxint d = igesdirnew();
  igesdirset(d, igesdw::type, 308);
  const hxint off = igesrecnew(d, 20);
  igesparsetint(off, 16, 1);
  igesparsetint(off, 17, member);
  for (const auto& t : at) {
    const hxint i = igesdirnew();
    igesdirset(i, igesdw::type, 408);
    const hxint o = igesrecnew(i, 22);
    igesparsetint(o, 14, d);
    for (int c = 0; c < 3; ++c) igesparsetreal(o, 15 + c, t[static_cast<std::size_t>(c)]);
    igesparsetreal(o, 18, 1.0);
  }
  geometry::igesdirstate.instances = 1;
}

// The same in a file of its own.
inline void igessubfigfile(hx::hxint member, const std::vector<std::array<double, 3>>& at) {
  hx::igesfilebegin("subfig.igs");
  igessubfig(member, at);
  hx::hxint first[hx::igeskinds], last[hx::igeskinds], related[hx::igeskinds];
  hx::igesfilecommit(first, last, related);
}

}  // namespace hxtest
