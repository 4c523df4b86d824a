// ViewPoint and WaveFront polygon meshes as facet surfaces: see vpwfsurf.h.
#include "geometry/facets/vpwfsurf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/vec3.h"
#include "geometry/facets/facetorient.h"
#include "geometry/facets/polytri.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/sdinput.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/splitline.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint fileunit = 55;
constexpr std::size_t maxtokens = 100, maxnames = 1000, maxpoly = 99;
constexpr double undefined = -3.16e18;

std::string lineno(hxint n) { return fmti(n, 8); }

// Ends the command after the message (the input-error report); false.
bool stop(const std::string& text) {
  inputerrtext(text);
  return false;
}

// The lines of a text file, counted from 1 (blank lines too), split into
// tokens; fits false for a line of more than 100 tokens. data names the
// file's kind in the messages ("Viewpoint", "WaveFront").
struct Lines {
  Lines(hxint u, std::string_view d) : unit(u), data(d) {}
  hxint unit;
  std::string_view data;
  hxint line = 0;
  hxint status = 0;  // of the last read: iostat_eof at the end of the file
  bool fits = true;
  std::vector<std::string> tok;
  // False at the end of the file or when the read failed (a directory, a
  // line without end).
  bool next() {
    std::string text;
    if ((status = unitreadline(unit, text)) != 0) return false;
    ++line;
    for (char& c : text)
      if (c == '\r') c = ' ';
    fits = splitline(text, maxtokens, tok);
    return true;
  }
  // After next() gave false: true at the end of a file that held a line;
  // false after the message when the read failed or the file was empty.
  bool ended() const {
    if (status != iostat_eof) return stop(" error - cannot read " + std::string(data) + " data file");
    if (line == 0) return stop(" error - empty " + std::string(data) + " data file");
    return true;
  }
};

// The names in order of first appearance, 16 characters each; a name's
// position (from 1) is its group.
struct Names {
  std::vector<std::string> names;
  std::unordered_map<std::string, hxint> index;
  // The group of the name, appended when new; 0 when the table is full.
  hxint find(std::string n) {
    if (n.size() > 16) n.resize(16);
    if (const auto it = index.find(n); it != index.end()) return it->second;
    if (names.size() >= maxnames) return 0;
    names.push_back(n);
    index.emplace(n, static_cast<hxint>(names.size()));
    return static_cast<hxint>(names.size());
  }
};

using Facet5 = std::array<hxint, 5>;  // the group, then four nodes

// The mesh of a reading: the merged nodes, the facets of every group.
struct Mesh {
  std::vector<Vec3> nodes;
  std::vector<Facet5> facets;
  Names names;
};

// The polygon's distinct nodes (merged numbers) as facets of group g: 3
// one triangle, 4 one quadrilateral, more cut into triangles (a polygon
// that cannot be cut is left out with a warning).
void addfacets(Mesh& m, const std::vector<hxint>& poly, hxint g, hxint line) {
  if (poly.size() == 3) {
    m.facets.push_back({g, poly[0], poly[1], poly[2], poly[2]});
    return;
  }
  if (poly.size() == 4) {
    m.facets.push_back({g, poly[0], poly[1], poly[2], poly[3]});
    return;
  }
  std::vector<Vec3> p;
  for (const hxint n : poly) p.push_back(m.nodes[static_cast<std::size_t>(n - 1)]);
  std::vector<std::array<hxint, 3>> tris;
  switch (polytriangulate(p, true, tris)) {
    case Polyfail::distorted:
      putmsgtext(" warning - polygon too distorted at line " + lineno(line));
      return;
    case Polyfail::crossing:
      putmsgtext(" warning - polygon probably self-intersecting");
      return;
    case Polyfail::nocorner:
      putmsgtext(" warning - polygon cannot be triangulated");
      return;
    case Polyfail::none:
      break;
  }
  for (const auto& t : tris) {
    const hxint a = poly[static_cast<std::size_t>(t[0])], b = poly[static_cast<std::size_t>(t[1])],
                c = poly[static_cast<std::size_t>(t[2])];
    m.facets.push_back({g, a, b, c, c});
  }
}

// Node n (merged) added to the polygon unless it repeats one of its nodes.
void addnode(std::vector<hxint>& poly, hxint n) {
  if (std::find(poly.begin(), poly.end(), n) == poly.end()) poly.push_back(n);
}

