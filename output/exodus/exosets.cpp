// The sets of the EXODUS II file: see exosets.h.
#include "output/exodus/exosets.h"

#include <algorithm>
#include <cctype>
#include <bit>
#include <cassert>
#include <cstdint>
#include <string>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/faceconds.h"
#include "output/pressdir.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The sides of the element kinds as the file numbers them (side s, its
// nodes by the kind's node positions from 1; 0 ends a side of three).
struct Sidetable {
  int count;
  int nodes[6][4];
};
constexpr Sidetable hexsides = {6, {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 5, 8, 4}, {1, 4, 3, 2}, {5, 6, 7, 8}}};
constexpr Sidetable wedgesides = {5, {{1, 2, 5, 4}, {2, 3, 6, 5}, {1, 4, 6, 3}, {1, 3, 2, 0}, {4, 5, 6, 0}, {}}};
constexpr Sidetable tetsides = {4, {{1, 2, 4, 0}, {2, 3, 4, 0}, {1, 4, 3, 0}, {1, 3, 2, 0}, {}, {}}};

// The distinct values of up to four nodes, sorted.
int distinctsorted(const hxint* in, int n, hxint out[4]) {
  int k = 0;
  for (int q = 0; q < n; ++q)
    if (std::find(out, out + k, in[q]) == out + k) out[k++] = in[q];
  std::sort(out, out + k);
  return k;
}

std::string trimmedname(const char name8[8]) {
  std::string s(name8, 8);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}
bool named(const char name8[8]) { return name8[0] != ' ' && name8[0] != '\0'; }

bool samename(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
}

// The names of the named sets of a kind (n sets, name gives set k's).
std::vector<std::string> setnames(hxint n, void (*name)(hxint, char*)) {
  std::vector<std::string> out;
  for (hxint k = 2; k <= n; ++k) {
    char t[8];
    name(k, t);
    if (named(t)) out.push_back(trimmedname(t));
  }
  return out;
}

// The property name of a set named name among the sets of its kind (all):
// its name, but for ID, the property that holds every set's id (in any
// case of letters, as a reader may take it), which is written with an X
// after it (X2, X3 ... where a set has that name), warned of.
std::string propname(const std::string& name, const std::vector<std::string>& all, const char* what) {
  if (!samename(name, "ID")) return name;
  std::string cand;
  for (hxint k = 1; cand.empty() || std::any_of(all.begin(), all.end(), [&](const std::string& s) { return samename(s, cand); });
       ++k)
    cand = name + 'X' + (k == 1 ? std::string() : std::to_string(k));
  putmsgtext(std::string(" warning - ") + what + name + " has the property " + cand +
             " in the ExodusII file, as the property ID holds the ids of the sets");
  return cand;
}

// The shells of a face file by their ordinal: the record of each.
std::vector<hxint> shellrecords(const Mergedmesh& mesh, bool eight) {
  std::vector<hxint> recs(1, 0);
  hxint f[26];
  const hxint n = eight ? mesh.counts.face8recs : mesh.counts.face4recs;
  for (hxint r = 1; r <= n; ++r) {
    if (eight) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0) recs.push_back(r);
    } else {
      mesh.face4(r, f);
      if (f[Fc4w::mat] > 0) recs.push_back(r);
    }
  }
  return recs;
}

struct Setmaker {
  explicit Setmaker(const Exodeck& x) : d(x) {}
  const Exodeck& d;
  std::vector<hxint> shell4recs, shell8recs;
  bool shellsread = false;

  void readshells() {
    if (shellsread) return;
    shellsread = true;
    shell4recs = shellrecords(d.mesh, false);
    shell8recs = shellrecords(d.mesh, true);
  }
  // Shell s (from 1) of the 4-node or 8-node face file.
  Exoelem shell(hxint s, bool eight) {
    readshells();
    const std::vector<hxint>& recs = eight ? shell8recs : shell4recs;
    if (s < 1 || s >= static_cast<hxint>(recs.size())) return {};
    hxint f[26];
    if (eight) {
      d.mesh.face8(recs[static_cast<std::size_t>(s)], f);
      return exoshell8(d, f);
    }
    d.mesh.face4(recs[static_cast<std::size_t>(s)], f);
    return exoshell4(d, f);
  }
  // (corners: the brick's eight corners as node indices, where given.)
  Exoelem brick(hxint r, bool twenty, hxint* corners = nullptr) {
    if (twenty) {
      if (r < 1 || r > d.mesh.counts.brick20recs) return {};
      hxint rec[29];
      d.mesh.brick20(r, rec);
      if (corners != nullptr) std::copy(rec + Br20w::nodes, rec + Br20w::nodes + 8, corners);
      return exobrick20(d, rec);
    }
    if (r < 1 || r > d.mesh.counts.brick8recs) return {};
    Brick8 b{};
    d.mesh.bricks8(r, 1, &b);
    if (corners != nullptr) std::copy(b.nodes, b.nodes + 8, corners);
    return exobrick8(d, r, b);
  }
};

