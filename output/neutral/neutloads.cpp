// The packets after the elements of the PATRAN neutral file: see
// neutloads.h.
#include "output/neutral/neutloads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/faceconds.h"
#include "output/motiondir.h"
#include "output/mpcgather.h"
#include "output/nastran/nasmpc.h"
#include "output/pressdir.h"
#include "partphase/sets/namedsets.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// A packet writer's lines collected and written in large texts (end: the
// rest).
struct Packets {
  Textbuf text;
  void end() { decktextput(text.text()); }
  char* room(std::size_t n) { return text.room(n); }
  void done(char* p) {
    text.done(p);
    if (text.len > Deck::directbytes) {
      decktextput(text.text());
      text.clear();
    }
  }
};

char* putreals(char* p, const double* v, int n) {
  for (int k = 0; k < n; ++k) p = neureal(p, v[k]);
  *p++ = '\n';
  return p;
}

// The ID of element k of a list of the packets' IDs (0 for none).
hxint idof(const std::vector<hxint>& ids, hxint k) {
  return k >= 1 && k < static_cast<hxint>(ids.size()) ? ids[static_cast<std::size_t>(k)] : 0;
}

// The element ID of an element reference of a condition on a linear
// element: a positive one an 8-node brick record, else minus a 4-node shell
// number, by the ID its packet took (the 20-node bricks stand between the
// 8-node ones and the shells).
hxint elemid(const Neutdeck& d, hxint ref) {
  if (ref > 0) return idoffsets.bricks + ref;
  const hxint id = idof(d.shell4, -ref);
  return id != 0 ? id : idoffsets.bricks + d.mesh.counts.nbrick8 - ref;
}

// Every nodal-condition record in file order: fn(record words).
template <class Fn>
void eachcond(const Mergedmesh& mesh, Fn&& fn) {
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    fn(rec);
  }
}

hxint nodeid(const Mergedmesh& mesh, hxint node) {
  const hxint m = mesh.nodes.merged(node);
  return m > 0 ? idoffsets.nodes + m : 0;
}

// The face of a hexahedron whose corner positions (in the element's node
// list) are flagged: its number in the file (core/faces), 0 when the four
// flags are no face of it.
hxint patface(const hxint flags[8]) {
  int set = 0;
  for (int c = 0; c < 8; ++c) set += flags[c] != 0 ? 1 : 0;
  if (set != 4) return 0;
  for (int w = 1; w <= 6; ++w) {
    int hits = 0;
    for (const int c : brickwordcorners[w - 1]) hits += flags[c - 1] != 0 ? 1 : 0;
    if (hits == 4) return solidface(Solid::hexa, w).patran;
  }
  return 0;
}

// One pressure face on brick record e of the 8-node or the 20-node brick
// file: its face number and node flags on the element's true shape (list,
// count nodes), the flags those of the corners as the packet takes them,
// and the brick's corners (node indices); false when it matches no face.
bool pressonbrick(const Neutdeck& d, hxint e, bool twenty, const hxint corners[4], const hxint storedface, hxint list[20],
                  hxint& count, hxint flags[8], hxint& face, hxint brick[8]) {
  const Mergedmesh& mesh = d.mesh;
  if (e > (twenty ? mesh.counts.brick20recs : mesh.counts.brick8recs)) return false;
  hxint nd[20] = {};
  if (twenty) {
    hxint rec[29];
    mesh.brick20(e, rec);
    for (int v = 0; v < 20; ++v) nd[v] = mesh.nodes.merged(rec[Br20w::nodes + v]);
    std::copy(rec + Br20w::nodes, rec + Br20w::nodes + 8, brick);
  } else {
    Brick8 b{};
    mesh.bricks8(e, 1, &b);
    for (int v = 0; v < 8; ++v) nd[v] = mesh.nodes.merged(b.nodes[v]);
    std::copy(b.nodes, b.nodes + 8, brick);
  }
  hxint flipped = 0, shape = 0, result = 0;
  elemshape(eshape::hexa, nd, twenty ? 20 : 8, d.xyz, flipped, shape, list, count, result);
  std::fill(flags, flags + 8, 0);
  // The face of the true shape (its corners first in its list, in the
  // canonical order the element is written with): the positions of its
  // corners flagged, so that a solid written turned over names the face it
  // is written with, and no position the shape has not.
  const Solid s = solidofcount(count);
  if (s == Solid::none) return false;
  if (const int f = solidfaceof(s, list, corners); f != 0) {
    const Solidface& sf = solidface(s, f);
    for (int q = 0; q < sf.n; ++q) flags[sf.corner[q] - 1] = 1;
    face = sf.patran;
    return true;
  }
  if (s != Solid::hexa) return false;
  // Corners that are no face of the list: the stored face, on the stored
  // order turned as the list is.
  if (storedface < 1 || storedface > 6) return false;
  const bool turned = list[0] == nd[4] && list[4] == nd[0] && nd[0] != nd[4];
  std::fill(flags, flags + 8, 0);
  for (const int c : brickwordcorners[storedface - 1]) flags[turned ? (c + 3) % 8 : c - 1] = 1;
  face = patface(flags);
  return face != 0;
}

}  // namespace

