// The nodal load cards of the NASTRAN deck: see nasloads.h.
#include "output/nastran/nasloads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/brickshape.h"
#include "core/faces.h"
#include "core/numfield.h"
#include "input/message.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "output/cardtext.h"
#include "output/faceconds.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/pressdir.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint forcekind = 0, momentkind = 25;

double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

// "NAME    ", SID, G, the system 0, then four realfmt8 fields.
void loadcard(const char* name, hxint sid, hxint g, const double v[4]) {
  char line[64];
  std::memcpy(line, name, 8);
  const std::string_view card = name[0] == 'F' ? "the FORCE cards" : name[0] == 'M' ? "the MOMENT cards" : "the load cards";
  char* p = nasint(line + 8, sid, 8, "the SID field", card);
  p = nasint(p, g, 8);
  p = nasint(p, 0, 8);
  for (int k = 0; k < 4; ++k, p += 8) nasreal(p, 8, v[k], trimmed(name, 8));
  deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
}

template <class F>
void eachload(const Nasdeck& d, hxint kind, F&& f) {
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != kind) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > d.nout) continue;
    f(rec[1], idoffsets.nodes + m, real(rec, 2), real(rec, 3), real(rec, 4), real(rec, 5));
  }
}

}  // namespace

void nasforce(const Nasdeck& d) {
  eachload(d, forcekind, [](hxint sid, hxint g, double x, double y, double z, double scale) {
    const double len2 = x * x + y * y + z * z;
    if (!(len2 > 0.0)) return;
    const double len = std::sqrt(len2);
    const double v[4] = {len * scale, x / len, y / len, z / len};
    loadcard("FORCE   ", sid, g, v);
  });
}

void nasmoment(const Nasdeck& d) {
  eachload(d, momentkind, [](hxint sid, hxint g, double x, double y, double z, double scale) {
    const double v[4] = {1.0, scale * x, scale * y, scale * z};
    if (v[1] == 0.0 && v[2] == 0.0 && v[3] == 0.0) return;
    loadcard("MOMENT  ", sid, g, v);
  });
}

namespace {

char* pfields(char* p, const double v[4]) {
  for (int k = 0; k < 4; ++k, p += 8) {
    if (v[k] == unsetreal) std::memset(p, ' ', 8);
    else nasreal(p, 8, v[k], "PLOAD4");
  }
  return p;
}

// The pending group of shell faces of one face file, equal pressures and
// one set, marked by shell index.
struct Pgroup {
  hxint sid = -1;
  double p[4] = {};
  bool eightnode = false;
  hxint lo = 0, hi = -1;
  std::vector<char> marks;
};

// The output numbers of brick r's nodes and its true shape (brickdegen's
// count) with its reduced nodes.
hxint brickshape(const Mergedmesh& mesh, const Slotxyz& xyz, hxint r, bool twenty, hxint out[20],
                 hxint* corners = nullptr) {
  hxint nd[20] = {};
  if (!twenty) {
    Brick8 b{};
    mesh.bricks8(r, 1, &b);
    for (int k = 0; k < 8; ++k) nd[k] = mesh.nodes.merged(b.nodes[k]);
    if (corners != nullptr) std::copy(b.nodes, b.nodes + 8, corners);
  } else {
    hxint rec[29] = {};
    mesh.brick20(r, rec);
    for (int k = 0; k < 20; ++k) nd[k] = mesh.nodes.merged(rec[Br20w::nodes + k]);
    if (corners != nullptr) std::copy(rec + Br20w::nodes, rec + Br20w::nodes + 8, corners);
  }
  hxint flipped = 0;
  return brickdegen(xyz, nd, twenty ? 2 : 1, out, flipped);
}

}  // namespace

void pload4pressures(const hxint* value, double p[4]) {
  if (!facevalues(value, p)) p[1] = p[2] = p[3] = unsetreal;
}

hxint pload4g34(hxint count, const hxint out[20], hxint f[4], double p[4], bool* meaned) {
  // P2 to P4 of a solid's face go round it from G1 in an order the
  // readers of the format do not take alike (the read of a NASTRAN deck
  // takes a solid face's corner pressures as their mean, readers/nastran):
  // corner pressures that differ are their mean, in P1 alone.
  const bool mean = p[1] != unsetreal && facevaries(f, p);
  if (meaned != nullptr) *meaned = mean;
  if (mean) {
    p[0] = facemean(f, p);
    p[1] = p[2] = p[3] = unsetreal;
  }
  const Solid s = solidofcount(count);
  const int face = s == Solid::none ? 0 : solidfaceof(s, out, f);
  if (face == 0) return f[2];
  hxint g1 = 0, g34 = 0;
  pload4grids(s, out, face, f[0], g1, g34);
  // The distinct corners from G1 on, round the face, their pressures with
  // them (a uniform pressure's P1 alone given, kept first).
  const bool corners = p[1] != unsetreal;
  hxint d[4];
  double v[4];
  int n = 0, at = 0;
  for (int q = 0; q < 4; ++q) {
    if (std::find(d, d + n, f[q]) != d + n) continue;
    if (f[q] == g1) at = n;
    v[n] = p[q];
    d[n++] = f[q];
  }
  for (int q = 0; q < n; ++q) {
    f[q] = d[(at + q) % n];
    if (corners) p[q] = v[(at + q) % n];
  }
  if (n == 3) {
    f[3] = f[2];
    p[3] = unsetreal;
  }
  return g34;
}