// A side of a shell element: the shell's distinct corners are at least
// three; its side count of nodes.
bool shellside(const Exoelem& e, const hxint corners[4], int& sidenodes) {
  hxint u[4];
  if (distinctsorted(corners, 4, u) < 3) return false;
  sidenodes = e.count;
  return true;
}

// The factors of side s of element e under a pressure of the values p at
// the face's corners (merged nodes corners), times sign: one for each node
// of the side in the order the file lists them (its corners by the side's
// table, a shell's side 1 in its own order and side 2 the other way round,
// then the mid-sides of the edges from each corner, then a centre), each
// node's own value, a mid-side the mean of its edge's ends, a centre the
// mean of the corners.
void sidefactors(const Exoelem& e, int s, const hxint corners[4], const double p[4], int sign, std::vector<double>& out) {
  hxint c[4];
  int n = 0;
  if (e.kind == 4 || e.kind == 5 || e.kind == 10 || e.kind == 11 || e.kind == 13) {
    n = e.kind == 5 || e.kind == 11 ? 3 : 4;
    for (int k = 0; k < n; ++k) c[k] = e.nodes[s == 2 && k > 0 ? n - k : k];
  } else {
    const int shape = e.kind == 1 || e.kind == 7 || e.kind == 12 ? 0 : e.kind == 2 || e.kind == 8 ? 1 : 2;
    const Sidetable& t = shape == 0 ? hexsides : shape == 1 ? wedgesides : tetsides;
    for (const int q : t.nodes[s - 1])
      if (q != 0) c[n++] = e.nodes[q - 1];
  }
  double v[4];
  for (int k = 0; k < n; ++k) {
    const hxint* at = std::find(corners, corners + 4, c[k]);
    v[k] = signedpressure(at != corners + 4 ? p[at - corners] : facemean(corners, p), sign);
  }
  for (int k = 0; k < n; ++k) out.push_back(v[k]);
  if (e.kind < 7) return;
  for (int k = 0; k < n; ++k) out.push_back(0.5 * (v[k] + v[(k + 1) % n]));
  if (e.kind == 12 || e.kind == 13) out.push_back(0.25 * (v[0] + v[1] + v[2] + v[3]));
}

}  // namespace

int exoside(const Exoelem& e, const hxint corners[4], int& sidenodes) {
  const int shape =
      e.kind == 1 || e.kind == 7 || e.kind == 12 ? 0 : e.kind == 2 || e.kind == 8 ? 1 : e.kind == 3 || e.kind == 9 ? 2 : -1;
  if (shape < 0) return 0;
  const Sidetable& t = shape == 0 ? hexsides : shape == 1 ? wedgesides : tetsides;
  hxint face[4];
  const int nf = distinctsorted(corners, 4, face);
  for (int s = 0; s < t.count; ++s) {
    hxint nodes[4];
    int n = 0;
    for (const int p : t.nodes[s])
      if (p != 0) nodes[n++] = e.nodes[p - 1];
    hxint side[4];
    const int ns = distinctsorted(nodes, n, side);
    if (ns == nf && std::equal(face, face + nf, side)) {
      // A quadratic side holds its mid-sides too, a 27-node brick's its
      // centre besides.
      const bool quadratic = e.kind >= 7;
      sidenodes = e.kind == 12 ? 2 * n + 1 : quadratic ? 2 * n : n;
      return s + 1;
    }
  }
  return 0;
}