bool neumatpacket(const Mergedmesh& mesh, hxint m) { return mesh.mats.headerword(m, 7) > 0; }

void neumats(const Mergedmesh& mesh) {
  Packets out;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    if (!neumatpacket(mesh, m)) continue;
    const hxint type = mesh.mats.headerword(m, 7);
    char* p = neuheader(out.room(81 * 21), "03", m, type, 20);
    for (hxint k = 1; k <= 96; ++k) {
      const double v = mesh.mats.paramword(m, k);
      if (v <= unsetreal) {
        std::memset(p, ' ', 16);
        p += 16;
      } else {
        p = neureal(p, v);
      }
      if (k % 5 == 0 || k == 96) *p++ = '\n';
    }
    out.done(p);
  }
  out.end();
}

void neupress(const Neutdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Packets out;
  Warnlimit warned;
  hxint lost = 0, noface = 0;
  Shellsides shells(mesh);
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] != fc4pressure) return;
    double value[4];
    facevalues(f + Fcpressw::value4, value);
    hxint corners[4];
    for (int q = 0; q < 4; ++q) corners[q] = mesh.nodes.merged(f[Fc4w::nodes + q]);
    // The values keep to their nodes when the warning turns the face.
    const hxint recnodes[4] = {corners[0], corners[1], corners[2], corners[3]};
    degenfacewarn(corners, warned, "pressure load on degenerate face with nodes");
    const hxint ref = f[Fc4w::brick];
    hxint flags[8] = {};
    hxint face = 1, list[20] = {}, count = 0;
    double written[8];
    int nvalues = 4;
    if (ref <= 0) {
      // A face's positive pressure pushes against the normal of its nodes
      // (the right-hand rule), into the element: a plate's face 1 its nodes
      // in the order of its element packet (its record's corners), its
      // normal's side: the model's pressure, negated where the face's
      // corners run round the shell the other way.
      const int side = ref < 0 ? shells.sign(f + Fc4w::nodes, -ref, fc.quadratic) : 1;
      for (int q = 0; q < 4; ++q) written[q] = signedpressure(value[q], side);
    } else {
      hxint brick[8] = {};
      if (!pressonbrick(d, ref, fc.quadratic, corners, f[Fc4w::face], list, count, flags, face, brick)) {
        ++noface;
        return;
      }
      // A solid's positive pressure pushes into it: the model's direction
      // by the face's corners.
      const int sign = pressuresign(mesh, f + Fc4w::nodes, brick);
      for (double& v : value) v = signedpressure(v, sign);
      nvalues = 0;
      for (hxint p = 0; p < 8; ++p) {
        if (flags[p] == 0) continue;
        double v = 0.0;
        for (int q = 0; q < 4; ++q)
          if (recnodes[q] == list[p]) {
            v = value[q];
            break;
          }
        written[nvalues++] = v;
      }
    }
    // A quadratic element by the ID its packet took.
    const hxint id = !fc.quadratic ? elemid(d, ref) : ref <= 0 ? idof(d.shell8, -ref) : idof(d.solid20, ref);
    if (id == 0) {
      ++lost;
      return;
    }
    char* p = neuheader(out.room(4 * 81), "06", id, f[Fc4w::kind], 2);
    std::memcpy(p, "101100000", 9);
    p += 9;
    for (const hxint g : flags) *p++ = g != 0 ? '1' : '0';
    p = putiw(p, face, 2);
    *p++ = '\n';
    p = putreals(p, written, nvalues);
    out.done(p);
  });
  out.end();
  warned.close(" There were " + msgi(warned.count(), 9) + " pressure warning conditions");
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " pressure face(s) on elements the file does not write left out");
  if (noface > 0)
    putmsgtext(" warning - " + std::to_string(noface) + " pressure face(s) that are no face of their element's shape left out");
}

void neuforces(const Neutdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Packets out;
  eachcond(mesh, [&](const hxint* rec) {
    const hxint kind = rec[Ncw::kind];
    if (kind != nckind::force && kind != nckind::moment) return;
    const hxint id = nodeid(mesh, rec[Ncw::node]);
    if (id == 0) return;
    const double scale = std::bit_cast<double>(rec[5]);
    double v[3], given[3];
    int n = 0;
    for (int a = 0; a < 3; ++a) {
      v[a] = std::bit_cast<double>(rec[2 + a]) * scale;
      if (v[a] != 0.0) given[n++] = v[a];
    }
    if (n == 0) return;
    char* p = neuheader(out.room(3 * 81), "07", id, rec[1], 2);
    std::memcpy(p, "       0", 8);
    p += 8;
    for (int t = 0; t < 2; ++t)
      for (int a = 0; a < 3; ++a) *p++ = (kind == nckind::force) == (t == 0) && v[a] != 0.0 ? '1' : '0';
    *p++ = '\n';
    out.done(putreals(p, given, n));
  });
  out.end();
}