void naspload4(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  const Mergedcounts& c = mesh.counts;
  const Elemnums& nums = d.nums;
  const Slotxyz xyz(d);
  hxint lost = 0, meaned = 0;
  Pgroup g;
  g.marks.assign(static_cast<std::size_t>(std::max<hxint>({nums.nshells, nums.nshells8, 0})) + 2, 0);
  auto flush = [&] {
    for (hxint i = g.lo; i <= g.hi;) {
      if (g.marks[static_cast<std::size_t>(i)] == 0) {
        ++i;
        continue;
      }
      hxint j = i;
      while (j + 1 <= g.hi && g.marks[static_cast<std::size_t>(j + 1)] != 0) ++j;
      char line[80];
      std::memcpy(line, "PLOAD4  ", 8);
      char* p = nasint(line + 8, g.sid, 8, "the SID field", "the PLOAD4 cards");
      p = nasint(p, nums.shell(i, g.eightnode), 8);
      p = pfields(p, g.p);
      if (j > i) {
        std::memcpy(p, "  THRU  ", 8);
        p = nasint(p + 8, nums.shell(j, g.eightnode), 8);
      }
      deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
      for (hxint k = i; k <= j; ++k) g.marks[static_cast<std::size_t>(k)] = 0;
      i = j + 1;
    }
    g.sid = -1;
    g.lo = 0;
    g.hi = -1;
  };
  Shellsides shells(mesh);
  auto face = [&](const hxint* corners, hxint sid, const double given[4], hxint ref, bool eightnode) {
    if (ref <= 0) {
      const hxint s = -ref;
      if (nums.shell(s, eightnode) == 0) {
        // (A shell the deck leaves out takes its faces with it, counted
        // where the shells left out are: output/centrenodes.)
        if (!eightnode && nums.shellleft(s)) return;
        ++lost;
        return;
      }
      // A shell's positive PLOAD4 acts along its normal, the right-hand
      // rule on its grids in the order of its CQUAD4, CTRIA3, CQUAD8 or
      // CTRIA6 card (which writes the shell's corners in its record's
      // order): the model's pressure, against the normal of the face's
      // corners, negated where they run round the shell its way.
      const int side = shells.sign(corners, s, eightnode);
      double p[4];
      for (int k = 0; k < 4; ++k) p[k] = signedpressure(given[k], -side);
      if (!(g.sid == sid && g.eightnode == eightnode && std::equal(p, p + 4, g.p))) {
        flush();
        g.sid = sid;
        std::copy(p, p + 4, g.p);
        g.eightnode = eightnode;
        g.lo = g.hi = s;
      }
      g.marks[static_cast<std::size_t>(s)] = 1;
      g.lo = std::min(g.lo, s);
      g.hi = std::max(g.hi, s);
      return;
    }
    flush();
    const double* p = given;
    const hxint eid = nums.brick(ref, eightnode);
    if (eid == 0) {
      ++lost;
      return;
    }
    hxint out[20] = {}, brick[8] = {};
    const hxint count = brickshape(mesh, xyz, ref, eightnode, out, brick);
    hxint f[4];
    for (int k = 0; k < 4; ++k) f[k] = mesh.nodes.merged(corners[k]);
    // A solid's positive PLOAD4 pushes into it: the model's direction by
    // the face's corners.
    const int sign = pressuresign(mesh, corners, brick);
    double pp[4];
    for (int k = 0; k < 4; ++k) pp[k] = signedpressure(p[k], sign);
    bool mean = false;
    const hxint g34 = pload4g34(count, out, f, pp, &mean);
    if (mean) ++meaned;
    char line[80];
    std::memcpy(line, "PLOAD4  ", 8);
    char* q = nasint(line + 8, sid, 8, "the SID field", "the PLOAD4 cards");
    q = nasint(q, eid, 8);
    if (g34 == 0) pp[3] = unsetreal;
    q = pfields(q, pp);
    q = nasint(q, f[0] + idoffsets.nodes, 8);
    if (g34 != 0) q = nasint(q, g34 + idoffsets.nodes, 8);
    deckput(std::string_view(line, static_cast<std::size_t>(q - line)));
  };
  for (hxint r = 1; r <= c.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != fc4pressure) continue;
    double p[4];
    pload4pressures(rec + 6, p);
    face(rec, rec[5], p, rec[Fc4w::brick], false);
  }
  for (hxint r = 1; r <= c.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] != fc4pressure) continue;
    double p[4];
    pload4pressures(rec + 11, p);
    face(rec, rec[10], p, rec[Fc8w::brick], true);
  }
  flush();
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " pressure face(s) on elements the deck does not write left out");
  cornermeanwarn(meaned, pload4meanwhy);
}

