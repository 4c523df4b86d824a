// The ANSYS beam elements and their real-constant sets: see ansbeams.h.
// A new set is written only where the values differ from the last set's
// (kept in slots that several element types share) or a MAT or TYPE card
// came between.
#include "output/ansys/ansbeams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/ansys/ansmats.h"
#include "output/ansys/anstypes.h"
#include "output/ansys/ansoptcards.h"
#include "output/foreignmats.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"
#include "output/centrenodes.h"

namespace hx {

namespace {

constexpr hxint hdrfamily = 3, hdrkind = 7, hdrorigin = 9, hdrnomap = 10;
constexpr hxint igesorigin = 100, beamfamily = 2, maplabelkind = 4;
constexpr hxint wtype = 2, wlabel = 51, wfile = 59;

// A built card: its blanks dropped, behind three blanks.
void built(const std::string& text) { deckput("   " + ansblankless(text)); }

std::string r10(double v) {
  char f[10];
  realfmt10(f, v);
  return ansfree(f, 10, v);
}

// The slots of the last set written.
struct Slots {
  double area[2] = {}, izz[2] = {}, iyy[2] = {}, ixx[2] = {};
  double t4 = 0, t5 = 0, angle = 0, strain = 0, shearz = 0, sheary = 0;
  double slota = 0, slotb = 0, pointoff = 0;
  double widths[8] = {}, offsets[4] = {};
  std::array<double, 22> iges = {};
};

struct Beampass {
  Ansdeck& d;
  const Mergedmesh& mesh;
  Warnlimit warnings;
  Warnlimit misfits;  // the materials whose element type is of another kind
  hxint lastitype = -1;
  std::string lastfile = std::string(32, ' ');
  hxint generated = 0;
  bool last188 = false;  // the record before was of BEAM188
  Slots s;
  std::vector<char> sectionsdone;                 // by material from 0: its section cards written
  std::set<hxint> etwritten;  // the element-type numbers whose ET this pass wrote
  // (the material's element-type number or 0 for none, the element type
  // where it has none, release code) -> the pass's own element-type number
  std::map<std::tuple<hxint, hxint, hxint>, hxint> owntypes;

  Beampass(Ansdeck& deck, const Mergedmesh& m) : d(deck), mesh(m) {}
  void warn(const std::string& text) { warnings.warn(text); }
  // Word k of section sec, 0 for no section.
  double sw(hxint sec, hxint k) const { return sec > 0 ? mesh.beamsection(sec, k) : 0.0; }
  static double or0(double v) { return ansunset(v) ? 0.0 : v; }
  // The two ends of a pair of section words: 0 when the first is unset, the
  // second as the first when it alone is unset.
  std::array<double, 2> pair(hxint sec, hxint k) const {
    const double a = sw(sec, k), b = sw(sec, k + 1);
    if (ansunset(a)) return {0.0, 0.0};
    return {a, ansunset(b) ? a : b};
  }
  static double mean(const std::array<double, 2>& p) { return 0.5 * (p[0] + p[1]); }
  // A new set: its number and the REAL card follow its cards.
  hxint newset() { return d.nexttype(); }
  void realcard(hxint n) { built("REAL," + ansfield(n, 8, "the NSET field", "the REAL commands")); }
  void rcard(hxint n, std::initializer_list<std::string> fields) {
    std::string t = "R," + ansfield(n, 8, "the NSET field", "the R commands");
    for (const std::string& f : fields) t += "," + f;
    built(t);
  }
  void rmore(std::initializer_list<std::string> fields, bool comma = false) {
    std::string t = comma ? "RMORE," : "RMORE";
    bool first = true;
    for (const std::string& f : fields) {
      t += (comma && first ? "" : ",") + f;
      first = false;
    }
    built(t);
  }
  // Checks the section: none, or one of another type than expected.
  void sectioncheck(hxint e, hxint sec, hxint expect) {
    if (sec == 0) warn(" warning - beam element " + msgi(e, 8) + " has no cross section");
    else if (std::lround(sw(sec, 57)) != expect)
      warn(" warning - beam element " + msgi(e, 8) + " with wrong type of cross section");
  }