void neudisps(const Neutdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Packets out;
  // Nodes moved along a direction off the axes, whose perpendicular
  // freedoms the axis components prescribe as well; and motions of no
  // direction, which prescribe nothing.
  hxint oblique = 0;
  Motionsleft nodirection;
  eachcond(mesh, [&](const hxint* rec) {
    const hxint kind = rec[Ncw::kind];
    if (kind != 1 && kind != 54) return;
    const hxint id = nodeid(mesh, rec[Ncw::node]);
    if (id == 0) return;
    // A motion: the amplitude (the scale) along the unit vector of the
    // direction, on the axes where the direction is not 0.
    double v[3] = {0.0, 0.0, 0.0};
    if (kind == 1) {
      const double c[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
      double u[3];
      if (!motionunit(c, u)) {
        nodirection.add(kind);
        return;
      }
      if ((u[0] != 0.0) + (u[1] != 0.0) + (u[2] != 0.0) > 1) ++oblique;
      for (int a = 0; a < 3; ++a) v[a] = std::bit_cast<double>(rec[5]) * u[a];
    }
    char* p = neuheader(out.room(3 * 81), "08", id, rec[1], 2);
    std::memcpy(p, "       0", 8);
    p += 8;
    if (kind == 1) {
      for (int a = 0; a < 3; ++a) *p++ = v[a] != 0.0 || std::bit_cast<double>(rec[2 + a]) != 0.0 ? '1' : '0';
      std::memcpy(p, "000", 3);
      p += 3;
    } else {
      for (const int w : Ncsetw::flag) p = deckputcols(p, rec[w], 1, "a freedom flag field", "the packet 08 data cards");
    }
    *p++ = '\n';
    out.done(putreals(p, v, 3));
  });
  out.end();
  if (oblique > 0)
    putwarnlong(" warning - the NEUTRAL deck prescribes " + counted(oblique, "displacement", "displacements") +
                " along a direction off the axes by its components on the axes: the freedoms perpendicular to it are held as well");
  nodirection.warn();
}

void neutemps(const Neutdeck& d) {
  if (!d.mesh.temperatures) return;
  // A packet for each node given a temperature: its part's ("temp"; a node
  // that the merge joined to an earlier part's node that part's), or a
  // nodal temperature's, which holds over it. A node given none has none in
  // the file (not 0).
  std::vector<double> t;
  std::vector<char> given;
  nodetemps(t, &given);
  const Mergedmesh& mesh = d.mesh;
  std::vector<char> met(t.size(), 0);
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    for (hxint i = std::max<hxint>(part.firstnode, 1); i <= std::min(part.lastnode, mesh.nodes.n); ++i) {
      const hxint m = mesh.nodes.merged(i);
      if (m < 1 || m > static_cast<hxint>(t.size()) || met[static_cast<std::size_t>(m - 1)] != 0) continue;
      met[static_cast<std::size_t>(m - 1)] = 1;
      if (part.temperature == 0.0 || given[static_cast<std::size_t>(m - 1)] != 0) continue;
      t[static_cast<std::size_t>(m - 1)] = part.temperature;
      given[static_cast<std::size_t>(m - 1)] = 1;
    }
  }
  Packets out;
  const hxint nn = std::min(static_cast<hxint>(d.slots.size()), static_cast<hxint>(t.size()));
  for (hxint m = 1; m <= nn; ++m) {
    if (given[static_cast<std::size_t>(m - 1)] == 0) continue;
    char* p = neuheader(out.room(2 * 81), "10", idoffsets.nodes + m, 0, 1);
    out.done(putreals(p, &t[static_cast<std::size_t>(m - 1)], 1));
  }
  out.end();
}

void neuetemps(const Neutdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Packets out;
  eachcond(mesh, [&](const hxint* rec) {
    if (rec[Ncw::kind] != nckind::heatgen) return;
    char* p = neuheader(out.room(2 * 81), "11", elemid(d, rec[8]), rec[7], 1);
    const double v = std::bit_cast<double>(rec[2]);
    out.done(putreals(p, &v, 1));
  });
  out.end();
}

