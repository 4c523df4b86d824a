// The solid and shell element cards of the NE/NASTRAN deck: see
// nensections.h.
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "analysis/nastran/nastmats.h"
#include "core/brickshape.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/nastran/nassolids.h"
#include "output/nenastran/nensections.h"
#include "output/deckints.h"
#include "output/nike/nkcards.h"
#include "output/writers.h"

namespace hx {

namespace {

// The coordinates of deck sequence numbers: those of their first node.
struct Seqxyz final : Nodexyz {
  explicit Seqxyz(const Mergedmesh& m) : mesh(m) {}
  void at(hxint s, double p[3]) const override {
    const hxint i = mesh.nodes.first(s);
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? mesh.nodes.coord(i, a) : 0.0;
  }
  const Mergedmesh& mesh;
};

const char* solidname(hxint count) {
  switch (count) {
    case 4: case 10: return "CTETRA  ";
    case 6: case 15: return "CPENTA  ";
    default: return "CHEXA   ";
  }
}

// The shape of a brick of deck numbers (its card's nodes in out): a
// hexahedron of eight distinct corners turned over when its centre
// Jacobian is negative, else the reduction with the volume test always
// on; 0 ill-conditioned, 5 and 13 pyramids (left out). A brick with a
// node the deck does not write is a pyramid whose nodes no other element
// holds, left out of the deck with it.
hxint solidshape(const Mergedmesh& mesh, const Seqxyz& xyz, hxint r, const Brick8* b, const hxint* nodes, hxint order,
                 hxint out[20]) {
  const hxint* end = nodes + (order == 1 ? 8 : 20);
  if (std::find(nodes, end, hxint{0}) != end) return order == 1 ? 5 : 13;
  if (order == 1 && eightdistinct(nodes)) {
    std::copy(nodes, nodes + 8, out);
    bool known = false, flat = false;
    const bool turned = mesh.turned(r, b->nodes, false, known, flat);
    if (known ? turned : nodejac(xyz, nodes) < 0.0)
      for (int c = 0; c < 4; ++c) std::swap(out[c], out[c + 4]);
    return 8;
  }
  hxint flipped = 0;
  return brickdegenvol(xyz, nodes, order, out, flipped);
}

bool solidwritten(const Brick8& b) { return b.mat > 0 && b.nodes[0] != 0; }

// The elements whose PID (their material) names no property card of
// their kind (the PIDs of those cards, ascending), and their materials;
// the last material met kept, found again only when it changes (a part's
// elements share one).
struct Unpropped {
  hxint count = 0;
  std::vector<std::pair<hxint, hxint>> mats;
  hxint last = 0;
  bool none = false;
  void check(const std::vector<hxint>& props, hxint mat) {
    if (mat != last) {
      last = mat;
      none = !std::binary_search(props.begin(), props.end(), mat);
      if (none && (mats.empty() || mats.back().first != mat)) mats.push_back({mat, mat});
    }
    if (none) ++count;
  }
  void add(const Unpropped& o) {
    count += o.count;
    mats.insert(mats.end(), o.mats.begin(), o.mats.end());
    if (mats.size() > 4096) mats = mergedruns(std::move(mats));
  }
};
constexpr hxint solidchunk = 2048;

void solidwarn(Warnlimit& ill, hxint eid) {
  ill.warn(" warning - solid element number " + msgi(eid, 8) + " is ill-conditioned");
}

}  // namespace

void nensolids(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  Unpropped none;
  bool banner = false;
  auto bannerfirst = [&] {
    if (!banner) nenbanner("BRICK ELEMENTS ");
    banner = true;
  };
  Warnlimit ill;
  if (mesh.counts.nbrick8 > 0) {
    // The bricks numbered first (a pyramid takes no number), their
    // warnings said in order; then the cards made as they are written.
    const hxint total = mesh.counts.brick8recs;
    const hxint base = d.elements;
    const std::vector<hxint> before = nkcountchunks(
        total, solidchunk,
        [&mesh](hxint from, hxint to, std::vector<Cardwarning>& warnings) {
          const Seqxyz xyz(mesh);
          std::vector<Brick8> recs(static_cast<std::size_t>(to - from + 1));
          mesh.bricks8(from, to - from + 1, recs.data());
          hxint cards = 0;
          for (std::size_t k = 0; k < recs.size(); ++k) {
            if (!solidwritten(recs[k])) continue;
            hxint nd[8], out[20];
            for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(recs[k].nodes[c]);
            const hxint count = solidshape(mesh, xyz, from + static_cast<hxint>(k), &recs[k], nd, 1, out);
            if (count == 5) continue;
            ++cards;
            if (count == 0) warnings.push_back({cards, 0});
          }
          return cards;
        },
        [base, &ill](hxint number, int, hxint) { solidwarn(ill, idoffsets.bricks + base + number); });
    bool any = before.back() > 0;
    if (!any) mesh.forbricks8([&](hxint, const Brick8& b) { any = any || solidwritten(b); });
    if (any) bannerfirst();
    const hxint chunks = static_cast<hxint>(before.size()) - 1;
    struct Chunk {
      std::vector<Brick8> recs;
      Textbuf text;
      Unpropped none;
    };
    orderedchunks<Chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Chunk& k) {
          const Seqxyz xyz(mesh);
          const hxint from = q * solidchunk + 1, n = std::min(solidchunk, total - from + 1);
          k.recs.resize(static_cast<std::size_t>(n));
          mesh.bricks8(from, n, k.recs.data());
          k.text.clear();
          char* p = k.text.room(static_cast<std::size_t>(n) * solidcardroom(8));
          hxint number = base + before[static_cast<std::size_t>(q)];
          k.none = {};
          for (hxint j = 0; j < n; ++j) {
            const Brick8& b = k.recs[static_cast<std::size_t>(j)];
            if (!solidwritten(b)) continue;
            hxint nd[8], out[20];
            for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(b.nodes[c]);
            const hxint count = solidshape(mesh, xyz, from + j, &b, nd, 1, out);
            if (count == 5) continue;
            k.none.check(d.psolid, b.mat);
            const hxint eid = idoffsets.bricks + ++number;
            if (count == 0) {
              // Of no shape (an edge drawn to a point): in its brick form,
              // the right way out.
              (void)brickformturn(xyz, nd);
              p = solidcard(p, "CHEXA   ", eid, b.mat, nd, 8);
            } else {
              p = solidcard(p, solidname(count), eid, b.mat, out, static_cast<int>(count));
            }
          }
          k.text.done(p);
        },
        [&none](hxint, Chunk& k) {
          none.add(k.none);
          decktextput(k.text.text());
        });
    d.elements = base + before.back();
  }
  if (mesh.counts.nbrick20 > 0) {
    const Seqxyz xyz(mesh);
    hxint rec[29];
    std::string text;
    d.solid20.assign(static_cast<std::size_t>(mesh.counts.brick20recs) + 1, 0);
    for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
      mesh.brick20(r, rec);
      const hxint mat = rec[Br20w::mat];
      if (mat <= 0) continue;
      hxint nd[20], out[20];
      for (int c = 0; c < 20; ++c) nd[c] = mesh.nodes.merged(rec[Br20w::nodes + c]);
      const hxint count = solidshape(mesh, xyz, r, nullptr, nd, 2, out);
      bannerfirst();
      if (count == 13) continue;
      none.check(d.psolid, mat);
      const hxint eid = d.nextelement();
      d.solid20[static_cast<std::size_t>(r)] = eid;
      text.clear();
      if (count == 0) {
        solidwarn(ill, eid);
        hxint card[20];
        chexa20(nd, card);
        solidcard(text, "CHEXA   ", eid, mat, card, 20);
      } else {
        solidcard(text, solidname(count), eid, mat, out, static_cast<int>(count));
      }
      decktextput(text);
    }
  }
  ill.close(" warning - there were " + msgi(ill.count(), 8) + " ill-conditioned solid elements");
  if (none.count > 0)
    putmsgtext(" warning - " + std::to_string(none.count) +
               " solid elements name a material that has no NE/NASTRAN PSOLID card" +
               runsnamed(none.mats, "material", "materials"));
}