  void beam4(const Beamrec& b, hxint sec, bool switched, hxint e);
  void link8(hxint sec, bool switched, hxint e, hxint expect);
  void link33(hxint sec, bool switched, hxint e);
  void beam24(hxint sec, bool switched, hxint e);
  void beam44(const Beamrec& b, hxint sec, bool switched, hxint e);
  void beam44iges(const Beamrec& b, hxint sec, const double a[3], const double c[3], const double p[3]);
  void record(const Beamrec& b, int nodes, hxint r);
};

void Beampass::beam4(const Beamrec& b, hxint sec, bool switched, hxint e) {
  sectioncheck(e, sec, 18);
  const auto area = pair(sec, 32), izz = pair(sec, 26), iyy = pair(sec, 24), ixx = pair(sec, 28);
  const double t4 = !ansunset(b.r(5)) ? 0.5 * (b.r(5) + b.r(6)) : !ansunset(sw(sec, 74)) ? sw(sec, 74) : 0.0;
  const double t5 = !ansunset(b.r(7)) ? 0.5 * (b.r(7) + b.r(8)) : !ansunset(sw(sec, 75)) ? sw(sec, 75) : 0.0;
  const double angle = !ansunset(b.r(21)) ? b.r(21) : or0(sw(sec, 88));
  const double strain = or0(sw(sec, 34)), shz = or0(sw(sec, 36)), shy = or0(sw(sec, 35));
  const bool same = !switched && area[0] == s.area[0] && area[1] == s.area[1] && izz[0] == s.izz[0] &&
                    izz[1] == s.izz[1] && iyy[0] == s.iyy[0] && iyy[1] == s.iyy[1] && ixx[0] == s.ixx[0] &&
                    ixx[1] == s.ixx[1] && t4 == s.t4 && t5 == s.t5 && angle == s.angle && strain == s.strain &&
                    shz == s.shearz && shy == s.sheary;
  if (same) return;
  const hxint n = newset();
  rcard(n, {r10(mean(area)), r10(mean(izz)), r10(mean(iyy)), r10(t4), r10(t5), r10(angle)});
  rmore({ansreal(strain, 13, 6), ansreal(mean(ixx), 13, 6), ansreal(shz, 13, 6), ansreal(shy, 13, 6)}, true);
  realcard(n);
  std::copy(area.begin(), area.end(), s.area);
  std::copy(izz.begin(), izz.end(), s.izz);
  std::copy(iyy.begin(), iyy.end(), s.iyy);
  std::copy(ixx.begin(), ixx.end(), s.ixx);
  s.t4 = t4;
  s.t5 = t5;
  s.angle = angle;
  s.strain = strain;
  s.shearz = shz;
  s.sheary = shy;
}

void Beampass::link8(hxint sec, bool switched, hxint e, hxint expect) {
  sectioncheck(e, sec, expect);
  const auto area = pair(sec, 32);
  const double strain = or0(sw(sec, 34));
  if (!switched && area[0] + area[1] == s.area[0] + s.area[1] && strain == s.strain) return;
  const hxint n = newset();
  built("R," + ansfield(n, 8, "the NSET field", "the R commands") + "," + ansreal(mean(area), 13, 6) + "," + ansreal(strain, 13, 6));
  realcard(n);
  std::copy(area.begin(), area.end(), s.area);
  s.strain = strain;
}

void Beampass::link33(hxint sec, bool switched, hxint e) {
  sectioncheck(e, sec, 22);
  const auto area = pair(sec, 32);
  if (!switched && area[0] + area[1] == s.area[0] + s.area[1]) return;
  const hxint n = newset();
  built("R," + ansfield(n, 8, "the NSET field", "the R commands") + "," + ansreal(mean(area), 13, 6));
  realcard(n);
  std::copy(area.begin(), area.end(), s.area);
}

void Beampass::beam24(hxint sec, bool switched, hxint e) {
  sectioncheck(e, sec, 21);
  const double off = sec > 0 ? static_cast<double>(std::lround(or0(sw(sec, 21)))) : -1.0;
  const hxint count = sec > 0 ? static_cast<hxint>(std::lround(or0(sw(sec, 20)))) : 0;
  const double la = or0(sw(sec, 30)), lb = or0(sw(sec, 31)), shz = or0(sw(sec, 36)), shy = or0(sw(sec, 35));
  if (!switched && la == s.slota && lb == s.slotb && shz == s.shearz && shy == s.sheary && off == s.pointoff) return;
  // Without a section there are no points to write: the element keeps the
  // set before it.
  if (off < 0) return;
  const hxint n = newset();
  const hxint o = static_cast<hxint>(off);
  for (hxint c = 0; c < 10; ++c) {
    std::vector<std::string> f;
    for (hxint k = 2 * c + 1; k <= 2 * c + 2; ++k) {
      const double y = mesh.beamsectiondatum(o + 3 * k - 2);
      const bool have = k <= count && !ansunset(y);
      for (hxint q = 0; q < 3; ++q) f.push_back(have ? r10(mesh.beamsectiondatum(o + 3 * k - 2 + q)) : std::string(10, ' '));
    }
    std::string t = c == 0 ? "R," + ansfield(n, 8, "the NSET field", "the R commands") : std::string("RMORE");
    for (const std::string& x : f) t += "," + x;
    built(t);
  }
  rmore({ansreal(la, 13, 6), ansreal(lb, 13, 6), ansreal(shz, 13, 6), ansreal(shy, 13, 6)}, true);
  realcard(n);
  s.slota = la;
  s.slotb = lb;
  s.shearz = shz;
  s.sheary = shy;
  s.pointoff = off;
}

void Beampass::beam44(const Beamrec& b, hxint sec, bool switched, hxint e) {
  sectioncheck(e, sec, 23);
  std::array<double, 2> area = {0.0, 0.0};
  if (!ansunset(sw(sec, 32))) area = {sw(sec, 32), sw(sec, 33)};
  const auto izz = pair(sec, 26), iyy = pair(sec, 24), ixx = pair(sec, 28);
  // Widths and heights, words 89 to 96, each replaced by half a beam
  // thickness where unset.
  static constexpr hxint halfof[8] = {5, 6, 5, 6, 7, 8, 7, 8};
  double wh[8];
  for (int k = 0; k < 8; ++k) {
    const double v = sw(sec, 89 + k), t = b.r(halfof[k]);
    wh[k] = !ansunset(v) ? v : !ansunset(t) ? 0.5 * t : 0.0;
  }
  double off[6];
  for (int k = 0; k < 6; ++k) {
    const double v = sw(sec, 13 + k), w = b.r(11 + k);
    off[k] = !ansunset(v) ? v : !ansunset(w) ? w : 0.0;
  }
  const double shz = or0(sw(sec, 36)), shy = or0(sw(sec, 35));
  const bool same = !switched && area[0] == s.area[0] && area[1] == s.area[1] && izz[0] == s.izz[0] &&
                    izz[1] == s.izz[1] && iyy[0] == s.iyy[0] && iyy[1] == s.iyy[1] && ixx[0] == s.ixx[0] &&
                    ixx[1] == s.ixx[1] && std::equal(wh, wh + 8, s.widths) && off[0] == s.slota &&
                    off[3] == s.slotb && off[1] == s.offsets[0] && off[2] == s.offsets[1] && off[4] == s.offsets[2] &&
                    off[5] == s.offsets[3] && shz == s.shearz && shy == s.sheary;
  if (same) return;
  const hxint n = newset();
  // wh: 89, 90, 91, 92 (widths), 93, 94, 95, 96 (heights)
  rcard(n, {r10(area[0]), r10(izz[0]), r10(iyy[0]), r10(wh[4]), r10(wh[0]), r10(ixx[0])});
  rmore({r10(area[1]), r10(izz[1]), r10(iyy[1]), r10(wh[5]), r10(wh[1]), r10(ixx[1])});
  rmore({r10(off[0]), r10(off[1]), r10(off[2]), r10(off[3]), r10(off[4]), r10(off[5])});
  rmore({r10(shz), r10(shy), r10(wh[6]), r10(wh[2]), r10(wh[7]), r10(wh[3])});
  realcard(n);
  std::copy(area.begin(), area.end(), s.area);
  std::copy(izz.begin(), izz.end(), s.izz);
  std::copy(iyy.begin(), iyy.end(), s.iyy);
  std::copy(ixx.begin(), ixx.end(), s.ixx);
  std::copy(wh, wh + 8, s.widths);
  s.slota = off[0];
  s.slotb = off[3];
  s.offsets[0] = off[1];
  s.offsets[1] = off[2];
  s.offsets[2] = off[4];
  s.offsets[3] = off[5];
  s.shearz = shz;
  s.sheary = shy;
}

double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Beampass::beam44iges(const Beamrec& b, hxint sec, const double a[3], const double c[3], const double p[3]) {
  // The local axes: x from end 1 to end 2, y the part of the reference
  // direction (from end 1 to p) normal to it, z = x cross y.
  double ex[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]}, ey[3] = {}, ez[3] = {};
  bool axes = false;
  const double lx = std::sqrt(dot3(ex, ex));
  if (lx > 0.0) {
    for (double& v : ex) v /= lx;
    double q[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double t = dot3(q, ex);
    for (int k = 0; k < 3; ++k) ey[k] = q[k] - t * ex[k];
    const double ly = std::sqrt(dot3(ey, ey));
    if (ly > 0.0) {
      for (double& v : ey) v /= ly;
      ez[0] = ex[1] * ey[2] - ex[2] * ey[1];
      ez[1] = ex[2] * ey[0] - ex[0] * ey[2];
      ez[2] = ex[0] * ey[1] - ex[1] * ey[0];
      axes = true;
    }
  }
  double o1[3] = {}, o2[3] = {}, q[4] = {};
  const double d1 = sw(sec, 48), d2 = sw(sec, 49), d3 = sw(sec, 50), d4 = sw(sec, 51);
  if (axes && !ansunset(d1) && !ansunset(d2)) {
    const bool second = !ansunset(d3) && !ansunset(d4);
    const double e1 = second ? d3 : d1, e2 = second ? d4 : d2;
    double w1[3], w2[3];
    for (int k = 0; k < 3; ++k) {
      w1[k] = or0(b.r(11 + k));
      w2[k] = or0(b.r(14 + k));
      o1[k] = w1[k] + d1 * ey[k] + d2 * ez[k];
      o2[k] = w2[k] + e1 * ey[k] + e2 * ez[k];
    }
    const double r1[3] = {w1[0] - o1[0], w1[1] - o1[1], w1[2] - o1[2]};
    const double r2[3] = {w2[0] - o2[0], w2[1] - o2[1], w2[2] - o2[2]};
    q[0] = dot3(ey, r1);
    q[1] = dot3(ez, r1);
    q[2] = dot3(ey, r2);
    q[3] = dot3(ez, r2);
  }
  std::array<double, 2> iyy, izz, ixx;
  if (ansunset(b.r(28)) || b.r(28) == 0.0) {
    iyy = pair(sec, 24);
    izz = pair(sec, 26);
    ixx = pair(sec, 28);
  } else {
    iyy = {b.r(28), b.r(28)};
    izz = {b.r(29), b.r(29)};
    ixx = {b.r(30), b.r(30)};
  }
  const std::array<double, 2> area = b.r(26) > 0.0 ? std::array<double, 2>{b.r(26), b.r(26)} : pair(sec, 32);
  const double h1 = area[0] > 0.0 ? std::sqrt(area[0]) / 2 : 0.0, h2 = area[1] > 0.0 ? std::sqrt(area[1]) / 2 : 0.0;
  const std::array<double, 22> v = {area[0], iyy[0], izz[0], h1,    h1,    ixx[0], area[1], iyy[1],
                                    izz[1],  h2,     h2,     ixx[1], o1[0], o1[1], o1[2],   o2[0],
                                    o2[1],   o2[2],  q[0],   q[1],   q[2],  q[3]};
  if (v == s.iges) return;
  auto nonzero = [&](int from, int to) {
    return std::any_of(v.begin() + from, v.begin() + to, [](double x) { return x != 0.0; });
  };
  const int cards = nonzero(18, 22) ? 6 : nonzero(12, 18) ? 3 : nonzero(6, 12) ? 2 : nonzero(0, 6) ? 1 : 0;
  s.iges = v;
  if (cards == 0) {
    realcard(d.realcount);
    return;
  }
  auto e10 = [](double x) { return ansreal(x, 10, 3); };
  const hxint n = newset();
  rcard(n, {e10(v[0]), e10(v[1]), e10(v[2]), e10(v[3]), e10(v[4]), e10(v[5])});
  if (cards >= 2) rmore({e10(v[6]), e10(v[7]), e10(v[8]), e10(v[9]), e10(v[10]), e10(v[11])});
  if (cards >= 3) rmore({e10(v[12]), e10(v[13]), e10(v[14]), e10(v[15]), e10(v[16]), e10(v[17])});
  if (cards >= 6) {
    for (int k = 0; k < 2; ++k) rmore({e10(0), e10(0), e10(0), e10(0), e10(0), e10(0)});
    rmore({e10(v[18]), e10(v[19]), e10(v[20]), e10(v[21])});
  }
  realcard(n);
}

void Beampass::record(const Beamrec& b, int nodes, hxint r) {
  hxint m = b.i(4);
  if (b.i(1) <= 0 || m <= 0) return;
  // A beam whose section gives its real-constant set nothing is not
  // written (a set of zeros would be a beam of no stiffness): the rule of
  // the code's left-out elements names it with the nodes only it holds.
  if (ansbeamrefused(mesh, b)) return;
  const hxint n1 = d.index(b.i(1)), n2 = d.index(b.i(2)), nm = nodes == 3 ? d.index(b.middle) : 0;
  hxint k = b.i(3) > 0 ? d.index(b.i(3)) : 0;
  const bool iges = mesh.mats.headerword(m, hdrorigin) == igesorigin && mesh.mats.headerword(m, hdrfamily) == beamfamily;
  // The release codes of the two ends, six octal digits each.
  std::string str1 = "000000", str2 = "000000";
  hxint code = 0;
  if (!(iges && last188)) {
    hxint f1[6] = {}, f2[6] = {};
    octunpack6(f1, b.i(9));
    octunpack6(f2, b.i(10));
    for (int i = 0; i < 6; ++i) {
      if (f1[i] != 0) {
        str1[static_cast<std::size_t>(i)] = '1';
        code += hxint{1} << i;
      }
      if (f2[i] != 0) {
        str2[static_cast<std::size_t>(i)] = '1';
        code += hxint{1} << (6 + i);
      }
    }
  }
  // A material of an element type of another kind (a solid, a shell)
  // takes no beam: the beam is left out, before it takes a number.
  if (hxint own = 0; !iges && ansmisfit(d, m, Ansfamily::line, own)) {
    misfits.warn(m, "materials", ansmisfitwarning("the beam elements", m, own));
    return;
  }
  const hxint e = d.addelement(nodes == 2 ? Anskind::beam2 : Anskind::beam3, r);
  if (n1 == n2) warn(" warning - beam element " + msgi(e, 8) + " is degenerate");
  // The element type and the number of the material's ET card (0: none).
  hxint type = 0, tnum = 0;
  if (iges) {
    type = mesh.mats.headerword(m, hdrkind) == maplabelkind ? 188 : 44;
    if (type == 188 && mesh.mats.headerword(m, hdrnomap) != 0) m = mesh.mats.headerword(m, hdrnomap);
    tnum = d.igestype(m);
  } else if (mesh.mats.paramword(m, wtype) == 0.0 || d.typeof(m) <= 0) {
    warnings.warn(m, "materials",
                  " warning - material number " + msgi(m, 6) + " not defined for beam " + msgi(e, 8) +
                      foreignmat(mesh.mats, m, Outcode::ansys));
    type = 1;
  } else {
    type = static_cast<hxint>(std::lround(mesh.mats.paramword(m, wtype)));
    tnum = d.typeof(m);
  }
  // A beam that releases nothing is of its material's element type, as the
  // material block defined it. A released beam, or one whose material
  // defines no type, takes a number of its own from the deck's one counter
  // and defines it here, once: a number defined again would change the
  // elements given it before.
  hxint itype = tnum;
  if (code != 0 || tnum == 0) {
    const auto key = std::make_tuple(tnum, tnum == 0 ? type : 0, code);
    auto it = owntypes.find(key);
    if (it == owntypes.end()) it = owntypes.emplace(key, d.nexttype()).first;
    itype = it->second;
  }
  last188 = type == 188;
  bool switched = false;
  if (itype != lastitype) {
    if (itype != tnum && etwritten.insert(itype).second) {
      built("ET," + ansfield(itype, 10, "the ITYPE field", "the ET commands") + "," + ansfield(type, 8, "the Ename field", "the ET commands"));
      built("KEYOPT," + ansfield(itype, 10, "the ITYPE field", "the KEYOPT commands") + ",7," + str1);
      built("KEYOPT," + ansfield(itype, 10, "the ITYPE field", "the KEYOPT commands") + ",8," + str2);
    }
    lastitype = itype;
  }
  if (m != d.lastmat) {
    built("MAT," + ansfield(m, 8, "the MAT field", "the MAT commands"));
    d.lastmat = m;
    switched = true;
  }
  if (itype != d.lasttype) {
    built("TYPE," + ansfield(itype, 10, "the ITYPE field", "the TYPE commands"));
    d.lasttype = itype;
    switched = true;
  }
  hxint sec = b.i(22);
  if (sec < 1 || sec > mesh.nbeamsections || mesh.beamsection(sec, 57) <= 0.0) sec = 0;
  const Ansxyz xyz(d);
  double a[3], c[3];
  xyz.at(n1, a);
  xyz.at(n2, c);
  // The reference point of the orientation: the beam's, else its
  // orientation node, else a point off end 1 normal to the axis (made as
  // the decks that want an orientation on every beam make it), so that
  // every beam that needs an orientation node gets one.
  const bool pointgiven = !ansunset(b.r(18));
  double p[3] = {b.r(18), b.r(19), b.r(20)};
  if (!pointgiven && k > 0) {
    xyz.at(k, p);
  } else if (!pointgiven) {
    double v[3];
    beamnormal(a, c, v);
    for (int q = 0; q < 3; ++q) p[q] = a[q] + v[q];
  }
  if (iges && type == 188) {
    const std::string file = ansmattext(mesh, m, wfile), label = ansmattext(mesh, m, wlabel);
    const std::string_view f = trimmed(file.data(), 32);
    if (file != lastfile && ansnameok(f, "section file") && ansnameok(trimmed(label.data(), 32), "section label")) {
      if (sectionsdone.size() < static_cast<std::size_t>(m)) sectionsdone.resize(static_cast<std::size_t>(m), 0);
      if (sectionsdone[static_cast<std::size_t>(m - 1)] == 0) {
        deckput("/COM " + label);
        deckput("   SECTYPE," + std::to_string(m) + ",BEAM,MESH," + std::string(f));
        deckput("   SECOFFSET,CENT,,,");
        deckput("   SECREAD," + std::string(f) + ",SECT,,MESH");
        sectionsdone[static_cast<std::size_t>(m - 1)] = 1;
      }
      built("SECNUM," + ansfield(m, 10, "the SECID field", "the SECNUM commands"));
      lastfile = file;
    }
  } else if (iges && type == 44) {
    beam44iges(b, sec, a, c, p);
  } else if (type == 4) {
    beam4(b, sec, switched, e);
  } else if (type == 8 || type == 10) {
    link8(sec, switched, e, type == 8 ? 19 : 20);
  } else if (type == 33) {
    link33(sec, switched, e);
  } else if (type == 24) {
    beam24(sec, switched, e);
  } else if (type == 44) {
    beam44(b, sec, switched, e);
  }
  // The orientation node: made from the reference point where the beam
  // names none (and said where the model gives no orientation at all). A
  // BEAM4 takes one where the model orients it (else its own default
  // orientation, by the angle of its real constants).
  const bool field = !(type == 8 || type == 10 || type == 33 || (type == 4 && k == 0 && !pointgiven));
  hxint orient = k;
  if (field && k == 0) {
    if (!pointgiven) warn(" warning - beam element " + msgi(e, 8) + " has no orientation node");
    const double dd[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double pa[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    double cc[3] = {pa[1] * dd[2] - pa[2] * dd[1], pa[2] * dd[0] - pa[0] * dd[2], pa[0] * dd[1] - pa[1] * dd[0]};
    const double c2 = dot3(cc, cc), d2 = dot3(dd, dd);
    double scale = 1.0;
    if (c2 > 1e-20 * d2) {
      scale = std::sqrt(d2 / c2);
    } else {
      putmsgtext(" warning - beam element " + msgi(e, 8) + " is degenerate");
    }
    orient = d.ndeck + ++generated;
    // In the figures of the deck's other N commands.
    const int w = d.figures + 6, f = d.figures - 1;
    deckput("    N," + ansfield(orient + idoffsets.nodes, 8, "the NODE field", "the N commands") + "," + anscoord(0.5 * (a[0] + c[0]) + scale * cc[0], w, f) + "," +
            anscoord(0.5 * (a[1] + c[1]) + scale * cc[1], w, f) + "," + anscoord(0.5 * (a[2] + c[2]) + scale * cc[2], w, f));
  }
  auto num = [](hxint i) { return ansfield(i + idoffsets.nodes, 8, "a node field", "the EN commands"); };
  std::string en = "    EN," + ansfield(e, 8, "the IEL field", "the EN commands") + "," + num(n1) + "," + num(n2);
  if (field) {
    if (nodes == 3) en += "," + num(nm);
    en += "," + num(orient);
  }
  deckput(en);
}

// The section words the real-constant set of each element type reads (its
// pairs by their first words), and the beam record's words that stand in
// for them (a BEAM4's thicknesses, a BEAM44's and its offsets); a BEAM24's
// list of points by its count (word 20).
struct Realwords {
  hxint type;
  std::vector<hxint> section, record;
};
const std::vector<Realwords>& realwords() {
  static const std::vector<Realwords> words = {
      {4, {32, 26, 24, 28, 74, 75, 88, 34, 35, 36}, {5, 7, 21}},
      {8, {32, 34}, {}},
      {10, {32, 34}, {}},
      {33, {32}, {}},
      {24, {20, 30, 31, 35, 36}, {}},
      {44, {32, 26, 24, 28, 89, 90, 91, 92, 93, 94, 95, 96, 13, 14, 15, 16, 17, 18, 35, 36}, {5, 6, 7, 8, 11, 12, 13, 14, 15, 16}}};
  return words;
}

}  // namespace

bool ansbeamrefused(const Mergedmesh& mesh, const Beamrec& b) {
  const hxint m = b.i(4);
  if (b.i(1) <= 0 || m <= 0) return false;
  // An IGES beam's material keeps its own section; a material of no type
  // is warned of as not defined.
  if (mesh.mats.headerword(m, hdrorigin) == igesorigin && mesh.mats.headerword(m, hdrfamily) == beamfamily) return false;
  const double t = mesh.mats.paramword(m, wtype);
  if (t == 0.0 || ansunset(t)) return false;
  const hxint type = std::lround(t);
  hxint sec = b.i(22);
  if (sec < 1 || sec > mesh.nbeamsections || mesh.beamsection(sec, 57) <= 0.0) sec = 0;
  auto given = [](double v) { return v != 0.0 && !ansunset(v); };
  for (const Realwords& r : realwords()) {
    if (r.type != type) continue;
    for (const hxint w : r.section)
      if (sec > 0 && given(mesh.beamsection(sec, w))) return false;
    for (const hxint w : r.record)
      if (given(b.r(w))) return false;
    return true;
  }
  return false;
}

bool ansbeamleft(const Leftelem& e) {
  if (e.kind != Leftkind::beam2 && e.kind != Leftkind::beam3) return false;
  return ansbeamrefused(e.mesh, beamrec(e.mesh, e.kind == Leftkind::beam2 ? 2 : 3, e.record));
}

void ansbeamwrite(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const Mergedcounts& c = mesh.counts;
  if (c.nbeam2 + c.nbeam3 <= 0) return;
  d.zerowritten(Anskind::beam2, c.nbeam2);
  d.zerowritten(Anskind::beam3, c.nbeam3);
  Beampass p(d, mesh);
  for (hxint r = 1; r <= c.nbeam2; ++r) p.record(beamrec(mesh, 2, r), 2, r);
  for (hxint r = 1; r <= c.nbeam3; ++r) p.record(beamrec(mesh, 3, r), 3, r);
  p.warnings.close(" there are " + msgi(p.warnings.count(), 8) + " bad beam element conditions");
  p.misfits.close(" warning - " + std::to_string(p.misfits.count()) +
                  " beam elements of materials of element types of other kinds are not written in all");
}

}  // namespace hx