// The file name at the prompt; false when the input ended or the name was
// refused (reported).
bool filename(std::string_view prompt, std::string& name) {
  char buf[257];
  hxint st = 0;
  readfilename(prompt, buf, 256, st);
  if (st == 1) return false;
  if (st == -1) return stop(" error - filename too long (max of 256 characters)");
  name.assign(buf, trimlen(buf, 256));
  return true;
}

// The raw vertices merged; merged[k] the node of vertex k + 1.
void mergevertices(const std::vector<Vec3>& raw, Mesh& m, std::vector<hxint>& merged) {
  facetmerge(raw, merged, m.nodes);
}

// The end of both readers: the transformation, the normal offset, one
// surface per group with facets (their records appended); false when the
// input ended or a record could not be stored.
bool finish(Mesh& m, hxint first, std::vector<Srfdef>& defs, hxint display) {
  double mx[9], t[3], nrec[5];
  if (!sdxform(mx, t, nrec)) return false;
  double xf[12];
  sdxfwords(mx, t, xf);
  facetxform(m.nodes, xf);
  if (nrec[0] != 0.0) {
    std::vector<Facet4> f4;
    f4.reserve(m.facets.size());
    for (const Facet5& f : m.facets) f4.push_back({f[1], f[2], f[3], f[4]});
    facetorient(f4, m.nodes, static_cast<hxint>(std::lround(nrec[1])), Vec3{nrec[2], nrec[3], nrec[4]});
    for (std::size_t k = 0; k < f4.size(); ++k)
      for (int c = 0; c < 4; ++c) m.facets[k][static_cast<std::size_t>(c + 1)] = f4[k][static_cast<std::size_t>(c)];
    m.nodes = facetoffset(m.nodes, f4, nrec[0]);
  }
  std::vector<hxint> local(m.nodes.size(), 0);
  hxint n = first - 1;
  for (hxint g = 1; g <= static_cast<hxint>(m.names.names.size()); ++g) {
    std::fill(local.begin(), local.end(), 0);
    bool any = false;
    for (const Facet5& f : m.facets)
      if (f[0] == g) {
        any = true;
        for (int c = 1; c <= 4; ++c) local[static_cast<std::size_t>(f[static_cast<std::size_t>(c)] - 1)] = 1;
      }
    if (!any) continue;
    // The surfaces take the numbers from first on: the next must exist.
    if (n == INT64_MAX) return stop(" error - surface definition number too large");
    std::vector<Vec3> nodes;
    for (std::size_t k = 0; k < local.size(); ++k)
      if (local[k] != 0) {
        nodes.push_back(m.nodes[k]);
        local[k] = static_cast<hxint>(nodes.size());
      }
    std::vector<Facet4> facets;
    for (const Facet5& f : m.facets)
      if (f[0] == g)
        facets.push_back({local[static_cast<std::size_t>(f[1] - 1)], local[static_cast<std::size_t>(f[2] - 1)],
                          local[static_cast<std::size_t>(f[3] - 1)], local[static_cast<std::size_t>(f[4] - 1)]});
    Srfdef d;
    if (facetstore(nodes, facets, nullptr, d.offset) != 0) return false;
    ++n;
    d.type = 24;
    d.display = display;
    d.word5 = 0;
    d.offset2 = 0;
    d.p[3] = static_cast<double>(n);
    defs.push_back(d);
  }
  return true;
}

// The surfaces made stored from the first number on and reported.
void define(hxint first, const std::vector<Srfdef>& defs, std::string_view data, hxint& found) {
  found = 0;
  for (std::size_t k = 0; k < defs.size(); ++k) {
    hxint f = 0;
    srfdefine(first + static_cast<hxint>(k), defs[k], f);
    if (f == 1) found = 1;
  }
  const hxint last = first + static_cast<hxint>(defs.size()) - 1;
  putmsgtext(" Found surface " + fmti(first, 6) + " to surface " + fmti(last, 6) + " in " +
             std::string(data) + " data");
}