hxint nensolid20(const Nendeck& d, hxint r, hxint out[20]) {
  const Mergedmesh& mesh = d.m();
  hxint rec[29] = {}, nd[20];
  mesh.brick20(r, rec);
  for (int c = 0; c < 20; ++c) nd[c] = mesh.nodes.merged(rec[Br20w::nodes + c]);
  return solidshape(mesh, Seqxyz(mesh), r, nullptr, nd, 2, out);
}

namespace {

// The slot of the material whose number (header word 6) is m among the
// deck's slots (nenslotown); slot 1 when none is (0 when slot 1 is none of
// them either).
hxint nenslot(const Mergedmats& mats, hxint m) {
  for (hxint s = 1; s <= mats.count; ++s)
    if (nenslotown(mats, s) && mats.header(s, Matint::nastid) == m) return s;
  return nenslotown(mats, 1) ? 1 : 0;
}
// The shear panel property kind ("pshear"): its quadrilaterals are CSHEAR.
constexpr double shearkind = 3.0;

// The thickness T of the PSHELL card that the NE/NASTRAN deck writes of the
// material of slot (its "pshell" property), 0 where it writes none: a
// corner thickness equal to it is left blank, which the deck reads as T.
double pshellthick(const Mergedmats& mats, hxint slot) {
  if (slot <= 0 || mats.paramword(slot, nastw::propkind) != nastprop::shell) return 0.0;
  const double t = mats.paramword(slot, nastw::pshellt);
  return t != unsetreal && t > 0.0 ? t : 0.0;
}

// A real of card, kept to every figure its 8 columns hold.
std::string field8(Nasrealrun& run, double v, const char* card) {
  std::string f(8, ' ');
  run.put(f.data(), v, card);
  return f;
}

// A shell card: the name, EID, PID, the grid numbers and the text fields
// of line 1; a second line "+", 23 blanks and its fields (or "+" alone)
// when second.
void shellcard(const char* name, hxint eid, hxint pid, const hxint* g, int n, const std::vector<std::string>& line1,
               bool second, const std::vector<std::string>& line2) {
  Nenline l(name);
  l.i(eid).i(pid);
  for (int k = 0; k < n; ++k) l.i(idoffsets.nodes + g[k]);
  for (const std::string& f : line1) l.raw(f);
  l.put();
  if (!second) return;
  if (line2.empty()) return deckput("+");
  Nenline c("+");
  c.blank(2);
  for (const std::string& f : line2) c.raw(f);
  c.put();
}

}  // namespace

