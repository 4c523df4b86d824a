// STL files as facet surfaces: see stlsurf.h.
#include "geometry/facets/stlsurf.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/sdinput.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/splitline.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint stlunit = 55;
constexpr std::size_t maxtokens = 31;
constexpr hxint ended = 2, cannotopen = -2, bad = 1;

// The lines of an ASCII STL file, counted from 1.
struct Stlreader {
  explicit Stlreader(hxint u) : unit(u) {}
  hxint unit;
  hxint line = 0;
  hxint status = 0;  // of the last read: iostat_eof at the end of the file
  std::vector<std::string> tok;
  // The next line's tokens; false at the end of the file or when the read
  // failed (a directory, a line without end).
  bool next() {
    std::string text;
    if ((status = unitreadline(unit, text)) != 0) return false;
    ++line;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == '\r') text[k] = ' ';
      if (k < 80) text[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
    }
    (void)splitline(text, maxtokens, tok);
    return true;
  }
  hxint error() const {
    return sdfail(bad, std::string(" error - illegal format in STL file - line ").append(fmti(line, 8)));
  }
  // After next() gave false: 1 at the end of the file, 2 after the message
  // when the read failed.
  int ended() const {
    if (status == iostat_eof) return 1;
    sdfail(bad, " error - cannot read STL data file");
    return 2;
  }
};

hxint nofacets() { return sdfail(bad, " error - no facets in STL file"); }

// One solid: its vertices after the solid line. end 0 at "endsolid", 1 at
// the end of the file, 2 after an error (reported).
int readsolid(Stlreader& r, std::vector<Vec3>& v) {
  for (;;) {
    if (!r.next()) return r.ended();
    if (r.tok.empty()) return r.error(), 2;
    if (r.tok[0] == "endsolid") return 0;
    if (r.tok[0] != "facet") return r.error(), 2;
    if (!r.next()) return r.ended();  // outer loop
    for (int k = 0; k < 3; ++k) {
      if (!r.next()) return r.ended();
      double c[3];
      bool ok = r.tok.size() >= 4;
      for (int d = 0; d < 3 && ok; ++d) ok = numtoreal(r.tok[static_cast<std::size_t>(d + 1)], c[d]) && std::isfinite(c[d]);
      if (!ok) return r.error(), 2;
      v.push_back({c[0], c[1], c[2]});
    }
    if (!r.next() || !r.next()) return r.ended();  // endloop, endfacet
  }
}

// The facets of the whole triangles of the vertices (blocks x, y, z),
// merged into nodes.
void stlfacets(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
               std::vector<Vec3>& nodes, std::vector<Facet4>& facets) {
  std::vector<hxint> node;
  facetmerge(x, y, z, node, nodes);
  facets.clear();
  facets.reserve(x.size() / 3);
  for (std::size_t f = 0; f + 2 < x.size(); f += 3)
    facets.push_back({node[f], node[f + 1], node[f + 2], node[f + 2]});
}
void stlfacets(const std::vector<Vec3>& v, std::vector<Vec3>& nodes, std::vector<Facet4>& facets) {
  std::vector<double> x(v.size()), y(v.size()), z(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) x[k] = v[k].x, y[k] = v[k].y, z[k] = v[k].z;
  stlfacets(x, y, z, nodes, facets);
}