namespace {

// A face of a face-set load as its PLOAD4 card takes it: the element's
// number, G1 and G34 (0: none).
struct Setface {
  hxint eid = 0, g1 = 0, g34 = 0;
};

// Each face of each face-set load (a pressure of a named face set the
// model holds): face(rec, f) for each face of an element the deck writes,
// kind by kind in the set's order, the faces of either element order;
// then done(rec, written, set name), written the count of its faces given
// to face. lost counts the faces of elements the deck leaves out.
template <typename Face, typename Done>
void setfaces(const Nasdeck& d, Face face, Done done, hxint& lost) {
  const Mergedmesh& mesh = deckmesh();
  const Elemnums& nums = d.nums;
  const Slotxyz xyz(d);
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* rec = fc.w;
    if (rec[Fc4w::mat] != -9) return;
    const std::string name = unpackname8(&rec[11], 1);
    if (name.empty() || name[0] == ' ' || fsetlookup(name) <= 0) return;
    const hxint set = fsetlookup(name);
    hxint written = 0;
    for (hxint kind = 1; kind <= fsetkinds; ++kind) {
      const bool brick = kind == 2 || kind == 4;
      const hxint first = brick ? 5 : 4;
      for (const hxint e : fsetentries(set, kind)) {
        hxint key = fsetentryword(e, 1);
        if (key == 0 && brick) key = fsetentryword(e, 4);
        const hxint plain = static_cast<hxint>(setkey(key));
        Setface f;
        if (!brick) {
          f.eid = nums.shell(plain / 2, kind == fkind::shell8);
        } else {
          const hxint rb = plain / 8;
          f.eid = nums.brick(rb, kind == 4);
          if (f.eid != 0) {
            hxint out[20] = {};
            const hxint count = brickshape(mesh, xyz, rb, kind == 4, out);
            hxint c[4];
            for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(fsetentryword(e, first + q));
            // A face of a tetrahedron that holds all four nodes is none.
            if ((count == 4 || count == 10) && solidfaceof(Solid::tetra, out, c) == 0) continue;
            double none[4] = {};
            f.g34 = pload4g34(count, out, c, none);
            f.g1 = c[0];
          }
        }
        if (f.eid == 0) {
          ++lost;
          continue;
        }
        ++written;
        face(rec, f);
      }
    }
    done(rec, written, name);
  });
}

}  // namespace

std::vector<hxint> naspload4setsets(const Nasdeck& d) {
  std::vector<hxint> sets;
  hxint lost = 0;
  setfaces(
      d, [](const hxint*, const Setface&) {},
      [&](const hxint* rec, hxint written, const std::string&) {
        if (written > 0 && rec[5] >= 1) sets.push_back(rec[5]);
      },
      lost);
  return sets;
}

void naspload4set(const Nasdeck& d) {
  hxint lost = 0;
  auto i16 = [](char* p, hxint v) { return nasint(p, v, 16); };
  char p16[4][16];
  const hxint* last = nullptr;
  setfaces(
      d,
      [&](const hxint* rec, const Setface& f) {
        if (rec != last) {
          for (int k = 0; k < 4; ++k) nasreal(p16[k], 16, std::bit_cast<double>(rec[6 + k]), "PLOAD4");
          last = rec;
        }
        char line[80];
        std::memcpy(line, "PLOAD4* ", 8);
        char* q = i16(line + 8, rec[5]);
        q = i16(q, f.eid);
        std::memcpy(q, p16[0], 16);
        deckput(std::string_view(line, 56));
        std::memset(line, ' ', 72);
        std::memcpy(line, "*       ", 8);
        if (f.g1 != 0) {
          i16(line + 40, f.g1 + idoffsets.nodes);
          if (f.g34 != 0) i16(line + 56, f.g34 + idoffsets.nodes);
          deckput(std::string_view(line, 72));
        } else {
          deckput(std::string_view(line, 8));
        }
        std::memset(line, ' ', 72);
        std::memcpy(line, "*       ", 8);
        for (int k = 1; k < 4; ++k) std::memcpy(line + 8 + 16 * k, p16[k], 16);
        deckput(std::string_view(line, 72));
      },
      [&](const hxint*, hxint written, const std::string& name) {
        last = nullptr;  // the next load's pressures (its record may stand in the same words)
        if (written == 0) tractionleft(name, "holds no face of the deck");
      },
      lost);
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) +
               " face(s) of face-set pressures on elements the deck does not write left out");
}

}  // namespace hx