// The node file: the slots of the numbers read (undefined between them).
bool vpnodes(Lines& r, hxint limit, std::vector<Vec3>& raw) {
  const std::string in = " in node file";
  while (r.next()) {
    const std::string at = lineno(r.line) + in;
    if (!r.fits) return stop(" error - more than 100 parameters in line " + at);
    if (r.tok.size() != 4) return stop(" error - incorrect number of parameters in line " + at);
    for (const std::string& t : r.tok)
      if (t.empty()) return stop(" error - missing parameters in line " + at);
    hxint num = 0;
    double c[3];
    bool ok = numtoint(r.tok[0], num) && num >= 1 && num <= limit;
    for (int d = 0; d < 3 && ok; ++d) ok = numtoreal(r.tok[static_cast<std::size_t>(d + 1)], c[d]) && std::isfinite(c[d]);
    if (!ok) return stop(" error - invalid parameter in line " + at);
    if (static_cast<std::size_t>(num) > raw.size()) raw.resize(static_cast<std::size_t>(num), Vec3{undefined, undefined, undefined});
    raw[static_cast<std::size_t>(num - 1)] = {c[0], c[1], c[2]};
  }
  return r.ended();
}

// The element file: every polygon of three and more distinct nodes.
bool vppolygons(Lines& r, Mesh& m, const std::vector<Vec3>& raw, const std::vector<hxint>& merged) {
  const hxint nn = static_cast<hxint>(raw.size());
  while (r.next()) {
    if (r.tok.empty() && r.fits) continue;
    const std::string at = lineno(r.line);
    if (!r.fits) return stop(" error - more than 100 parameters in line " + at + " in polygon file");
    if (r.tok.size() < 4) return stop(" warning - too few unique nodes at " + at + " of polygon file");
    if (r.tok[0].empty()) return stop(" error - null polygon name in line " + at + " in polygon file");
    std::vector<hxint> poly;
    bool skip = false;
    for (std::size_t k = 1; k < r.tok.size() && !skip; ++k) {
      if (r.tok[k].empty()) continue;
      hxint n = 0;
      if (!numtoint(r.tok[k], n)) return stop(" error - illegal parameter in line " + at + " in polygon file");
      std::string warn;
      if (n < 1)
        warn = " warning - node must be positive at ";
      else if (n > nn)
        warn = " warning - node number too large at ";
      else if (raw[static_cast<std::size_t>(n - 1)].x == undefined)
        warn = " warning - undefined node at ";
      if (!warn.empty()) {
        putmsgtext(warn + at + " in polygon file");
        skip = true;
        continue;
      }
      addnode(poly, merged[static_cast<std::size_t>(n - 1)]);
    }
    if (skip) continue;
    if (poly.size() < 3) {
      putmsgtext(" warning - too few unique nodes at " + at + " of polygon file");
      continue;
    }
    if (poly.size() > maxpoly)
      return stop(" error - more than 99 nodes in the polygon in line " + at + " in polygon file");
    const hxint g = m.names.find(r.tok[0]);
    if (g == 0) return stop(" error - more than 1000 polygon names in line " + at + " in polygon file");
    addfacets(m, poly, g, r.line);
  }
  return r.ended();
}

// "vpsd" from the node file on; false when it ended early.
bool vpread(hxint first, hxint display, std::vector<Srfdef>& defs) {
  Mesh m;
  std::vector<Vec3> raw;
  std::vector<hxint> merged;
  {
    std::string name;
    if (!filename(" Viewpoint node file:", name)) return false;
    const Sysfd fd(name.c_str());
    const hxint limit = std::max<hxint>(1000000, fd.fd() >= 0 ? fdsize(fd.fd()) : 0);
    const Unitscope u(fileunit, name, {.status = Fstatus::old, .action = Faction::read});
    if (u.status() != 0) return stop(" error - cannot open Viewpoint data file " + name);
    Lines r(fileunit, "Viewpoint");
    if (!vpnodes(r, limit, raw)) return false;
  }
  mergevertices(raw, m, merged);
  {
    std::string name;
    if (!filename(" Viewpoint element file:", name)) return false;
    const Unitscope u(fileunit, name, {.status = Fstatus::old, .action = Faction::read});
    if (u.status() != 0) return stop(" error - cannot open Viewpoint data file " + name);
    Lines r(fileunit, "Viewpoint");
    if (!vppolygons(r, m, raw, merged)) return false;
  }
  return finish(m, first, defs, display);
}

// A WaveFront "v" line's vertex; false after the message.
bool wfvertex(const Lines& r, std::vector<Vec3>& raw) {
  const std::string at = lineno(r.line);
  if (!r.fits) return stop(" error - more than 100 parameters in line " + at);
  if (r.tok.size() != 4) return stop(" error - incorrect number of parameters in line " + at);
  double c[3];
  for (int d = 0; d < 3; ++d) {
    const std::string& t = r.tok[static_cast<std::size_t>(d + 1)];
    if (t.empty()) return stop(" error - missing parameters in line " + at);
    if (!numtoreal(t, c[d]) || !std::isfinite(c[d])) return stop(" error - invalid parameter in line " + at);
  }
  raw.push_back({c[0], c[1], c[2]});
  return true;
}

