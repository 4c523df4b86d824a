// The P lines of the IGES entities "wiges" writes: see igeswpar.h.
#include "geometry/iges/igeswpar.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "core/ioerr.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/units.h"

namespace hx {

namespace {

// The text of x without its leading blanks.
std::string realtext(double x) {
  const std::string f = igesfmtreal(x);
  return f.substr(f.size() - static_cast<std::size_t>(igestextlen(f, static_cast<hxint>(f.size()))));
}

// One entity's P lines: parameters appended with their comma; a real whose
// text would reach column 64 starts a new line, so that text and comma end
// by column 64 and columns 65-80 keep the pointer and the sequence number.
class Plines {
 public:
  Plines(hxint unit, hxint de, hxint& pseq, hxint type) : unit_(unit), de_(de), pseq_(pseq) {
    integer(type);
  }
  void integer(hxint v) {
    text_ += std::to_string(v);
    text_ += ',';
  }
  void real(double x) { packed(realtext(x)); }
  void packed(std::string_view t) {
    if (static_cast<hxint>(text_.size() + t.size()) >= igesptextcols) write();
    text_ += t;
    text_ += ',';
  }
  // Ends the line here (the fixed breaks of the 110 and 124 layouts).
  void newline() {
    if (!text_.empty()) write();
  }
  // The last parameter's comma becomes the record delimiter.
  void end() {
    text_.back() = ';';
    write();
  }

