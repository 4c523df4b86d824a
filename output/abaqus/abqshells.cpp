// The ABAQUS shell sections and shell elements: see abqshells.h.
#include "output/abaqus/abqshells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/abaqus/abqmaterial.h"
#include "output/abaqus/abqsolids.h"
#include "output/cardtext.h"
#include "output/shellthick.h"

namespace hx {

namespace {

bool membrane(hxint code) { return code == 5000 || code == 5010; }

// The element set of shell section k of material m: SS k M m.
std::string shellset(const Abqdeck &d, hxint k, hxint m) {
  return d.names.own(Abqspace::elements, "SS" + std::to_string(k) + "M" + std::to_string(m));
}

// A shell of either face file as the writers read it: its nodes (4 or 8,
// record numbers), material and thickness key (minus its section
// definition when it has one, the thickness given at its nodes, else its
// first corner thickness).
struct Shellrec {
  hxint nodes[8] = {};
  int count = 4;
  hxint mat = 0;
  double key = 0;
  bool unequal = false;  // its corner thicknesses differ (the key its first's)
};

// Whether thicknesses t[0..3] of a shell's corners differ.
bool unequalcorners(const hxint* t) {
  for (int j = 1; j < 4; ++j)
    if (std::bit_cast<double>(t[j]) != std::bit_cast<double>(t[0])) return true;
  return false;
}

// A 4-node face record that is a shell to be written: a material, and a
// word 6 that is not negative.
bool shell4(const Mergedmesh &mesh, hxint r, Shellrec &s) {
  hxint rec[17] = {};
  mesh.face4(r, rec);
  if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] < 0) return false;
  std::copy(rec, rec + 4, s.nodes);
  s.count = 4;
  s.mat = rec[Fc4w::mat];
  s.key = rec[Fc4w::srfpair] > 0 ? -static_cast<double>(rec[Fc4w::srfpair]) : std::bit_cast<double>(rec[Fc4w::thick]);
  s.unequal = rec[Fc4w::srfpair] <= 0 && unequalcorners(rec + Fc4w::thick);
  return true;
}
// An 8-node face record that is a shell: kind 0 and a material.
bool shell8(const Mergedmesh &mesh, hxint r, Shellrec &s) {
  hxint rec[26] = {};
  mesh.face8(r, rec);
  if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) return false;
  std::copy(rec, rec + 8, s.nodes);
  s.count = 8;
  s.mat = rec[Fc8w::mat];
  s.key = rec[Fc8w::srfpair] > 0 ? -static_cast<double>(rec[Fc8w::srfpair]) : std::bit_cast<double>(rec[Fc8w::thick]);
  s.unequal = rec[Fc8w::srfpair] <= 0 && unequalcorners(rec + Fc8w::thick);
  return true;
}

// The shells of one face file: its reader, record count and element kind.
struct Shellfile {
  bool (*read)(const Mergedmesh &, hxint, Shellrec &);
  hxint records;
  Abqkind kind;
};

// The names of a formulation code for a 4-node face of 4 and 3 corners and
// an 8-node face of 4 and 3 corners ("" where the code has none).
struct Shelltype {
  hxint code;
  const char *names[4];
};
constexpr Shelltype shelltypes[] = {{4000, {"S4", "S3", "S8R", "STRI65"}},
                                    {4010, {"S4R", "S3R", "S8R", "STRI65"}},
                                    {4020, {"S4R5", "S3R", "S8R5", "STRI65"}},
                                    {4100, {"DS4", "DS3", "DS8", "DS6"}},
                                    {4110, {"", "", "S8RT", ""}},
                                    {5000, {"M3D4", "M3D3", "M3D8", "M3D6"}},
                                    {5010, {"M3D4R", "M3D3", "M3D8R", "M3D6"}}};
constexpr const char *plaintypes[4] = {"S4", "S3", "S8R", "STRI65"};

std::string shelltype(hxint code, int nodes, int corners, bool &plain) {
  const int c = (nodes == 8 ? 2 : 0) + (corners == 4 ? 0 : 1);
  for (const Shelltype &t : shelltypes)
    if (t.code == code && *t.names[c] != '\0') {
      plain = false;
      return t.names[c];
    }
  plain = true;
  return plaintypes[c];
}

}  // namespace