namespace {

// A node and its freedom and coefficient: a term of a packet 14. The
// members of a set and of a node-set constraint take the fixed texts of
// 1.0 and 0.0, any other coefficient realfmt16's.
constexpr const char* one = "             1.0";
constexpr const char* zero = "             0.0";
struct Term {
  hxint node, dof;
  double coef;
  const char* text = nullptr;
};

// One packet 14: the header of five words, the type card, the dependent
// node's card and the term cards, two terms a card.
void mpcpacket(Packets& out, hxint id, hxint iv, const char* type, const Term& dep, const std::vector<Term>& terms) {
  const hxint n = static_cast<hxint>(terms.size());
  char* p = out.room(static_cast<std::size_t>(3 + (n + 1) / 2) * 81);
  *p++ = '1';
  *p++ = '4';
  p = deckputcols(p, id, 8, "the ID field", "the packet 14 headers");
  p = deckputcols(p, iv, 8, "the IV field", "the packet 14 headers");
  p = deckputcols(p, 2 + (n + 1) / 2, 8, "the KC field", "the packet 14 headers");
  p = deckputcols(p, n, 8, "the N1 field", "the packet 14 headers");
  p = putcols(p, 0, 8);
  *p++ = '\n';
  std::memset(p, ' ', 36);
  std::memcpy(p + 24, type, std::strlen(type));
  p += 36;
  *p++ = '\n';
  auto term = [&](const Term& t) {
    p = deckputcols(p, t.node, 8, "a node field", "the packet 14 data cards");
    p = deckputcols(p, t.dof, 8, "a freedom field", "the packet 14 data cards");
    if (t.text != nullptr) std::memcpy(p, t.text, 16);
    else realfmt16(p, t.coef);
    p += 16;
  };
  term(dep);
  *p++ = '\n';
  for (hxint k = 0; k < n; ++k) {
    term(terms[static_cast<std::size_t>(k)]);
    if (k % 2 == 1 || k == n - 1) *p++ = '\n';
  }
  out.done(p);
}

}  // namespace

void neumpc(const Neutdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Packets out;
  hxint counter = 0, last = 0;
  std::vector<hxint> used;
  const Decknumber number = [&](hxint node) { return nodeid(mesh, node); };
  for (const Mpce& q : mpcerecords(mesh)) {
    ++counter;
    used.push_back(q.id);
    std::vector<Term> terms;
    bool empty = false;
    for (const Mpceterm& t : q.terms) {
      if (q.kind == 1) {
        hxint count = 0;
        if (t.set >= 1) nsetcount(t.set, count);
        if (count <= 0) {
          std::string name = t.setname;
          name.resize(8, ' ');
          putmsgtext("warning - node set " + name + " in mpce " + msgi(q.id, 8) + " is empty, MPCE ignored");
          empty = true;
          break;
        }
        nsetrewind(t.set);
        hxint node = 0, st = 0;
        for (nsetnext(t.set, node, st); st == 0; nsetnext(t.set, node, st))
          terms.push_back({nodeid(mesh, node), t.dof, 1.0, one});
      } else if (q.kind == 2) {
        for (const hxint node : t.nodes) terms.push_back({nodeid(mesh, node), t.dof, t.weight});
      }
    }
    if (empty) continue;
    ++counter;
    mpcpacket(out, counter, q.id, "MPCE", {nodeid(mesh, q.node), q.dof, q.constant}, terms);
  }
  // The nodes move together in freedom dof: a packet for each node after
  // the first, that node's freedom the first's (a packet's dependent node
  // is the sum of its terms, so one packet of them all would make the first
  // node the sum of the others).
  auto shared = [&](const std::vector<hxint>& nodes, hxint dof, const char* type) {
    for (std::size_t k = 1; k < nodes.size(); ++k) {
      ++counter;
      mpcpacket(out, counter, nextfreeid(used, last), type, {nodes[k], dof, 0.0, zero}, {{nodes[0], dof, 1.0, one}});
    }
  };
  for (const Nodesetmpc& m : nodesetmpcs(mesh)) {
    hxint count = 0;
    if (m.set >= 1) nsetcount(m.set, count);
    if (count <= 0) continue;
    const std::vector<hxint> nodes = nsetdecknodes(m.set, number);
    if (nodes.size() < 2) {
      putmsgtext(" warning - MPC " + msgi(m.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    for (hxint dof = 1; dof <= 6; ++dof)
      if (m.dof[dof - 1]) shared(nodes, dof, "MPC");
  }
  for (const Sharedjoint& j : sharedjoints(mesh, number)) {
    if (j.nodes.size() < 2) {
      putmsgtext(" warning - Joint Constraints " + msgi(j.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    const hxint masks[2] = {j.translations, j.rotations};
    for (int t = 0; t < 2; ++t)
      for (int axis = 0; axis < 3; ++axis)
        if ((masks[t] & (4 >> axis)) != 0) shared(j.nodes, 3 * t + axis + 1, "Joint");
  }
  out.end();
}

}  // namespace hx
