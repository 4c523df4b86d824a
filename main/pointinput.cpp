// Point and object input: see pointinput.h.
#include "main/pointinput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/ptident.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Angles are typed in degrees, while std::cos and std::sin take radians.
constexpr double deg2rad = 3.141592653589793 / 180.0;
constexpr hxint maxigesfiles = 1024;

}  // namespace

void readptid(double& x, double& y, double& z, hxint& status) {
  ptidcoords(x, y, z, status, pointidtexts);
}

void readcoord(double& x, double& y, double& z, std::string& text, hxint& status) {
  // Set first, so that each return after a failed read reports ended input. The point itself is
  // assigned only once all three numbers are in.
  status = 2;
  char w[8];
  if (readwordtxt(" coordinate option (rt,cy,sp,pt):", w, text) != Status::ok) return;
  double v[3];
  hxint iv = 0;
  auto read3 = [&](std::string_view p1, std::string_view p2, std::string_view p3) {
    const std::string_view p[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
      if (readrealtxt(p[k], v[k], iv, text) != Status::ok) return false;
    }
    return true;
  };
  if (wordis(w, "rt")) {
    if (!read3(" x-coordinate:", " y-coordinate:", " z-coordinate:")) return;
    x = v[0], y = v[1], z = v[2];
  } else if (wordis(w, "cy")) {
    if (!read3(" radial coordinate:", " angular coordinate:", " z-coordinate:")) return;
    // Radius 2, angle 90 and z 5 give the point 0, 2, 5, up to rounding.
    x = v[0] * std::cos(v[1] * deg2rad);
    y = v[0] * std::sin(v[1] * deg2rad);
    z = v[2];
  } else if (wordis(w, "sp")) {
    if (!read3(" radial coordinate:", " angular coordinate:", " azimuthal coordinate:")) return;
    // The second value turns about the z axis from x; the third is the elevation above the xy
    // plane, not the angle from the z axis. Radius 2 with angles 0 and 90 thus gives 0, 0, 2.
    x = v[0] * std::cos(v[2] * deg2rad) * std::cos(v[1] * deg2rad);
    y = v[0] * std::cos(v[2] * deg2rad) * std::sin(v[1] * deg2rad);
    z = v[0] * std::sin(v[2] * deg2rad);
  } else if (wordis(w, "pt")) {
    // Replaces the status 2 set on entry by 0 or 1, which is why this branch returns without
    // reaching the final status = 0.
    readptid(x, y, z, status);
    // The identifier as typed goes with the point.
    const Cmdline& c = cmdline;
    // readptid does not get text, so the identifier is copied here from the raw line. Token
    // positions count from 1 and include both ends: 5 to 7 means offset 4 and length 3.
    if (status == 0 && c.tokstart >= 1 && c.tokend >= c.tokstart) {
      if (!text.empty()) text += ' ';
      text.append(c.rawline + c.tokstart - 1, static_cast<std::size_t>(c.tokend - c.tokstart + 1));
    }
    return;
  } else {
    status = 3;
    putmsgtext(" error - illegal coordinate option");
    inputerr(1);
    return;
  }
  status = 0;
}

