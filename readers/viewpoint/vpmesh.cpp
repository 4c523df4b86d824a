// The ViewPoint polygon mesh reader: see vpmesh.h.
#include "readers/viewpoint/vpmesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/ioerr.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/unitpool.h"
#include "core/units.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/wacounted.h"
#include "core/workspace.h"
#include "geometry/facets/polytri.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Warnings of one kind printed per file; the rest are only skipped.
constexpr hxint warnmax = 10;

bool separator(char c) { return c == ' ' || c == ','; }

// The next line of the file, cut to 128 characters, with its carriage
// returns as blanks; false at the end of the file. A read error ends the
// run through the report.
bool nextline(hxint unit, std::string& line) {
  Linerest rest;
  const hxint st = unitreadline(unit, line, vplinelen, rest);
  if (st == iostat_eof) return false;
  if (st != 0) ioerrread(unit, st, true);
  std::replace(line.begin(), line.end(), '\r', ' ');
  return true;
}

// One 4-node face record of a shell: the nodes, the material, the
// first-face flag, every other word 0.
void putshell(const hxint nodes[4], hxint mat, hxint& first) {
  hxint rec[17] = {};
  for (int k = 0; k < 4; ++k) rec[Fc4w::nodes + k] = nodes[k];
  rec[Fc4w::mat] = mat;
  rec[Fc4w::flags] = first;
  first = 0;
  scrfc4put(rec);
}

void warn(hxint& count, const std::string& text) {
  if (count++ < warnmax) putmsgtext(text);
}

// The coordinate table: the node file's nodes by their own numbers, with
// the mesh node each became (0: not defined).
struct Vpnodes {
  Wavector<Vec3> at;
  Wavector<hxint> mesh;
  hxint capacity() const { return static_cast<hxint>(at.size()); }
  bool defined(hxint k) const { return k >= 1 && k <= capacity() && mesh[static_cast<std::size_t>(k - 1)] > 0; }
};

// The node file, read whole: its nodes appended to the node page. The
// table holds the node numbers up to a third of work array 25 or up to the
// file's line count, whichever is more: a number beyond it (or below 1)
// is refused, so that no number in a file sizes anything.
bool readnodes(const std::string& name, hxint part, Vpnodes& t) {
  Poolfile file;
  if (!file.open(name, {.status = Fstatus::old, .action = Faction::read})) return false;
  struct Usable {
    hxint k;
    Vec3 p;
  };
  Wavector<Usable> usable;
  hxint lines = 0;
  for (std::string line; nextline(file.unit(), line); ++lines) {
    hxint k = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    if (vpnodeline(line, k, x, y, z) == 0) usable.push_back({k, {x, y, z}});
  }
  if (const hxint u = file.unit(), st = file.close(); st != 0) ioerrclose(u, st, false);
  const hxint cap = std::max(walen(wa::zbuffer) / 3, lines);
  t.at.assign(static_cast<std::size_t>(cap), Vec3{});
  t.mesh.assign(static_cast<std::size_t>(cap), 0);
  hxint warned = 0;
  for (const auto& [k, p] : usable) {
    if (k < 1 || k > cap) {
      warn(warned, " warning - Viewpoint node number " + fmti(k, 10) + " out of range: node skipped");
      continue;
    }
    const hxint n = meshadd(&Meshcounts::nnode);
    t.at[static_cast<std::size_t>(k - 1)] = p;
    t.mesh[static_cast<std::size_t>(k - 1)] = n;
    scrndadd(p.x, p.y, p.z, 0, partbox(part));
  }
  return true;
}

// The element file: every quadrilateral one shell, every other polygon its
// triangles; labels become materials after m0 in order of appearance.
// False when it does not open.
bool readelems(const std::string& name, const Vpnodes& t) {
  Poolfile file;
  if (!file.open(name, {.status = Fstatus::old, .action = Faction::read})) return false;
  const hxint m0 = matnums.maxmatno;
  std::vector<std::array<char, 8>> labels;
  hxint first = 1, warned = 0, full = 0;
  std::array<char, 8> label{};
  std::vector<hxint> nodes;
  std::vector<Vec3> poly;
  std::vector<std::array<hxint, 3>> tris;
  for (std::string line; nextline(file.unit(), line);) {
    if (vpelemline(line, label, nodes) != 0) continue;
    const auto undefined = std::find_if(nodes.begin(), nodes.end(), [&](hxint k) { return !t.defined(k); });
    if (undefined != nodes.end()) {
      warn(warned, " warning - Viewpoint element names undefined node " + fmti(*undefined, 10) +
                       ": element skipped");
      continue;
    }
    auto at = std::find(labels.begin(), labels.end(), label);
    if (at == labels.end()) {
      // A new label takes the next material, which the store may not hold.
      if (m0 + static_cast<hxint>(labels.size()) >= matnumbermax) {
        warn(full, " warning - Viewpoint element label needs a material above " +
                       std::to_string(matnumbermax) + ": element skipped");
        continue;
      }
      at = labels.insert(labels.end(), label);
    }
    const hxint mat = m0 + static_cast<hxint>(at - labels.begin()) + 1;
    auto meshnode = [&](hxint k) { return t.mesh[static_cast<std::size_t>(k - 1)]; };
    if (nodes.size() == 4) {
      const hxint q[4] = {meshnode(nodes[0]), meshnode(nodes[1]), meshnode(nodes[2]), meshnode(nodes[3])};
      putshell(q, mat, first);
      meshadd(&Meshcounts::nshell4);
      meshadd(&Meshcounts::nface4rec);
      continue;
    }
    poly.clear();
    for (const hxint k : nodes) poly.push_back(t.at[static_cast<std::size_t>(k - 1)]);
    switch (polytriangulate(poly, false, tris)) {
      case Polyfail::distorted: putmsgtext(" warning - polygon too distorted"); continue;
      case Polyfail::crossing: putmsgtext(" warning - polygon probably self-intersecting"); continue;
      case Polyfail::nocorner: putmsgtext(" warning - polygon cannot be triangulated"); continue;
      case Polyfail::none: break;
    }
    for (const auto& tr : tris) {
      const hxint c = meshnode(nodes[static_cast<std::size_t>(tr[2])]);
      const hxint q[4] = {meshnode(nodes[static_cast<std::size_t>(tr[0])]),
                          meshnode(nodes[static_cast<std::size_t>(tr[1])]), c, c};
      putshell(q, mat, first);
      meshadd(&Meshcounts::nshell4);
      meshadd(&Meshcounts::nface4rec);
    }
  }
  if (const hxint u = file.unit(), st = file.close(); st != 0) ioerrclose(u, st, false);
  raisemaxmatno(m0 + static_cast<hxint>(labels.size()));  // held to matnumbermax above
  return true;
}

}  // namespace