Exosets exosetsof(const Exodeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Exosets out;
  Setmaker m(d);
  // Node sets: the merged nodes of each named set once, in the order of
  // their first member index.
  std::vector<char> seen(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, 0);
  hxint nodeid = 0;
  const std::vector<std::string> nodesetnames = setnames(setcounts.nnsets, nsetname);
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    if (!named(name)) continue;
    out.nodenames.push_back(propname(trimmedname(name), nodesetnames, "node set "));
    std::vector<hxint> members;
    nsetrewind(n);
    hxint node = 0, st = 0;
    for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) members.push_back(node);
    if (members.empty()) continue;
    std::sort(members.begin(), members.end());
    Exoset s;
    s.id = ++nodeid;
    s.name = trimmedname(name);
    s.prop = out.nodenames.back();
    for (const hxint i : members) {
      const hxint k = mesh.nodes.merged(i);
      if (k < 1 || k >= static_cast<hxint>(seen.size()) || seen[static_cast<std::size_t>(k)] != 0) continue;
      seen[static_cast<std::size_t>(k)] = 1;
      s.items.push_back(static_cast<int>(k));
    }
    for (const int k : s.items) seen[static_cast<std::size_t>(k)] = 0;
    s.factors.assign(s.items.size(), 1.0);
    out.nodes.push_back(std::move(s));
  }
  // Face sets: each set's sides list by list; a set without sides keeps
  // its id.
  hxint sideid = 0;
  const std::vector<std::string> facesetnames = setnames(setcounts.nfsets, fsetname);
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    char name[8];
    fsetname(n, name);
    if (!named(name)) continue;
    out.facenames.push_back(propname(trimmedname(name), facesetnames, "face set "));
    Exoset s;
    s.id = ++sideid;
    s.name = trimmedname(name);
    s.prop = out.facenames.back();
    hxint factors = 0;
    for (hxint kind = 1; kind <= fsetkinds; ++kind) {
      const bool brick = kind == 2 || kind == 4;
      const int first = brick ? 5 : 4;
      for (const hxint e : fsetentries(n, kind)) {
        hxint key = fsetentryword(e, 1);
        if (key == 0 && brick) key = fsetentryword(e, 4);
        const hxint plain = setkey(key);
        hxint corners[4];
        for (int q = 0; q < 4; ++q) corners[q] = mesh.nodes.merged(fsetentryword(e, first + q));
        int side = 0, sidenodes = 0;
        hxint number = 0;
        if (!brick) {
          const bool eight = kind == 3;
          const Exoelem el = m.shell(plain / 2, eight);
          if (!shellside(el, corners, sidenodes)) continue;
          side = static_cast<int>(plain % 2) + 1;
          number = exonumber(d, el, eight ? d.at8s : d.at4, plain / 2);
        } else {
          const bool twenty = kind == 4;
          const Exoelem el = m.brick(plain / 8, twenty);
          side = exoside(el, corners, sidenodes);
          number = exonumber(d, el, twenty ? d.at20 : d.at8, plain / 8);
        }
        if (side == 0 || number == 0) continue;
        s.items.push_back(static_cast<int>(number));
        s.sides.push_back(side);
        factors += sidenodes;
      }
    }
    if (s.items.empty()) continue;
    s.factors.assign(static_cast<std::size_t>(factors), 1.0);
    out.faces.push_back(std::move(s));
  }
  // Pressure sets: one for each load curve of the pressure faces, in order
  // of first appearance, each side with the mean pressure at its corners
  // as the factor of every node of the side;
  // the faces of the quadratic elements as those of the linear ones.
  std::vector<hxint> curves;
  forfaceconds(mesh, [&](const Facecond& c) {
    if (c.kind() == fc4pressure && std::find(curves.begin(), curves.end(), c.w[Fc4w::kind]) == curves.end())
      curves.push_back(c.w[Fc4w::kind]);
  });
  Shellsides shells(mesh);
  for (const hxint lc : curves) {
    Exoset s;
    forfaceconds(mesh, [&](const Facecond& c) {
      const hxint* f = c.w;
      if (f[Fc4w::mat] != fc4pressure || f[Fc4w::kind] != lc) return;
      double p[4];
      facevalues(f + Fcpressw::value4, p);
      hxint corners[4];
      for (int q = 0; q < 4; ++q) corners[q] = mesh.nodes.merged(f[Fc4w::nodes + q]);
      const hxint ref = f[Fc4w::brick];
      int side = 0, sidenodes = 0;
      hxint number = 0;
      int sign = 1;
      Exoelem el;
      if (ref <= 0) {
        el = m.shell(-ref, c.quadratic);
        if (!shellside(el, corners, sidenodes)) return;
        // A side's positive factor pushes against the normal of its nodes
        // (the right-hand rule), side 1 of a shell its nodes in the order
        // of its connectivity (its record's corners), side 2 the other way
        // round: the side whose normal is that of the face's corners.
        side = shells.sign(f + Fc4w::nodes, -ref, c.quadratic) < 0 ? 2 : 1;
        number = exonumber(d, el, c.quadratic ? d.at8s : d.at4, -ref);
      } else {
        hxint brick[8] = {};
        el = m.brick(ref, c.quadratic, brick);
        side = exoside(el, corners, sidenodes);
        number = exonumber(d, el, c.quadratic ? d.at20 : d.at8, ref);
        // A positive factor pushes into the element: the model's direction
        // by the face's corners.
        sign = pressuresign(mesh, f + Fc4w::nodes, brick);
      }
      if (side == 0 || number == 0) return;
      s.items.push_back(static_cast<int>(number));
      s.sides.push_back(side);
      // The format pairs the factors with the side set's node list: the
      // side's value at each of its nodes.
      [[maybe_unused]] const std::size_t before = s.factors.size();
      sidefactors(el, side, corners, p, sign, s.factors);
      assert(s.factors.size() == before + static_cast<std::size_t>(sidenodes));
    });
    if (s.items.empty()) continue;
    s.id = ++sideid;
    s.name = "Pressure Set " + std::to_string(lc);
    s.prop = s.name;
    out.pressures.push_back(std::move(s));
  }
  return out;
}