// Only "trimmed" leads to another prompt; an unknown type, a refused number or a finished report
// ends the command.
void igesentinfo() {
  static constexpr struct {
    std::string_view word, prompt, name, toolarge;
    hxint kind;
  } kinds[] = {
      {"nurbs", " IGES NURBS sequence number:", "NURBS", " error - NURBS sequence number too large: ", igesnurbs},
      {"surface", " IGES surface sequence number:", "surface", " error - surface sequence number too large: ", igessurf},
      {"plane", " IGES plane sequence number:", "plane", " error - plane sequence number too large: ", igesplane},
      {"curve", " IGES curve sequence number:", "curve", " error - curve sequence number too large: ", igescurve},
  };
  for (;;) {
    char w[8];
    if (readword(" Type of iges object (nurbs,plane,other,curve):", w) != Status::ok) return;
    if (wordis(w, "trimmed")) {
      putmsgtext(" warning - recognized types are nurbs,plane,surface,and curve");
      continue;
    }
    const auto* k = std::find_if(std::begin(kinds), std::end(kinds),
                                 [&](const auto& e) { return wordis(w, e.word); });
    if (k == std::end(kinds)) {
      putmsgtext(" error - unrecognized IGES type: " + std::string(trimmed(w, 8)));
      return;
    }
    double r = 0.0;
    hxint n = 0;
    if (readreal(k->prompt, r, n) != Status::ok) return;
    if (n <= 0) return putmsgtext(" error - sequence number must be positive");
    // The number must lie in 1 to igescount of its kind before it is used to look up the entity
    // below.
    if (n > igescount(k->kind)) return putmsgtext(std::string(k->toolarge) + fmti(n, 6));
    // The chain starts from a zero origin and the identity matrix, that is, from no
    // transformation. Only the returned count is used here; the placements are dropped.
    const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<double> placements;
    const hxint count = igesxfchain(n, k->kind, origin, id, placements);
    const hxint instance = igesentry(k->kind, n).placement;
    const std::string head = " IGES " + std::string(k->name) + " " + fmti(n, 6);
    // A placement above 1 is reported as one of several, such as entity 2 out of 3; otherwise the
    // line gives the number of associated entities.
    if (instance > 1)
      putmsgtext(head + " is entity " + fmti(instance, 5) + " out of " + fmti(count, 5));
    else
      putmsgtext(head + " has " + fmti(count, 5) + " associated entity");
    return;
  }
}

void rigbmpair(hxint& count) {
  double r = 0.0;
  hxint master = 0, slave = 0;
  // Each number is judged as it is read: a refused master is reported at
  // its own place, not after the slave has been looked for on later lines.
  constexpr std::string_view notpositive = " error - material number must be positive";
  if (readreal(" master rigid body material number:", r, master) != Status::ok) return;
  if (master <= 0) return inputerrtext(notpositive);
  // The limit is tested on the real value, and the negated form also refuses a NaN, which any
  // direct comparison would let through.
  if (!(r <= static_cast<double>(matnumbermax))) return inputerrtext(matnumbertoolarge);
  if (readreal(" slave rigid body material number:", r, slave) != Status::ok) return;
  if (slave <= 0) return inputerrtext(notpositive);
  if (!(r <= static_cast<double>(matnumbermax))) return inputerrtext(matnumbertoolarge);
  // Reached only when both numbers are accepted, so a refused pair leaves count and the array
  // alone. Pair 3 goes into elements 5 and 6, and the array is grown to 6 before they are stored.
  ++count;
  waensuremin(wa::rigidmerge, 2 * count);
  wasetint(wa::rigidmerge, 2 * count - 1, master);
  wasetint(wa::rigidmerge, 2 * count, slave);
}

void igesfilesreset() { igesfiles = Igesfiles{}; }

void igesfileadd(std::string_view name, hxint& status) {
  status = 1;
  if (static_cast<hxint>(igesfiles.files.size()) >= maxigesfiles) return;
  // Trailing blanks must go before the cut below, which also stops at a blank: otherwise a padded
  // name would be cut at its end and come out empty. "dir/part.igs  " becomes "part.igs".
  std::size_t end = name.find_last_not_of(' ');
  name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
  const std::size_t cut = name.find_last_of(" /\\");
  Igesfile f;
  f.name = std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
  // The totals are the counts at this moment, so a file has to be entered after its entities are
  // counted and before the next file adds its own. Index k holds kind k + 1.
  for (hxint k = 0; k < 4; ++k) f.totals[k] = igescount(k + 1);
  igesfiles.files.push_back(f);
  status = 0;
}

// Totals run on from file to file, so the first one to reach n marks the owner: with totals 5 and
// 12, entity 5 belongs to the first file and 6 to the second. A file that adds none of the kind
// repeats the total before it and is passed over.
std::string igesfileof(hxint n, hxint q) {
  if (q < 1 || q > 4) return "";
  for (const Igesfile& f : igesfiles.files)
    if (f.totals[q - 1] >= n) return f.name;
  return "";
}

}  // namespace hx