bool splitfields(std::string_view line, hxint maxfields, std::vector<Vpfield>& fields) {
  fields.clear();
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == ' ') --end;
  std::size_t i = 0;
  while (i < end && separator(line[i])) ++i;
  if (i >= end) return false;
  while (i < end && static_cast<hxint>(fields.size()) < maxfields) {
    Vpfield f;
    f.start = i;
    while (i < end && !separator(line[i])) ++i;
    f.end = i - 1;
    fields.push_back(f);
    while (i < end && separator(line[i])) ++i;
  }
  return true;
}

hxint fieldint(std::string_view text, bool& error) {
  std::size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  hxint v = 0;
  error = i >= text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
  if (!error) error = !numtoint(text, v);
  return error ? 0 : v;
}

double fieldreal(std::string_view text, bool& error) {
  // Digits with at most one point, then an exponent: a letter (e, E, d,
  // D) with a sign or not, or a sign alone (1.5+100, the three-digit
  // exponent of the files "wrsd" writes).
  error = true;
  if (text.empty()) return 0.0;
  const bool neg = text[0] == '-';
  std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
  std::string t;
  bool digits = false, point = false, exp = false, expdigits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      t += c;
      (exp ? expdigits : digits) = true;
    } else if (c == '.' && !point && !exp) {
      t += c;
      point = true;
    } else if (!exp && digits && (isexpletter(c) || c == '+' || c == '-')) {
      exp = true;
      t += 'e';
      if (!isexpletter(c)) t += c;
      else if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) t += text[++i];
    } else {
      return 0.0;
    }
  }
  if (!digits || (exp && !expdigits)) return 0.0;
  double v = 0.0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return 0.0;
  error = false;
  return neg ? -v : v;
}

hxint vpnodeline(std::string_view line, hxint& node, double& x, double& y, double& z) {
  std::vector<Vpfield> f;
  if (!splitfields(line, vpmaxfields, f) || f.size() < 4) return 1;
  auto field = [&](std::size_t k) { return line.substr(f[k].start, f[k].end - f[k].start + 1); };
  hxint bad = 0;
  bool e = false;
  node = fieldint(field(0), e);
  bad += e;
  double* c[3] = {&x, &y, &z};
  for (std::size_t k = 1; k <= 3; ++k) {
    *c[k - 1] = fieldreal(field(k), e);
    bad += e;
  }
  return bad;
}

hxint vpelemline(std::string_view line, std::array<char, 8>& label, std::vector<hxint>& nodes) {
  std::vector<Vpfield> f;
  nodes.clear();
  if (!splitfields(line, vpmaxfields, f) || f.size() < 4) return 1;
  auto field = [&](std::size_t k) { return line.substr(f[k].start, f[k].end - f[k].start + 1); };
  label.fill(' ');
  const std::string_view l = field(0);
  std::memcpy(label.data(), l.data(), std::min(l.size(), label.size()));
  hxint bad = 0;
  for (std::size_t k = 1; k < f.size(); ++k) {
    bool e = false;
    nodes.push_back(fieldint(field(k), e));
    bad += e;
  }
  return bad;
}

void vpmeshread(const std::string& nodefile, const std::string& elemfile, hxint part, hxint& status) {
  Vpnodes table;
  const auto cannotopen = [](const std::string& name) {
    putmsgtext(" error - cannot open Viewpoint data file " + name);
    inputerr(1);
  };
  status = 1;
  if (!readnodes(nodefile, part, table)) return cannotopen(nodefile);
  // The nodes read stay with the part when the element file does not open.
  status = 0;
  if (!readelems(elemfile, table)) cannotopen(elemfile);
}

}  // namespace hx