namespace {

bool said(bool done, const char* what) {
  if (!done) putmsgtext(std::string(" warning - trouble ") + what);
  return done;
}

bool sideset(Exofile& f, const Exoset& s, bool pressure) {
  return said(f.sidesetparam(s.id, static_cast<hxint>(s.items.size()), static_cast<hxint>(s.factors.size())),
              "writing the ExodusII face set parameters") &&
         said(f.prop(Exoobj::sideset, s.id, s.prop, 1),
              pressure ? "assigning the ExodusII face set name" : "assigning the ExodusII face set names") &&
         said(f.sideset(s.id, s.items, s.sides), "writing the ExodusII face set") &&
         said(f.sidesetfactors(s.id, s.factors), "writing the ExodusII face set factors");
}

}  // namespace

bool exosidesets(Exofile& f, const Exosets& s) {
  if (!s.facenames.empty() &&
      !said(f.propnames(Exoobj::sideset, s.facenames), "writing the ExodusII face set names"))
    return false;
  for (const Exoset& set : s.faces)
    if (!sideset(f, set, false)) return false;
  for (const Exoset& set : s.pressures)
    if (!sideset(f, set, true)) return false;
  std::vector<std::string> names;
  for (const std::vector<Exoset>* sets : {&s.faces, &s.pressures})
    for (const Exoset& set : *sets) names.push_back(set.name);
  return said(f.names(Exoobj::sideset, names), "writing the ExodusII face set names");
}

bool exonodesets(Exofile& f, const Exosets& s) {
  if (!s.nodenames.empty() &&
      !said(f.propnames(Exoobj::nodeset, s.nodenames), "writing the ExodusII node set names"))
    return false;
  for (const Exoset& set : s.nodes) {
    const auto n = static_cast<hxint>(set.items.size());
    if (!said(f.nodesetparam(set.id, n, n), "writing the ExodusII node set parameters") ||
        !said(f.prop(Exoobj::nodeset, set.id, set.prop, 1), "assigning the ExodusII node set names") ||
        !said(f.nodeset(set.id, set.items), "writing the ExodusII node set") ||
        !said(f.nodesetfactors(set.id, set.factors), "writing the ExodusII node set factors"))
      return false;
  }
  std::vector<std::string> names;
  for (const Exoset& set : s.nodes) names.push_back(set.name);
  return said(f.names(Exoobj::nodeset, names), "writing the ExodusII node set names");
}

}  // namespace hx
