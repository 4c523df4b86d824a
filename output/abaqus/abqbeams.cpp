// The ABAQUS beam sections and beam elements: see abqbeams.h.
#include "output/abaqus/abqbeams.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/numfield.h"
#include "core/types.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/abaqus/abqmaterial.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"

namespace hx {

namespace {

bool given(double v) { return abqgiven(v); }
hxint rounded(double v) { return abqrounded(v); }

// A section type: its name, the definition words of its first data line
// and of its integration counts.
struct Beamtype {
  const char *name;
  std::vector<hxint> values, counts;
};
const Beamtype &beamtype(hxint type) {
  static const Beamtype types[] = {{"PIPE", {73, 65}, {70}},
                                   {"BOX", {74, 75, 65, 76, 77, 78}, {70, 71}},
                                   {"CIRC", {73}, {70, 71}},
                                   {"I", {79, 75, 80, 81, 82, 83, 84}, {70, 71, 72}},
                                   {"RECT", {74, 75}, {70, 71}},
                                   {"HEX", {85, 65}, {70}},
                                   {"ELBOW", {68, 65, 86}, {70, 71, 73}},
                                   {"TRAPEZOID", {74, 75, 87, 79}, {70, 71}},
                                   {"L", {74, 75, 82, 84}, {70, 71}},
                                   {"ARBITRARY", {}, {}}};
  return types[type - 7];
}

// The beam files: their node count, record count and element kind.
struct Beamfile {
  int nodes;
  hxint records;
  Abqkind kind;
};
std::array<Beamfile, 2> beamfiles(const Mergedmesh &mesh) {
  return {Beamfile{2, mesh.counts.nbeam2, Abqkind::beam2}, Beamfile{3, mesh.counts.nbeam3, Abqkind::beam3}};
}

// Whether a record is a beam the deck writes: a material and two end nodes.
bool isbeam(const Beamrec &b) { return b.i(4) > 0 && b.i(1) > 0 && b.i(2) != 0; }

hxint sectiontype(const Mergedmesh &mesh, hxint def) {
  if (def < 1 || def > mesh.nbeamsections) return 0;
  const double t = mesh.beamsection(def, 100);
  const hxint type = rounded(t);
  return given(t) && type >= 7 && type <= 16 ? type : 0;
}

Abqbeamsig signature(const Abqdeck &d, const Beamrec &b) {
  const Mergedmesh &mesh = d.mesh;
  Abqbeamsig s{};
  const hxint def = b.i(22);
  s[0] = static_cast<double>(def);
  s[14] = static_cast<double>(b.i(4));
  const hxint type = sectiontype(mesh, def);
  if (type != 0) {
    const Beamtype &t = beamtype(type);
    s[1] = mesh.beamsection(def, 100);
    if (type == 16) {
      s[2] = mesh.beamsection(def, 21);
    } else {
      for (std::size_t k = 0; k < t.values.size(); ++k) {
        const double v = mesh.beamsection(def, t.values[k]);
        // A pipe's radius not given counts as 0.
        s[2 + k] = type == 7 && k == 0 && !given(v) ? 0.0 : v;
      }
    }
    for (std::size_t k = 0; k < t.counts.size(); ++k) s[9 + k] = mesh.beamsection(def, t.counts[k]);
    const double g1 = mesh.beamsection(def, 97), g2 = mesh.beamsection(def, 98);
    s[12] = given(g1) && given(g2) ? 0.5 * (g1 + g2) : 0.0;
    s[13] = mesh.beamsection(def, 99);
  }
  double p[3] = {b.r(18), b.r(19), b.r(20)};
  if (const hxint o = b.i(3); o > 0 && o <= mesh.nodes.n) {
    p[0] = d.x[static_cast<std::size_t>(o - 1)];
    p[1] = d.y[static_cast<std::size_t>(o - 1)];
    p[2] = d.z[static_cast<std::size_t>(o - 1)];
  }
  if (given(p[0]) && given(p[1]) && given(p[2]) && b.i(1) <= mesh.nodes.n) {
    const std::size_t n1 = static_cast<std::size_t>(b.i(1) - 1);
    p[0] -= d.x[n1];
    p[1] -= d.y[n1];
    p[2] -= d.z[n1];
  }
  s[15] = p[0];
  s[16] = p[1];
  s[17] = p[2];
  return s;
}

// Words 1 to 15 exactly, the direction within the zero tolerance.
bool same(const Abqbeamsig &a, const Abqbeamsig &b) {
  for (int k = 0; k < 15; ++k)
    if (std::bit_cast<std::int64_t>(a[k]) != std::bit_cast<std::int64_t>(b[k]) && a[k] != b[k]) return false;
  const double zt = coordtol.zerotol;
  for (int k = 15; k < 18; ++k)
    if (!(std::fabs(a[k] - b[k]) <= zt) && a[k] != b[k]) return false;
  return true;
}

// The first entry of a table of signatures that a signature matches, found
// through a hash of words 1 to 15 and of the cells of the zero tolerance
// that hold the direction (within the tolerance of a direction lie the
// directions of its own and the neighbouring cells): a search of every entry
// for every beam took the deck's time to the cube of its beams.
class Sigindex {
 public:
  explicit Sigindex(const std::vector<Abqbeamsig> &sigs) : sigs_(sigs), zt_(coordtol.zerotol) {
    for (std::size_t e = 0; e < sigs.size(); ++e) add(e);
  }
  // sigs[e], just appended to the table, indexed.
  void add(std::size_t e) {
    Key k;
    if (key(sigs_[e], k)) map_[k].push_back(e);
  }
  // The first entry that s matches; the table's size when none does.
  std::size_t first(const Abqbeamsig &s) const {
    Key k;
    std::size_t best = sigs_.size();
    if (!key(s, k)) return best;
    const int reach = zt_ > 0.0 ? 1 : 0;
    const Key at = k;
    for (int a = -reach; a <= reach; ++a)
      for (int b = -reach; b <= reach; ++b)
        for (int c = -reach; c <= reach; ++c) {
          k.w[15] = static_cast<std::uint64_t>(satadd(static_cast<hxint>(at.w[15]), a));
          k.w[16] = static_cast<std::uint64_t>(satadd(static_cast<hxint>(at.w[16]), b));
          k.w[17] = static_cast<std::uint64_t>(satadd(static_cast<hxint>(at.w[17]), c));
          const auto it = map_.find(k);
          if (it == map_.end()) continue;
          for (const std::size_t e : it->second) {
            if (e >= best) break;
            if (same(sigs_[e], s)) best = e;
          }
        }
    return best;
  }