void abqshellsecs(Abqdeck &d) {
  const Mergedmesh &mesh = d.mesh;
  const Shellfile files[] = {{shell4, mesh.counts.nshell4 > 0 ? mesh.counts.face4recs : 0, Abqkind::shell4},
                             {shell8, mesh.counts.nshell8 > 0 ? mesh.counts.face8recs : 0, Abqkind::shell8}};
  hxint unequal = 0;  // the shells whose corner thicknesses differ
  for (const Shellfile &f : files)
    for (hxint r = 1; r <= f.records; ++r) {
      Shellrec s;
      if (!f.read(mesh, r, s)) continue;
      if (s.unequal) ++unequal;
      const hxint m = s.mat;
      const double t = s.key;
      const std::pair<double, hxint> key{t, m};
      if (std::find(d.shellsecs.begin(), d.shellsecs.end(), key) != d.shellsecs.end()) continue;
      d.shellsecs.push_back(key);
      const hxint k = static_cast<hxint>(d.shellsecs.size());
      const hxint code = mesh.mats.header(m, Matint::abqeltype);
      std::string card = membrane(code) ? "*MEMBRANE_SECTION,MATERIAL=M"
                         : t < 0        ? "*SHELL_SECTION,MATERIAL=M"
                                        : "*SHELL_GENERAL_SECTION,MATERIAL=M";
      card += abqint(m, 5) + ",ELSET=" + shellset(d, k, m);
      if (t < 0) card += ",NODAL_THICKNESS";
      abqsectctl(d, 'C', m, card);
      if (t > 0) abqcard(abqreal10(t));
      // A general section takes its thickness from its data line alone:
      // without one the shells have none, which a reader of the deck refuses.
      if (t == 0.0 && !membrane(code))
        putmsgtext(" warning - shells of material " + abqint(m, 8) +
                   " have no thickness: their *SHELL GENERAL SECTION has no data line");
    }
  // A section holds one thickness: a shell of a thickness a corner is
  // written of its first corner's.
  onethickwarn("ABAQUS", unequal, Onethick::firstcorner);
}

void abqshells(Abqdeck &d, hxint m) {
  const Mergedmesh &mesh = d.mesh;
  const hxint bricks = mesh.counts.brick8recs + mesh.counts.brick20recs;
  Warnlimit warnings;
  auto warn = [&](const std::string &text) {
    if (warnings.take()) warnings.say(text);
  };
  const Shellfile files[] = {{shell4, mesh.counts.nshell4 > 0 ? mesh.counts.face4recs : 0, Abqkind::shell4},
                             {shell8, mesh.counts.nshell8 > 0 ? mesh.counts.face8recs : 0, Abqkind::shell8}};
  for (const Shellfile &f : files) {
    if ((f.kind == Abqkind::shell4 ? mesh.counts.nshell4 : mesh.counts.nshell8) < 1) continue;
    const bool quadratic = f.kind == Abqkind::shell8;
    d.highest = std::max(d.highest, bricks + (quadratic ? mesh.counts.nshell4 : 0));
    hxint lastcode = 0, lastcount = 0;
    for (std::size_t e = 0; e < d.shellsecs.size(); ++e) {
      if (d.shellsecs[e].second != m) continue;
      const hxint k = static_cast<hxint>(e) + 1;
      lastcode = 0;
      hxint shell = 0;
      for (hxint r = 1; r <= f.records; ++r) {
        Shellrec s;
        if (!f.read(mesh, r, s)) continue;
        const hxint number = d.elemnum(f.kind, ++shell);
        d.highest = std::max(d.highest, number - idoffsets.bricks);
        if (s.mat != m || s.key != d.shellsecs[e].first) continue;
        hxint n[8] = {};
        for (int q = 0; q < s.count; ++q) n[q] = s.nodes[q] != 0 ? d.index(s.nodes[q]) : 0;
        int corners = 0;
        for (int q = 0; q < 4; ++q) {
          bool seen = false;
          for (int p = 0; p < q; ++p) seen = seen || n[p] == n[q];
          corners += seen ? 0 : 1;
        }
        ++d.matelems;
        if (!d.matwritten) abqmaterial(d, m);
        const hxint code = d.matcode > 0 ? d.matcode : 4010;
        const hxint o = idoffsets.nodes;
        auto line = [&](std::initializer_list<int> q) {
          std::string l = abqint(number, 9);
          for (const int p : q) l += ',' + abqint(n[p - 1] + o, 9);
          abqcard(l);
        };
        auto card = [&](hxint c, int count, const std::string &type) {
          abqcard("*ELEMENT,TYPE=" + type + ",ELSET=" + shellset(d, k, m));
          lastcode = c;
          lastcount = count;
        };
        auto all = [&] {
          if (quadratic)
            line({1, 2, 3, 4, 5, 6, 7, 8});
          else
            line({1, 2, 3, 4});
        };
        const bool diagonal = n[0] == n[2] || n[1] == n[3];
        if (corners == 4 || (corners == 3 && !diagonal)) {
          if (code != lastcode || corners != lastcount) {
            bool plain = false;
            const std::string type = shelltype(code, s.count, corners, plain);
            if (plain) warn(" warning - shell element number " + abqint(number, 9) + " has illegal element type");
            card(code, corners, type);
          }
          if (corners == 4)
            all();
          else if (!quadratic) {
            if (n[0] == n[1] || n[1] == n[2])
              line({1, 3, 4});
            else
              line({1, 2, 3});
          } else if (n[0] == n[1])
            line({1, 3, 4, 6, 7, 8});
          else if (n[1] == n[2])
            line({1, 2, 4, 5, 7, 8});
          else if (n[2] == n[3])
            line({1, 2, 4, 5, 6, 8});
          else
            line({1, 2, 3, 5, 6, 7});
        } else {
          warn(" warning - shell element number " + abqint(number, 9) + " is ill-conditioned");
          if (lastcode != 4010 || lastcount != 4) card(4010, 4, quadratic ? "S8R" : "S4R");
          all();
        }
      }
    }
  }
  warnings.close(" " + abqint(warnings.count(), 9) + " shell element warning conditions for material " + abqint(m, 8));
}

}  // namespace hx
