// The command texts of "Attach" and "Project": see attachtext.h.
#include "gui/tools/attachtext.h"

#include <cmath>
#include <string>

#include "core/textfmt.h"

namespace hx {

namespace {

// Runs of blanks squeezed to one, leading blanks dropped (a final blank
// kept as squeezeblanks leaves it).
std::string squeezed(std::string t) {
  // squeezeblanks works in place and returns the new length; the resize cuts off what is left
  // behind it.
  const hxint n = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(n));
  return t;
}

// No toggle on counts as all three on. attachcoords applies the same rule to the values, so
// letters and values stay paired.
std::string letters(const bool on[3]) {
  std::string l;
  for (int c = 0; c < 3; ++c)
    if (on[c]) l += "xyz"[c];
  return l.empty() ? "xyz" : l;
}

}  // namespace

double attachtheta(double theta, double r, double reference, bool known) {
  if (!known) return theta;
  if (r == 0.0) return reference;
  // Whole turns are removed first, leaving d between -360 and 360, so one step of 360 is enough
  // afterwards. Theta 350 with reference 10 gives d = 340, then -20, and the result -10; theta 10
  // with reference 710 gives -340, then 20, and 730.
  double d = (theta - reference) - 360.0 * std::trunc((theta - reference) / 360.0);
  // The result lies in (-180, 180]: exactly half a turn stays positive.
  if (d > 180.0) d -= 360.0;
  else if (d <= -180.0) d += 360.0;
  return reference + d;
}

std::string attachcoords(const bool on[3], const double c[3]) {
  const bool any = on[0] || on[1] || on[2];
  std::string t = letters(on) + " ";
  for (int k = 0; k < 3; ++k)
    if (!any || on[k]) t += " " + fmtpe(c[k], 13, 6);
  t = squeezed(t);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::string attachnumber(hxint kind, hxint n) {
  // A number too wide for the field is written whole, never as asterisks.
  const std::string f = n > -10000 && n < 100000 ? fmti(n, 5) : std::to_string(n);
  if (kind != attachkind::curve) return f;
  // Curve 7 becomes "7", where a surface keeps its padding as "    7". The min keeps the start
  // within the string if no non-blank is found.
  return f.substr(std::min(f.find_first_not_of(' '), f.size()));
}

std::string attachline(hxint kind, std::string_view region, std::string_view target, const bool on[3],
                       hxint curve) {
  // The table is indexed by the curve choice, so 2 gives "cure"; a choice outside 0 to 3 falls
  // back to "cur ".
  static constexpr const char* curvewords[4] = {"cur ", "curs", "cure", "curf"};
  const std::string r(region), t(target);
  // No blanks are added around the region because its text brings its own.
  if (kind == attachkind::point || kind == attachkind::statuspoint) return "pb" + r + t;
  if (kind == attachkind::surface) return "patch" + r + t;
  if (attachkind::nodelabel(kind)) return "pbs" + r + letters(on) + " " + t;
  if (kind == attachkind::curve) return std::string(curvewords[curve >= 0 && curve <= 3 ? curve : 0]) + r + t;
  if (kind == attachkind::edge) return "edge" + r + t;
  if (kind == attachkind::bb) return "bb" + r + t + ";";
  return {};
}

std::string projectline(std::string_view region, std::string_view surface) {
  return "sfi" + std::string(region) + "sd " + std::string(surface);
}

}  // namespace hx
