// The IGES geometry writer: see igeswrite.h.
#include "geometry/iges/igeswrite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/ioerr.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/iges/igeswpar.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/picstate.h"

namespace hx {

namespace {

void putline(hxint unit, std::string line) {
  line.resize(80, ' ');
  if (const hxint st = unitwriteline(unit, line); st != 0) ioerrwrite(unit, st, true);
}

// Columns 1-72 and the section letter with its line number.
std::string sectionline(std::string_view text, char section, hxint seq) {
  std::string line(text.substr(0, 72));
  line.resize(72, ' ');
  line += section;
  line += fmti(seq, 7);
  return line;
}

// A unit whose file is dropped (the IGES file) or deleted (the scratch
// file) on every path but the one that completes it.
class Openunit {
 public:
  explicit Openunit(hxint unit) : unit_(unit) {}
  ~Openunit() {
    if (open_) (void)unitclose(unit_, true);
  }
  Openunit(const Openunit&) = delete;
  Openunit& operator=(const Openunit&) = delete;
  void opened() { open_ = true; }
  [[nodiscard]] hxint close(bool remove) {
    open_ = false;
    return unitclose(unit_, remove);
  }

 private:
  hxint unit_;
  bool open_ = false;
};

// The generatrix of a revolved 2D curve: the points, parameters and second
// derivatives of its cubic spline form mapped by the form's placement.
struct Generatrix {
  std::vector<double> pts, t, d2;
  hxint n = 0;
};
constexpr hxint cubicspline = 12;  // the form kind exported
constexpr hxint splinecount = 23;  // form word of the point count

// The cubic spline of 2D curve c, its first segment; false when that is of
// another kind or the curve has none.
bool generatrix(hxint c, Generatrix& g) {
  if (crv2dnseg(c) < 1) return false;
  const hxint f = crv2dseg(c, 1).defoff;
  const hxint len = walen(wa::seg2dalg);
  const auto word = [f](hxint k) { return wareal(wa::seg2dalg, f + k); };
  if (f < 0 || f + splinecount > len || srfint(word(1)) != cubicspline) return false;
  const hxint n = srfint(word(splinecount));
  if (n < 2 || n > (len - f - splinecount) / 7) return false;
  // x = tx + m11 u + m12 v, z = tz + m21 u + m22 v of the form's point (u, 0, v).
  const double tx = word(2), tz = word(3), m11 = word(4), m12 = word(5), m21 = word(6), m22 = word(7);
  g.n = n;
  g.pts.assign(static_cast<std::size_t>(3 * n), 0.0);
  g.d2.assign(static_cast<std::size_t>(3 * n), 0.0);
  g.t.assign(static_cast<std::size_t>(n), 0.0);
  for (hxint i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(3 * i);
    const double u = word(24 + 3 * i), v = word(26 + 3 * i);
    g.pts[k] = tx + m11 * u + m12 * v;
    g.pts[k + 2] = tz + m21 * u + m22 * v;
    g.t[static_cast<std::size_t>(i)] = word(24 + 3 * n + i);
    const double du = word(24 + 4 * n + 3 * i), dv = word(26 + 4 * n + 3 * i);
    g.d2[k] = m11 * du + m12 * dv;
    g.d2[k + 2] = m21 * du + m22 * dv;
  }
  return true;
}

struct Seqs {
  hxint igs, tmp;
  hxint dseq = 1, pseq = 1;
  // The directory entry of the entity whose P lines were written from
  // line first on; the next DE.
  hxint dir(hxint type, hxint first, const char* label, hxint xform = 0) {
    Igeswdirent e;
    e.type = type, e.pptr = first, e.xform = xform, e.seq = dseq, e.plines = pseq - first;
    e.label = label;
    igeswdir(igs, e);
    const hxint de = dseq;
    dseq += 2;
    return de;
  }
};

void hermite(Seqs& s, hxint n) {
  const hxint p = srfentryword(n, srfword::offset2);
  const hxint len = walen(wa::surfaces);
  if (p < 1 || p + 1 > len) return;
  const hxint nu = srfint(wareal(wa::surfaces, p)), nv = srfint(wareal(wa::surfaces, p + 1));
  if (nu < 1 || nv < 1 || nu > len || nv > len) return;
  const hxint words = nu + nv + 48 * (nu - 1) * (nv - 1);
  if (words > len - p - 1) return;
  std::vector<double> data(static_cast<std::size_t>(words));
  for (hxint k = 0; k < words; ++k) data[static_cast<std::size_t>(k)] = wareal(wa::surfaces, p + 2 + k);
  const hxint first = s.pseq;
  igeswspsrf(s.tmp, s.dseq, s.pseq, data.data() + nu + nv, nu, nv, data.data(), data.data() + nu, 3, 1);
  (void)s.dir(114, first, "HERMITE ");
}

void revolved(Seqs& s, hxint n) {
  double q[7];
  for (int k = 0; k < 7; ++k) q[k] = srfparm(n, k + 1);
  hxint first = s.pseq;
  igeswxform(s.tmp, s.dseq, s.pseq, q[0], q[1], q[2], q[3], q[4], q[5]);
  const hxint dex = s.dir(124, first, "TRANSFOR");
  Generatrix g;
  if (!generatrix(srfint(q[6]), g)) return;
  first = s.pseq;
  // Dimension 3: the generatrix lies in the plane y = 0 of its frame, not
  // in a plane of constant z, and a reader takes its z from the curve.
  igeswspcrv(s.tmp, s.dseq, s.pseq, g.pts.data(), g.d2.data(), g.n, g.t.data(), 3, 3);
  const hxint dec = s.dir(112, first, "C-SPLINE", dex);
  first = s.pseq;
  igeswline(s.tmp, s.dseq, s.pseq, q[0], q[1], q[2], q[0] + q[3], q[1] + q[4], q[2] + q[5]);
  const hxint del = s.dir(110, first, "LINE    ");
  first = s.pseq;
  igeswrevsrf(s.tmp, s.dseq, s.pseq, del, dec, 0.0, 2.0 * std::numbers::pi);
  (void)s.dir(120, first, "REVOLUTI");
}

}  // namespace

std::string igesstartline() { return sectionline(std::string_view(titles.output, 80), 'S', 1); }

std::string igesgloballines(std::string_view product, std::string_view shortname) {
  const std::string_view shortn = trimmed(shortname.data(), shortname.size());
  const hxint k0 = static_cast<hxint>(shortn.size());
  std::string field = std::to_string(k0 + 4) + "H" + std::string(shortn) + ".igs,";
  field.resize(16, ' ');
  const std::string head = "1H,,1H;," + std::to_string(product.size()) + "H" + std::string(product) + ",";
  return sectionline(head + field, 'G', 1) + '\n' +
         sectionline("26HHexmaker by Corvanta, Inc.,5H2.1.0,64,38,6,", 'G', 2) + '\n' +
         sectionline("75,15,,1.0,1,,,,13H000000.000000,,1.0000000d+37,,,5,,;", 'G', 3) + '\n';
}

std::string igestermline(hxint ns, hxint ng, hxint nd, hxint np) {
  std::string t = "S" + fmti(ns, 7) + "G" + fmti(ng, 7) + "D" + fmti(nd, 7) + "P" + fmti(np, 7);
  t.resize(72, ' ');
  return t + "T" + fmti(1, 7);
}

void igesdirlines(std::string& out, const Igeswdirent& e) {
  for (const hxint v : {e.type, e.pptr, e.structure, e.linefont, e.level, e.view, e.xform, e.labeldisp, e.status})
    out += fmti(v, 8);
  out += 'D';
  out += fmti(e.seq, 7);
  out += '\n';
  for (const hxint v : {e.type, e.lineweight, e.colour, e.plines, e.form}) out += fmti(v, 8);
  std::string label = e.label;
  label.resize(8, ' ');
  out.append(16, ' ');
  out += label;
  out += fmti(e.subscript, 8);
  out += 'D';
  out += fmti(e.seq + 1, 7);
  out += '\n';
}

void igeswstart(hxint unit) { putline(unit, igesstartline()); }

void igeswglobal(hxint unit, std::string_view shortname) {
  const std::string g = igesgloballines("Hermite Spline Surface", shortname);
  for (std::size_t a = 0; a < g.size(); a += 81) putline(unit, g.substr(a, 80));
}

void igeswterm(hxint unit, hxint ns, hxint ng, hxint nd, hxint np) { putline(unit, igestermline(ns, ng, nd, np)); }

void igeswdir(hxint unit, const Igeswdirent& e) {
  std::string two;
  igesdirlines(two, e);
  putline(unit, two.substr(0, 80));
  putline(unit, two.substr(81, 80));
}

hxint wigescmd(hxint igsunit, hxint tmpunit, std::string_view name, const hxint* list, hxint count) {
  // The whole name, not a field cut at 80: a long name must neither land
  // elsewhere nor make the scratch file and the IGES file one file.
  const std::size_t d = name.find_last_not_of(' ');
  if (d == std::string_view::npos) return wigesst::blankname;
  const std::string file(name.substr(0, d + 1));
  const std::string shortname = file.substr(file.size() - std::min<std::size_t>(file.size(), 8));
  Openunit igs(igsunit), tmp(tmpunit);
  Fopen how;
  how.status = Fstatus::replace;
  how.action = Faction::write;
  how.atomic = true;
  how.counted = true;
  if (unitopen(igsunit, file + ".igs", how) != 0) {
    putmsgtext(" error - cannot open IGES file");
    return wigesst::openigs;
  }
  igs.opened();
  // A nameless scratch file: it can never be the file written.
  Fopen scratch;
  scratch.status = Fstatus::scratch;
  if (unitopen(tmpunit, "", scratch) != 0) {
    putmsgtext(" error - cannot open IGES scratch file");
    return wigesst::opentmp;
  }
  tmp.opened();
  igeswstart(igsunit);
  igeswglobal(igsunit, shortname);
  Seqs s{igsunit, tmpunit};
  for (hxint i = 0; i < count; ++i) {
    const hxint n = list[i], t = srftype(n);
    if (t >= 71 && t <= 85) hermite(s, n);
    else if (t == stype::rev2d) revolved(s, n);
  }
  if (const hxint st = unitrewind(tmpunit); st != 0) ioerrrewind(tmpunit, st, false);
  std::string line;
  for (hxint k = 1; k < s.pseq; ++k) {
    if (const hxint st = unitreadline(tmpunit, line); st != 0) ioerrread(tmpunit, st, true);
    putline(igsunit, line);
  }
  igeswterm(igsunit, 1, 3, s.dseq - 1, s.pseq - 1);
  if (igs.close(false) != 0) {
    putmsgtext(" error - cannot close IGES file");
    return wigesst::closeigs;
  }
  if (tmp.close(true) != 0) {
    putmsgtext(" error - cannot close IGES scratch file");
    return wigesst::closetmp;
  }
  return wigesst::written;
}

}  // namespace hx