// The second pass: groups and faces. seen counts the "v" lines so far.
bool wffaces(Lines& r, Mesh& m, const std::vector<hxint>& merged) {
  const hxint nv = static_cast<hxint>(merged.size());
  hxint seen = 0, group = 0;
  while (r.next()) {
    if (r.tok.empty()) continue;
    const std::string at = lineno(r.line);
    if (r.tok[0] == "v") {
      ++seen;
      continue;
    }
    if (r.tok[0] == "g") {
      group = m.names.find(r.tok.size() > 1 ? r.tok[1] : std::string());
      if (group == 0) return stop(" error - more than 1000 group names in line " + at);
      continue;
    }
    if (r.tok[0] != "f") continue;
    if (!r.fits) return stop(" error - more than 100 parameters in line " + at);
    if (r.tok.size() < 4) return stop(" warning - too few unique nodes at " + at);
    std::vector<hxint> poly;
    bool skip = false;
    std::vector<std::string> tok = r.tok;
    for (std::size_t k = 1; k < tok.size() && !skip; ++k) {
      const std::string& t = tok[k];
      if (t == "/") {
        if (k + 1 < tok.size() && tok[k + 1] != "/") ++k;
        continue;
      }
      if (t == "\\") {
        if (!r.next()) return r.ended();  // the face under way is dropped
        if (!r.fits) return stop(" error - more than 100 parameters in line " + lineno(r.line));
        tok = r.tok;
        k = static_cast<std::size_t>(-1);  // on with the first token of the next line
        continue;
      }
      if (t.empty()) continue;
      hxint n = 0;
      if (!numtoint(t, n)) return stop(" error - illegal parameter in line " + lineno(r.line));
      if (n < 0) n += seen + 1;
      std::string warn;
      if (n < 1)
        warn = " warning - node must be positive at ";
      else if (n > nv)
        warn = " warning - node number too large at ";
      if (!warn.empty()) {
        putmsgtext(warn + lineno(r.line));
        skip = true;
        continue;
      }
      addnode(poly, merged[static_cast<std::size_t>(n - 1)]);
    }
    if (skip) continue;
    if (poly.size() < 3) {
      putmsgtext(" warning - too few unique nodes at " + lineno(r.line));
      continue;
    }
    if (poly.size() > maxpoly) return stop(" error - more than 99 nodes in the face in line " + lineno(r.line));
    if (group == 0) group = m.names.find(std::string());  // faces before any "g"
    if (group == 0) return stop(" error - more than 1000 group names in line " + at);
    addfacets(m, poly, group, r.line);
  }
  return r.ended();
}

bool wfread(hxint first, hxint display, std::vector<Srfdef>& defs) {
  Mesh m;
  std::vector<hxint> merged;
  std::string name;
  if (!filename(" WaveFront file:", name)) return false;
  {
    const Unitscope u(fileunit, name, {.status = Fstatus::old, .action = Faction::read});
    if (u.status() != 0) return stop(" error - cannot open WaveFront data file " + name);
    Lines r(fileunit, "WaveFront");
    std::vector<Vec3> raw;
    while (r.next())
      if (!r.tok.empty() && r.tok[0] == "v" && !wfvertex(r, raw)) return false;
    if (!r.ended()) return false;
    mergevertices(raw, m, merged);
    if (unitrewind(fileunit) != 0) return stop(" error - cannot open WaveFront data file " + name);
    Lines r2(fileunit, "WaveFront");
    if (!wffaces(r2, m, merged)) return false;
  }
  return finish(m, first, defs, display);
}

}  // namespace

void vpsurfs(hxint first, hxint display, hxint& found) {
  found = 0;
  std::vector<Srfdef> defs;
  if (!vpread(first, display, defs)) return;
  define(first, defs, "Viewpoint", found);
}

void wfsurfs(hxint first, hxint display, hxint& found) {
  found = 0;
  std::vector<Srfdef> defs;
  if (!wfread(first, display, defs)) return;
  define(first, defs, "WaveFront", found);
}

}  // namespace hx