 private:
  struct Key {
    std::array<std::uint64_t, 18> w{};
    bool operator==(const Key &o) const { return w == o.w; }
  };
  struct Hash {
    std::size_t operator()(const Key &k) const {
      std::uint64_t h = 0x9e3779b97f4a7c15ull;
      for (const std::uint64_t v : k.w) h = (h ^ v) * 0x100000001b3ull + (h >> 29);
      return static_cast<std::size_t>(h);
    }
  };
  // Words 1 to 15 as same compares them (zero of either sign alike); the
  // direction's cells, or its exact words without a tolerance. False for a
  // direction that matches nothing (not a number).
  bool key(const Abqbeamsig &s, Key &k) const {
    for (int j = 0; j < 15; ++j) k.w[static_cast<std::size_t>(j)] = std::bit_cast<std::uint64_t>(s[j] == 0.0 ? 0.0 : s[j]);
    for (int j = 15; j < 18; ++j) {
      if (std::isnan(s[j])) return false;
      k.w[static_cast<std::size_t>(j)] = zt_ > 0.0 ? static_cast<std::uint64_t>(satint(std::floor(s[j] / zt_)))
                                                    : std::bit_cast<std::uint64_t>(s[j] == 0.0 ? 0.0 : s[j]);
    }
    return true;
  }
  const std::vector<Abqbeamsig> &sigs_;
  double zt_;
  std::unordered_map<Key, std::vector<std::size_t>, Hash> map_;
};

std::string field10(double v) { return given(v) ? abqreal10(v) : std::string(10, ' '); }

// The element set of beam section entry k: BM k.
std::string beamset(const Abqdeck &d, hxint k) { return d.names.own(Abqspace::elements, "BM" + std::to_string(k)); }

// The card and data lines of entry k; true when the entry is complete.
bool sectioncard(const Abqdeck &d, const Abqbeamsig &s, hxint k, const Beamrec &first) {
  const hxint type = sectiontype(d.mesh, static_cast<hxint>(s[0]));
  const hxint m = static_cast<hxint>(s[14]);
  const Beamtype &t = beamtype(type);
  std::string card = "*BEAM_SECTION,MATERIAL=M" + abqint(m, 5) + ",SECTION=" + t.name + ",ELSET=" + beamset(d, k);
  if (s[13] == 0.0) card += ",TEMPERATURE=VALUES";
  abqcard(card);
  bool complete = true;
  std::string line;
  if (type == 16) {
    // The points from the list position o: y at o + i, z at o + 25 + i, the
    // thickness of segment i at o + 50 + i.
    const hxint n = rounded(d.mesh.beamsection(static_cast<hxint>(s[0]), 20));
    const hxint o = rounded(s[2]);
    auto at = [&](hxint w) { return o < 0 ? -3.16e18 : d.mesh.beamsectiondatum(o + w); };
    line = o < 0 ? std::string(5, ' ') : abqint(n - 1, 5);
    for (const double v : {at(1), at(26), at(2), at(27), at(51)}) {
      complete = complete && given(v);
      line += ',' + field10(v);
    }
    abqcard(line);
    for (hxint i = 3; i <= n; ++i) {
      line.clear();
      for (const double v : {at(i), at(25 + i), at(49 + i)}) {
        complete = complete && given(v);
        line += (line.empty() ? "" : ",") + (given(v) && std::fabs(v) <= coordtol.zerotol ? "       0.0" : field10(v));
      }
      abqcard(line);
    }
  }
  for (std::size_t q = 0; type != 16 && q < t.values.size(); ++q) {
    complete = complete && given(s[2 + q]);
    line += (q > 0 ? "," : "") + field10(s[2 + q]);
  }
  if (type != 16) abqcard(line);
  std::string counts[3] = {std::string(10, ' '), std::string(10, ' '), std::string(10, ' ')};
  for (std::size_t q = 0; q < t.counts.size(); ++q)
    if (given(s[9 + q]) && rounded(s[9 + q]) > 0) counts[q] = abqint(rounded(s[9 + q]), 10);
  const bool anycount = t.counts.size() > 0 && (counts[0][9] != ' ' || counts[1][9] != ' ' || counts[2][9] != ' ');
  if (type == 13) {
    const double p[3] = {first.r(18), first.r(19), first.r(20)};
    for (const double v : p) complete = complete && given(v);
    for (std::size_t q = 0; q < 3; ++q) complete = complete && counts[q][9] != ' ';
    abqcard(field10(p[0]) + ',' + field10(p[1]) + ',' + field10(p[2]));
    abqcard(counts[0] + ',' + counts[1] + ',' + counts[2]);
    return complete;
  }
  const bool anydir = given(s[15]) || given(s[16]) || given(s[17]);
  if (anydir || anycount) {
    abqcard(field10(s[15]) + ',' + field10(s[16]) + ',' + field10(s[17]));
    if (anycount) abqcard(counts[0] + ',' + counts[1] + ',' + counts[2]);
  }
  return complete;
}

// The beam element names by formulation code, 2 and 3 nodes.
struct Beamname {
  hxint code;
  const char *two;
  const char *three;
};
constexpr Beamname beamnames[] = {{2000, "B31", "B32"},         {2001, "B31H", "B32H"},   {2100, "PIPE31", "PIPE32"},
                                  {2101, "PIPE31H", "PIPE32H"}, {2200, "B31OS", "B32OS"}, {2201, "B31OSH", "B32OSH"},
                                  {3000, "T3D2", "T3D3"},       {3001, "T3D2H", "T3D3H"}, {3100, "T3D2T", "T3D3T"},
                                  {3200, "T3D2E", "T3D3E"}};

}  // namespace

void abqbeamsecs(const Abqdeck &d, std::vector<Abqbeamsig> &sigs) {
  const Mergedmesh &mesh = d.mesh;
  sigs.clear();
  if (mesh.counts.nbeam2 + mesh.counts.nbeam3 < 1) return;
  Warnlimit warnings;
  Sigindex index(sigs);
  for (const Beamfile &f : beamfiles(mesh))
    for (hxint r = 1; r <= f.records; ++r) {
      const Beamrec b = beamrec(mesh, f.nodes, r);
      if (!isbeam(b)) continue;
      const Abqbeamsig s = signature(d, b);
      if (index.first(s) < sigs.size()) continue;
      sigs.push_back(s);
      index.add(sigs.size() - 1);
      const hxint k = static_cast<hxint>(sigs.size());
      if (sectiontype(mesh, b.i(22)) == 0) {
        // No keyword of ABAQUS says a section is missing: the deck says it
        // in a comment, the run names what it leaves out and why.
        deckput("** BEAM SECTION FOR ELSET=" + beamset(d, k) + " UNSPECIFIED");
        const hxint def = b.i(22);
        const std::string why = def < 1 || def > mesh.nbeamsections
                                    ? "its beams name no section definition"
                                    : "section definition " + std::to_string(def) + " is of no ABAQUS shape (cstype 7 to 16)";
        warnings.warn(k, "beam cross sections",
                      " warning - beam cross section " + abqint(k, 6) + " unspecified: " + why +
                          "; the section and orientation of its beams are left out, their elements of set " +
                          beamset(d, k) + " have no section card");
        continue;
      }
      if (!sectioncard(d, s, k, b))
        warnings.warn(k, "beam cross sections", " warning - beam cross section " + abqint(k, 6) + " incomplete");
    }
  if (warnings.count() > 0) warnings.closeline("  There were " + abqint(warnings.count(), 6) + " beam cross sections with warnings");
}

void abqbeams(Abqdeck &d, hxint m, const std::vector<Abqbeamsig> &sigs) {
  const Mergedmesh &mesh = d.mesh;
  if (mesh.counts.nbeam2 + mesh.counts.nbeam3 < 1 || sigs.empty()) return;
  d.highest =
      std::max(d.highest, mesh.counts.brick8recs + mesh.counts.brick20recs + mesh.counts.nshell4 + mesh.counts.nshell8);
  Warnlimit warnings;
  // The beams of material m by the first entry each matches (a beam goes
  // under that entry only), in file and record order; every beam counts
  // toward the highest element number.
  struct Member {
    std::size_t entry;
    int file;
    hxint record;
  };
  if (std::none_of(sigs.begin(), sigs.end(), [&](const Abqbeamsig &q) { return static_cast<hxint>(q[14]) == m; }))
    return;
  const std::array<Beamfile, 2> files = beamfiles(mesh);
  const Sigindex index(sigs);
  std::vector<Member> members;
  for (int fi = 0; fi < 2; ++fi)
    for (hxint r = 1; r <= files[static_cast<std::size_t>(fi)].records; ++r) {
      const Beamfile &f = files[static_cast<std::size_t>(fi)];
      const Beamrec b = beamrec(mesh, f.nodes, r);
      if (!isbeam(b)) continue;
      d.highest = std::max(d.highest, d.elemnum(f.kind, r) - idoffsets.bricks);
      if (b.i(4) != m) continue;
      const std::size_t e = index.first(signature(d, b));
      if (e < sigs.size()) members.push_back({e, fi, r});
    }
  std::stable_sort(members.begin(), members.end(), [](const Member &a, const Member &b) { return a.entry < b.entry; });
  hxint lastcode = -1, lastnodes = 0;
  for (std::size_t at = 0; at < members.size(); ++at) {
    const std::size_t e = members[at].entry;
    const hxint k = static_cast<hxint>(e) + 1;
    if (at == 0 || members[at - 1].entry != e) lastcode = -1, lastnodes = 0;
    const Beamfile &f = files[static_cast<std::size_t>(members[at].file)];
    const hxint r = members[at].record;
    const Beamrec b = beamrec(mesh, f.nodes, r);
    const hxint number = d.elemnum(f.kind, r);
    ++d.matelems;
    if (!d.matwritten) abqmaterial(d, m);
    const hxint code = d.matcode > 0 ? d.matcode : 2000;
    if (code != lastcode || f.nodes != lastnodes) {
      const char *type = nullptr;
      for (const Beamname &n : beamnames)
        if (n.code == code) type = f.nodes == 2 ? n.two : n.three;
      if (type == nullptr) {
        type = f.nodes == 2 ? "B31" : "B32";
        if (warnings.take())
          warnings.say(" warning - beam element " + abqint(number, 9) + " assigned the wrong element type");
      }
      abqcard(std::string("*ELEMENT,TYPE=") + type + ",ELSET=" + beamset(d, k));
      lastcode = code;
      lastnodes = f.nodes;
    }
    std::string line = abqint(number, 9) + ',' + abqint(d.nodenum(b.i(1)), 9);
    if (f.nodes == 3) line += ',' + abqint(d.nodenum(b.middle), 9);
    abqcard(line + ',' + abqint(d.nodenum(b.i(2)), 9));
  }
  warnings.close(" " + abqint(warnings.count(), 9) + " beam element warning conditions for material " + abqint(m, 8));
}

}  // namespace hx