 private:
  void write() {
    assert(static_cast<hxint>(text_.size()) <= igesptextcols);
    std::string line = text_;
    line.resize(static_cast<std::size_t>(igesptextcols), ' ');
    line += fmti(de_, 8);
    line += 'P';
    line += fmti(pseq_, 7);
    if (const hxint st = unitwriteline(unit_, line); st != 0) ioerrwrite(unit_, st, true);
    ++pseq_;
    text_.clear();
  }
  hxint unit_, de_;
  hxint& pseq_;
  std::string text_;
};

// Fixed-point decimals by magnitude, 0 for the exponent form.
int decimals(double a) {
  if (a < 1e-9 || a >= 1e8) return 0;
  if (a < 1e3) return 15;
  if (a < 1e4) return 14;
  if (a < 1e5) return 13;
  if (a < 1e6) return 12;
  if (a < 1e7) return 11;
  return 10;
}

}  // namespace

std::string igesfmtreal(double x) {
  constexpr int width = 20;
  if (x == 0.0) return std::string(width - 3, ' ') + "0.0";
  const double a = std::fabs(x);
  const int d = decimals(a);
  // A three-digit exponent keeps its letter, which IGES asks of a real.
  if (d == 0) return freeexponent(fmtpe(x, width, 13, 'D'), 'D');
  std::string f = fmtf(x, width, d);
  if (a < 1e6 && f.back() == '0' && f[f.size() - 2] != '.') {
    std::size_t last = f.find_last_not_of('0');
    if (f[last] == '.') ++last;
    f = std::string(f.size() - (last + 1), ' ') + f.substr(0, last + 1);
  }
  return f;
}

hxint igestextlen(std::string_view field, hxint w) {
  const std::string_view head = field.substr(0, static_cast<std::size_t>(std::max<hxint>(w, 0)));
  const std::size_t first = head.find_first_not_of(' ');
  return first == std::string_view::npos ? 0 : static_cast<hxint>(head.size() - first);
}

void igeswspsrf(hxint unit, hxint deptr, hxint& pseq, const double* coef, hxint nu, hxint nv,
                const double* tu, const double* tv, hxint ctype, hxint ptype) {
  const hxint m = nu - 1, n = nv - 1;
  Plines p(unit, deptr, pseq, 114);
  for (const hxint v : {ctype, ptype, m, n}) p.integer(v);
  for (hxint i = 0; i < nu; ++i) p.real(tu[i]);
  for (hxint j = 0; j < nv; ++j) p.real(tv[j]);
  // The padding patches in the exponent form, as the writer always gave them.
  const auto zeros = [&p] {
    for (int k = 0; k < 48; ++k) p.packed("0.0D+00");
  };
  for (hxint i = 1; i <= m; ++i) {
    for (hxint j = 1; j <= n; ++j) {
      const double* c = coef + 48 * ((i - 1) + m * (j - 1));
      for (int k = 0; k < 48; ++k) p.real(c[k]);
    }
    zeros();
  }
  if (m > 0)
    for (hxint j = 0; j <= n; ++j) zeros();
  p.end();
}

void igeswspcrv(hxint unit, hxint deptr, hxint& pseq, const double* pts, const double* d2, hxint n,
                const double* t, hxint ctype, hxint ndim) {
  Plines p(unit, deptr, pseq, 112);
  for (const hxint v : {ctype, hxint{2}, ndim, n - 1}) p.integer(v);
  for (hxint i = 0; i < n; ++i) p.real(t[i]);
  // a + b s + c s^2 + d s^3 of each coordinate over each segment, the last
  // segment's kept for the terminal values.
  double last[3][4] = {}, hlast = 0.0;
  for (hxint i = 0; i + 1 < n; ++i) {
    const double h = t[i + 1] - t[i];
    for (int c = 0; c < 3; ++c) {
      const double pa = pts[3 * i + c], pb = pts[3 * (i + 1) + c];
      const double ma = d2[3 * i + c], mb = d2[3 * (i + 1) + c];
      const double cc = ma / 2.0, dd = (mb - ma) / (6.0 * h);
      const double bb = (pb - pa + h * (h * (-h * dd - cc))) / h;
      const double abcd[4] = {pa, bb, cc, dd};
      for (int k = 0; k < 4; ++k) {
        p.real(abcd[k]);
        last[c][k] = abcd[k];
      }
    }
    hlast = h;
  }
  const double h = hlast;
  for (int c = 0; c < 3; ++c) {
    const double a = last[c][0], b = last[c][1], cc = last[c][2], d = last[c][3];
    p.real(a + h * (b + h * (cc + d * h)));
    p.real(b + h * (2.0 * cc + 3.0 * d * h));
    p.real(cc + 3.0 * d * h);
    p.real(d);
  }
  p.end();
}

void igeswline(hxint unit, hxint deptr, hxint& pseq, double x1, double y1, double z1, double x2,
               double y2, double z2) {
  Plines p(unit, deptr, pseq, 110);
  for (const double v : {x1, y1, z1}) p.real(v);
  p.newline();
  for (const double v : {x2, y2, z2}) p.real(v);
  p.end();
}

void igeswrevsrf(hxint unit, hxint deptr, hxint& pseq, hxint axisde, hxint curvede, double sa,
                 double ta) {
  Plines p(unit, deptr, pseq, 120);
  p.integer(axisde);
  p.integer(curvede);
  p.real(sa);
  p.real(ta);
  p.end();
}

void igeswxform(hxint unit, hxint deptr, hxint& pseq, double x0, double y0, double z0, double ux,
                double uy, double uz) {
  // A direction of any length gives the frame of its unit vector, so that
  // the matrix stays a rotation and does not scale the generatrix.
  const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (len > 0.0) ux /= len, uy /= len, uz /= len;
  double d = 0.0, f = 1.0, h = 0.0, g = 1.0;
  if (uy == 0.0 && uz == 0.0) {
    // Along the x axis: local z keeps the sense of the direction.
    f = ux < 0.0 ? -1.0 : 1.0;
  } else {
    d = std::sqrt(uy * uy + uz * uz);
    f = ux;
    h = uz / d;
    g = (0.0 - uy) / d;
  }
  const double rows[3][4] = {{d, 0.0, f, x0}, {g * f, h, 0.0 - g * d, y0}, {0.0 - f * h, g, h * d, z0}};
  Plines p(unit, deptr, pseq, 124);
  int k = 0;
  for (const auto& r : rows)
    for (const double v : r) {
      p.real(v);
      if (++k % 3 == 0 && k < 12) p.newline();
    }
  p.end();
}

}  // namespace hx