bool nenshellleft(const Leftelem& e) {
  if (e.kind != Leftkind::shell4) return false;
  hxint rec[17];
  e.mesh.face4(e.record, rec);
  const hxint slot = rec[Fc4w::mat] > 0 ? nenslot(e.mesh.mats, rec[Fc4w::mat]) : 0;
  return slot > 0 && e.mesh.mats.paramword(slot, nastw::propkind) == shearkind;
}

void nenshells(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  bool banner = false;
  auto bannerfirst = [&] {
    if (!banner) nenbanner("SHELL ELEMENTS");
    banner = true;
  };
  Warnlimit bad;
  Unpropped none;
  const std::string blank(8, ' ');
  Nasrealrun run;
  hxint rec[17], shells4 = 0;
  for (hxint r = 1; r <= mesh.counts.face4recs && mesh.counts.nshell4 > 0; ++r) {
    mesh.face4(r, rec);
    const hxint mat = rec[Fc4w::mat];
    if (mat <= 0 || rec[Fc4w::kind] < 0) continue;
    ++shells4;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = rec[Fc4w::nodes + k] != 0 ? d.seq(rec[Fc4w::nodes + k]) : 0;
    const hxint eid = d.nextelement();
    int distinct = 1;
    for (int q = 1; q < 4; ++q) {
      bool seen = false;
      for (int p = 0; p < q; ++p) seen = seen || c[p] == c[q];
      distinct += seen ? 0 : 1;
    }
    // A shell built between a surface pair takes the thicknesses measured
    // at its corners while a part built such shells.
    const bool measured = mesh.pernodethick && rec[Fc4w::srfpair] > 0;
    const char* card = distinct == 3 && (c[0] == c[1] || c[1] == c[2] || c[2] == c[3] || c[3] == c[0]) ? "CTRIA3" : "CQUAD4";
    const hxint slot = nenslot(mesh.mats, mat);
    const double pt = pshellthick(mesh.mats, slot);
    std::string tf[4];
    for (int k = 0; k < 4; ++k) {
      const double t = measured ? mesh.nodethickness(c[k]) : std::bit_cast<double>(rec[Fc4w::thick + k]);
      tf[k] = t > 0.0 && t != unsetreal && t != pt ? field8(run, t, card) : blank;
    }
    const double theta = std::bit_cast<double>(rec[Fc4w::beta]), zoffs = std::bit_cast<double>(rec[Fc4w::offset]);
    const hxint mcid = rec[Fc4w::lsys];
    const std::string thetaf = mcid != 0 ? deckfmti(mcid, 8, "the MCID field", "the shell cards") : theta != 0.0 && theta != unsetreal ? field8(run, theta, card) : blank;
    const std::string zoffsf = zoffs != 0.0 && zoffs != unsetreal ? field8(run, zoffs, card) : blank;
    const bool shear = slot > 0 && mesh.mats.paramword(slot, nastw::propkind) == shearkind;
    // A shear panel is a CSHEAR of four distinct corners: a collapsed one (a
    // triangle of no fourth node too) is left out (nenshellleft), its
    // element number unused.
    if (shear && (distinct != 4 || rec[Fc4w::nodes + 3] == 0)) {
      d.shellsleft.push_back(shells4);
      continue;
    }
    none.check(d.pshell, mat);
    bannerfirst();
    if (distinct == 4) {
      const bool thick = tf[0] != blank || tf[1] != blank || tf[2] != blank || tf[3] != blank;
      if (shear)
        shellcard("CSHEAR  ", eid, mat, c, 4, {}, false, {});
      else
        shellcard("CQUAD4  ", eid, mat, c, 4, {thetaf, zoffsf}, thick, {tf[0], tf[1], tf[2], tf[3]});
    } else if (distinct == 3 && (c[0] == c[1] || c[1] == c[2] || c[2] == c[3] || c[3] == c[0])) {
      // The triangle of the first collapse that holds, and the corner
      // thicknesses it keeps.
      const int rule = c[0] == c[1] ? 0 : c[1] == c[2] ? 1 : 2;
      static constexpr int nodes[3][3] = {{0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
      static constexpr int thicks[3][3] = {{0, 2, 3}, {0, 2, 3}, {0, 1, 2}};
      const hxint g[3] = {c[nodes[rule][0]], c[nodes[rule][1]], c[nodes[rule][2]]};
      const std::vector<std::string> t = {tf[thicks[rule][0]], tf[thicks[rule][1]], tf[thicks[rule][2]]};
      const bool thick = t[0] != blank || t[1] != blank || t[2] != blank;
      shellcard("CTRIA3  ", eid, mat, g, 3, {thetaf, zoffsf}, thick, t);
    } else {
      bad.warn(" warning - element number " + msgi(eid, 8) + " is bad");
      const bool thick = tf[0] != blank || tf[1] != blank || tf[2] != blank || tf[3] != blank;
      shellcard("CQUAD4  ", eid, mat, c, 4, {thetaf, zoffsf}, true,
                thick ? std::vector<std::string>{tf[0], tf[1], tf[2], tf[3]} : std::vector<std::string>{});
    }
  }
  hxint f[26];
  if (mesh.counts.nshell8 > 0) d.shell8.assign(static_cast<std::size_t>(mesh.counts.nshell8) + 1, 0);
  hxint shells8 = 0;
  for (hxint r = 1; r <= mesh.counts.face8recs && mesh.counts.nshell8 > 0; ++r) {
    mesh.face8(r, f);
    const hxint mat = f[Fc8w::mat];
    if (f[Fc8w::kind] != 0 || mat <= 0) continue;
    hxint n[8];
    for (int k = 0; k < 8; ++k) n[k] = f[Fc8w::nodes + k] != 0 ? d.seq(f[Fc8w::nodes + k]) : 0;
    const hxint slot8 = nenslot(mesh.mats, mat);
    if (slot8 > 0 && mesh.mats.paramword(slot8, nastw::propkind) == shearkind) {
      // A shear panel is a CSHEAR of four corners, of no 8-node form.
      putmsgtext(" error - the 8-node shells of shear panel material " + std::to_string(mat) +
                 " have no element in the NE/NASTRAN deck, whose CSHEAR has four nodes: no deck is written");
      setdeckfailed(1);
      return;
    }
    const hxint eid = d.nextelement();
    none.check(d.pshell, mat);
    if (++shells8 < static_cast<hxint>(d.shell8.size())) d.shell8[static_cast<std::size_t>(shells8)] = eid;
    int distinct = 1;
    for (int q = 1; q < 4; ++q) {
      bool seen = false;
      for (int p = 0; p < q; ++p) seen = seen || n[p] == n[q];
      distinct += seen ? 0 : 1;
    }
    const char* card = distinct == 3 && (n[0] == n[1] || n[1] == n[2] || n[2] == n[3] || n[3] == n[0]) ? "CTRIA6" : "CQUAD8";
    const double pt = pshellthick(mesh.mats, slot8);
    std::string tf[4];
    for (int k = 0; k < 4; ++k) {
      const double t = std::bit_cast<double>(f[Fc8w::thick + k]);
      tf[k] = pt > 0.0 && t == pt ? blank : field8(run, t, card);
    }
    // The angle or the material system (the theta field 0 when neither is
    // given), the offset as the shell gives it.
    const hxint mcid = f[Fc8w::lsys];
    const std::string zero = mcid != 0 ? deckfmti(mcid, 8, "the MCID field", "the shell cards")
                                       : field8(run, std::bit_cast<double>(f[Fc8w::beta]), card),
                      zoffs = field8(run, std::bit_cast<double>(f[Fc8w::offset]), card);
    bannerfirst();
    if (distinct == 3 && (n[0] == n[1] || n[1] == n[2] || n[2] == n[3] || n[3] == n[0])) {
      const int rule = n[0] == n[1] ? 0 : n[1] == n[2] ? 1 : n[2] == n[3] ? 2 : 3;
      static constexpr int corners[4][3] = {{0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 1, 2}};
      static constexpr int mids[4][3] = {{5, 6, 7}, {4, 6, 7}, {4, 5, 7}, {4, 5, 6}};
      static constexpr int thicks[4][3] = {{0, 2, 3}, {0, 2, 3}, {0, 1, 2}, {0, 1, 2}};
      Nenline l("CTRIA6  ");
      l.i(eid).i(mat);
      for (int k = 0; k < 3; ++k) l.i(idoffsets.nodes + n[corners[rule][k]]);
      for (int k = 0; k < 3; ++k) l.i(idoffsets.nodes + n[mids[rule][k]]);
      l.put();
      // The continuation of a CTRIA6: THETA or MCID and ZOFFS, then the
      // corners' thicknesses T1 to T3.
      Nenline c("+");
      c.raw(zero).raw(zoffs);
      for (int k = 0; k < 3; ++k) c.raw(tf[thicks[rule][k]]);
      c.put();
      continue;
    }
    if (distinct != 4) bad.warn(" warning - element number " + msgi(eid, 8) + " is bad");
    Nenline l("CQUAD8  ");
    l.i(eid).i(mat);
    for (int k = 0; k < 6; ++k) l.i(idoffsets.nodes + n[k]);
    l.put();
    Nenline c("+");
    c.i(idoffsets.nodes + n[6]).i(idoffsets.nodes + n[7]);
    for (int k = 0; k < 4; ++k) c.raw(tf[k]);
    c.raw(zero).raw(zoffs).put();
  }
  bad.close("There were " + msgi(bad.count(), 8) + " shell element warnings");
  if (none.count > 0)
    putmsgtext(" warning - " + std::to_string(none.count) +
               " shell elements name a material that has no NE/NASTRAN PSHELL, PSHEAR or PCOMP card" +
               runsnamed(none.mats, "material", "materials"));
}

}  // namespace hx
