// The records of the edge file: see crv2dedgepts.h.
#include "geometry/curves2d/crv2dedgepts.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/ioerr.h"
#include "core/units.h"
#include "input/coordsys.h"
#include "input/message.h"

namespace hx {

namespace {

// The field without its blanks; Fortran's E form also takes an exponent
// given by its sign alone ("1.5+3").
bool fieldtext(std::string_view f, std::string& t) {
  // Dropping carriage returns as well lets records with CR LF line ends parse. The callers use t
  // and ignore the result, which is always true.
  t.clear();
  for (char c : f)
    if (c != ' ' && c != '\t' && c != '\r') t.push_back(c);
  return true;
}

// std::from_chars accepts no leading plus sign, hence the skip. The whole text must be consumed,
// so "12a" fails instead of reading as 12.
bool fieldint(std::string_view f, hxint& v) {
  std::string t;
  fieldtext(f, t);
  v = 0;
  if (t.empty()) return true;
  const char* b = t.data() + (t[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(b, t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool fieldreal(std::string_view f, double& v) {
  std::string t;
  fieldtext(f, t);
  v = 0.0;
  if (t.empty()) return true;
  // std::from_chars knows no D exponent, and a single letter also keeps the search below simple.
  for (char& c : t)
    if (c == 'd' || c == 'D' || c == 'E') c = 'e';
  if (t.find('e') == std::string::npos) {
    // The search starts at the second character so that the number's own sign is not taken for an
    // exponent: "-1.5+3" becomes "-1.5e+3", which is -1500.
    const std::size_t s = t.find_first_of("+-", 1);
    if (s != std::string::npos) t.insert(s, 1, 'e');
  }
  const char* b = t.data() + (t[0] == '+' ? 1 : 0);
  // Text such as "inf" or "nan" converts without an error, so the finite test is what rejects it.
  const auto r = std::from_chars(b, t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

// substr throws when it starts past the end, hence the guard; a field cut short by the record's
// end gives what is there.
std::string_view field(std::string_view rec, std::size_t at, std::size_t w) {
  if (at >= rec.size()) return {};
  return rec.substr(at, w);
}

}  // namespace

bool edgefields(std::string_view rec, hxint ni, hxint iw, hxint nr, hxint rw, hxint* iv,
                double* rv) {
  // The column runs on from the integers to the reals: after three integers of 5 columns the first
  // real starts at offset 15. Fields read before a bad one have already been stored.
  std::size_t at = 0;
  for (hxint k = 0; k < ni; ++k, at += static_cast<std::size_t>(iw))
    if (!fieldint(field(rec, at, static_cast<std::size_t>(iw)), iv[k])) return false;
  for (hxint k = 0; k < nr; ++k, at += static_cast<std::size_t>(rw))
    if (!fieldreal(field(rec, at, static_cast<std::size_t>(rw)), rv[k])) return false;
  return true;
}

hxint crv2dedgepts(Edgehead& h, std::vector<double>& xz, double& x1, double& z1, double& x2,
                   double& z2, Ext2d& ext) {
  if (h.scale == 0.0) h.scale = 1.0;
  const bool reverse = h.n < 0;
  const hxint n = reverse ? -h.n : h.n;
  h.n = n;
  xz.clear();
  constexpr double rad = 0.017453292519943295;
  std::string rec;
  for (hxint k = 1; k <= n; ++k) {
    const hxint code = unitreadline(edgeunit, rec);
    if (code != 0) {
      // A read error is the file's end as far as the edge goes.
      putmsgtext(" error - premature end-of-file encountered on file:");
      putmsgtext(edgefilename.substr(0, 80));
      const hxint cl = unitclose(edgeunit);
      if (cl != 0) ioerrclose(edgeunit, cl, false);
      setedgefilename("");
      return 1;
    }
    double w[2] = {0.0, 0.0};
    if (!edgefields(rec, 0, 0, 2, 10, nullptr, w)) {
      putmsgtext(" error - illegal edge file format");
      return 1;
    }
    const double s = h.scale;
    double x = 0.0, z = 0.0;
    // Kind 1 gives z first and then x. Kind 2 gives an angle in degrees and a radius: 90 and 2
    // land on (2, 0), 0 and 2 on (0, -2), before scale and offsets. Other kinds are plain x, z.
    if (h.kind == 1) {
      x = s * w[1] + h.xoff;
      z = s * w[0] + h.zoff;
    } else if (h.kind == 2) {
      double a = w[1] * std::cos((w[0] - 90.0) * rad);
      const double b = w[1] * std::sin((w[0] - 90.0) * rad);
      // The cosine of a right angle is not exactly zero in floating point, so a tiny x is snapped
      // to the axis before scaling and offset.
      if (std::fabs(a) < coordtol.zerotol) a = 0.0;
      x = s * a + h.xoff;
      z = s * b + h.zoff;
    } else {
      x = s * w[0] + h.xoff;
      z = s * w[1] + h.zoff;
    }
    // Reflects in the line z = zmirror, so z 3 with the line at 5 becomes 7. It is done before
    // ext.add so that the extent covers the points as stored.
    if (h.mirror == 1) z = 2.0 * h.zmirror - z;
    xz.push_back(x);
    xz.push_back(z);
    ext.add(x, z);
  }
  if (reverse)
    for (hxint i = 0, j = n - 1; i < j; ++i, --j) {
      std::swap(xz[2 * i], xz[2 * j]);
      std::swap(xz[2 * i + 1], xz[2 * j + 1]);
    }
  if (h.mirror == 2) {
    // Walks back from the last point so that the image continues where the edge ends: A, B, C is
    // followed by C', B', A'. n is still the count read, so the loop never meets the points it
    // appends.
    for (hxint k = n - 1; k >= 0; --k) {
      const double x = xz[2 * k], z = 2.0 * h.zmirror - xz[2 * k + 1];
      xz.push_back(x);
      xz.push_back(z);
      ext.add(x, z);
    }
    h.n = 2 * n;
  }
  if (!xz.empty()) {
    x1 = xz[0], z1 = xz[1];
    x2 = xz[xz.size() - 2], z2 = xz.back();
  }
  return 0;
}

}  // namespace hx