// A little-endian value of the binary file.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The vertices of a binary file as three blocks; status 0, or the status
// after the message when it cannot be read or is shorter than its count
// says.
hxint readbinary(const std::string& name, std::vector<double>& x, std::vector<double>& y,
                 std::vector<double>& z) {
  // The name up to the first blank after its first character.
  std::string n = name.substr(0, 80);
  if (const std::size_t b = n.find(' ', 1); b != std::string::npos) n.resize(b);
  const Sysfd fd(n.c_str());
  if (fd.fd() < 0) return sdfail(cannotopen, " error - cannot open STL data file");
  const hxint size = fdsize(fd.fd());
  if (size < 84) return sdfail(bad, " error - in binary STL file");
  // The whole file in one buffer, read as far as it goes.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  std::size_t have = 0;
  while (have < bytes.size()) {
    const hxint got = sysread(fd.fd(), bytes.data() + have, static_cast<hxint>(bytes.size() - have));
    if (got < 0) return sdfail(bad, " error - in binary STL file");
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  // The count must be covered by the file: a short file gives no surface.
  if (have < 84) return sdfail(bad, " error - in binary STL file");
  const std::uint64_t F = le32(bytes.data() + 80);
  if (F == 0) return nofacets();
  if (have < 84 + 50 * F) return sdfail(bad, " error - in binary STL file");
  const std::size_t nv = static_cast<std::size_t>(3 * F);
  x.resize(nv), y.resize(nv), z.resize(nv);
  for (std::uint64_t f = 0; f < F; ++f) {
    const unsigned char* p = bytes.data() + 84 + 50 * f + 12;
    for (int k = 0; k < 3; ++k) {
      double c[3];
      for (int d = 0; d < 3; ++d) {
        c[d] = std::bit_cast<float>(le32(p + 12 * k + 4 * d));
        if (!std::isfinite(c[d])) return sdfail(bad, " error - in binary STL file");
      }
      const std::size_t v = static_cast<std::size_t>(3 * f + static_cast<std::uint64_t>(k));
      x[v] = c[0], y[v] = c[1], z[v] = c[2];
    }
  }
  return 0;
}

// The file name at " STL file:"; status 0, or the status to return.
hxint stlname(std::string& name) {
  char buf[257];
  hxint st = 0;
  readfilename(" STL file:", buf, 256, st);
  if (st == 1) return ended;
  if (st == -1) return sdfail(bad, " error - filename too long (max of 256 characters)");
  name.assign(buf, trimlen(buf, 256));
  return 0;
}

}  // namespace

hxint stlsurf(hxint variant, hxint& offset, Srfentry& e) {
  e.type = 24;
  std::string name;
  if (const hxint st = stlname(name); st != 0) return st;
  std::vector<Vec3> nodes;
  std::vector<Facet4> facets;
  if (variant == 2) {
    std::vector<double> x, y, z;
    if (const hxint st = readbinary(name, x, y, z); st != 0) return st;
    stlfacets(x, y, z, nodes, facets);
  } else {
    std::vector<Vec3> v;
    const Unitscope u(stlunit, name, {.status = Fstatus::old, .action = Faction::read});
    if (u.status() != 0) return sdfail(cannotopen, " error - cannot open STL data file");
    Stlreader r(stlunit);
    if (!r.next()) return r.ended() == 2 ? bad : sdfail(bad, " error - empty STL data file");
    // Every vertex read counts, also when the file ends before "endsolid".
    if (readsolid(r, v) == 2) return bad;
    if (v.size() < 3) return nofacets();
    stlfacets(v, nodes, facets);
  }
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return ended;
  double xf[12];
  sdxfwords(m, t, xf);
  facetxform(nodes, xf);
  facetdropcollapsed(facets);
  if (facets.empty()) return ended;
  if (facetstore(nodes, facets, nullptr, offset) != 0) return bad;
  for (double& p : e.p) p = 0.0;
  return 0;
}

void stlsurfs(hxint display, hxint& found) {
  found = 0;
  double v = 0.0;
  if (!sdreal(" first HX surface number:", v)) return;
  const hxint first = static_cast<hxint>(std::trunc(v));
  if (first < 1) {
    inputerrtext(" error - surface definition number must be positive");
    return;
  }
  std::string name;
  if (stlname(name) != 0) return;
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return;
  double xf[12];
  sdxfwords(m, t, xf);
  const Unitscope u(stlunit, name, {.status = Fstatus::old, .action = Faction::read});
  if (u.status() != 0) {
    inputerrtext(" error - cannot open STL data file");
    return;
  }
  Stlreader r(stlunit);
  for (hxint n = first;; ++n) {
    if (!r.next()) {
      // The end of the file after a solid ends the command.
      if (r.ended() == 1 && n == first) inputerrtext(" error - empty STL data file");
      return;
    }
    std::vector<Vec3> vert;
    if (readsolid(r, vert) != 0) return;  // the solid under way is dropped
    if (vert.empty()) {
      (void)nofacets();
      return;
    }
    std::vector<Vec3> nodes;
    std::vector<Facet4> facets;
    stlfacets(vert, nodes, facets);
    facetxform(nodes, xf);
    facetdropcollapsed(facets);
    if (facets.empty()) return;
    Srfdef d;
    if (facetstore(nodes, facets, xf, d.offset) != 0) return;
    d.type = 24;
    d.display = display;
    for (int k = 0; k < 12; ++k) d.p[k] = xf[k];
    d.p[3] = static_cast<double>(n);
    hxint f = 0;
    srfdefine(n, d, f);
    if (f == 1) found = 1;
    if (n == INT64_MAX) return;  // no number for a further solid
  }
}

}  // namespace hx
