// The NE/NASTRAN deck: see nendeck.h.
#include "output/nenastran/nendeck.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "analysis/features/planes.h"
#include "core/codetable.h"
#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/realbest.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/deckcheck.h"
#include "output/figurekeep.h"
#include "output/lsdyna/nodetexts.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nascords.h"
#include "output/nastran/nasdeck.h"
#include "output/nastran/nasmpc.h"
#include "output/nastran/nasselect.h"
#include "output/nenastran/nensections.h"
#include "output/deckints.h"
#include "output/symmtab.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

hxint Nendeck::grid(hxint i) const { return gridof(seq(i)); }
hxint Nendeck::gridof(hxint s) const { return idoffsets.nodes + s; }
hxint Nendeck::nextelement() { return idoffsets.bricks + ++elements; }
hxint Nendeck::code(hxint s) const {
  if (s >= 1 && s < static_cast<hxint>(codes.size())) return codes[static_cast<std::size_t>(s)];
  return mesh->nodes.code(s);
}

void nenover(hxint v, int field, std::string_view name) {
  std::string_view n = trimmed(name.data(), name.size());
  const std::string card = n.empty() || n[0] == '+' || n[0] == '*' ? std::string("the continuation cards")
                                                                     : "the " + std::string(n) + " cards";
  deckintrefuse(v, 8, "field " + std::to_string(field), card);
}

std::string nenreal(double v, std::string_view card) {
  std::string f(8, ' ');
  nasreal(f.data(), 8, v, card);
  return f;
}
std::string nenrealu(double v, std::string_view card) { return v == unsetreal ? std::string(8, ' ') : nenreal(v, card); }

Nenline::Nenline(std::string_view name) : Nenline(name, name) {}
Nenline::Nenline(std::string_view name, std::string_view card) : text_(name), card_(trimmed(card.data(), card.size())) {
  text_.resize(8, ' ');
}

Nenline& Nenline::i(hxint v) {
  std::string t = std::to_string(v);
  if (t.size() > 8) {
    nenover(v, static_cast<int>(text_.size() / 8) + 1, text_.substr(0, 8));
    t.assign(8, '*');
  }
  text_.append(8 - t.size(), ' ');
  text_ += t;
  return *this;
}
Nenline& Nenline::r(double v) {
  text_ += nenreal(v, card_);
  return *this;
}
Nenline& Nenline::ru(double v) { return v == unsetreal ? blank() : r(v); }
Nenline& Nenline::a(std::string_view t) {
  t = t.substr(0, 8);
  text_.append(8 - t.size(), ' ');
  text_ += t;
  return *this;
}
Nenline& Nenline::l(std::string_view t) {
  t = t.substr(0, 8);
  text_ += t;
  text_.append(8 - t.size(), ' ');
  return *this;
}
Nenline& Nenline::blank(int n) {
  text_.append(static_cast<std::size_t>(8 * n), ' ');
  return *this;
}
Nenline& Nenline::raw(std::string_view t) {
  text_ += t;
  return *this;
}
void Nenline::put() const { deckput(text_); }

void nenbanner(std::string_view title) {
  deckput("$");
  deckput("$----------     " + std::string(title) + "     ----------");
  deckput("$");
}

namespace {

// Six constraint digits of a packed code, lowest first.
void digits(hxint code, hxint f[6]) {
  for (int k = 0; k < 6; ++k) f[k] = ((code >> (3 * k)) & 7) != 0 ? 1 : 0;
}
// The PS number of six flags: the digits of those set, the highest first.
hxint psof(const hxint f[6]) {
  hxint ps = 0, scale = 1;
  for (int k = 0; k < 6; ++k) {
    if (f[k] == 0) continue;
    ps += (k + 1) * scale;
    scale *= 10;
  }
  return ps;
}

// A coordinate's 8 columns, with every figure they hold (realfmt8's text
// where it holds as many: "1234.568", not "1234.57"), and whether they keep
// it within a relative 1e-3 (a coordinate far from the origin, or very
// small, keeps two digits in them). Made once for each value an axis meets.
struct Gridfield {
  char text[8];
  bool coarse;
  double lost;  // the share of itself the field loses where above figurelimit, else 0
};
void gridfield(double v, Gridfield& f) {
  realfmt8(f.text, v);
  f.lost = 0.0;
  if (keepfinest(f.text, 8, v, Realform::noletter) > figurelimit) {
    const double err = std::fabs(writtenreal(std::string_view(f.text, 8)) - v) / std::fabs(v);
    if (err > figurelimit) f.lost = err;
  }
  f.coarse = f.lost > 1e-3;
}
// The values of a chunk's GRID fields that keep less than figurelimit of
// themselves: their count and the worst, for the figures' warning.
struct Gridlost {
  hxint count = 0;
  double worst = 0.0, value = 0.0;
  char text[8] = {};
  void add(double v, const Gridfield& f) {
    if (f.lost == 0.0) return;
    if (count++ == 0 || f.lost > worst) {
      worst = f.lost;
      value = v;
      std::memcpy(text, f.text, 8);
    }
  }
};
// A coordinate as its GRID field reads back, for the check after the writer.
double gridreadback(double v) {
  Gridfield f;
  gridfield(v, f);
  return writtenreal(std::string_view(f.text, 8));
}
// A coordinate's 16 columns of a GRID* card: every figure they hold.
struct Gridfield16 {
  char text[16];
};
void gridfield16(double v, Gridfield16& f) { realfmt16full(f.text, v); }

// The grid points are written on GRID* cards, every figure of a coordinate
// in 16 columns, where "ndigits" asks for more than the 8 columns of GRID
// hold, as the NASTRAN deck's GRID* fields do.
bool nenlonggrid() { return gensettings().digitsflag != 0 && gensettings().ndigits > 7; }

// The GRID cards: one per grid point, at its first mesh node; a grid
// point on an oblique symmetry plane or line takes that direction's system
// and the constraint the plane leaves it.
void nengrid(Nendeck& d) {
  const Mergednodes& nd = d.m().nodes;
  const bool planes = symmplane(1) != 0;
  const bool longgrid = nenlonggrid();
  struct Slot {
    Textbuf text;
    std::unique_ptr<Axismemo<Gridfield, 1024>> memo = std::make_unique<Axismemo<Gridfield, 1024>>();
    std::unique_ptr<Axismemo<Gridfield16, 1024>> memo16;
    hxint coarse = 0;  // the first grid point whose coordinates lose precision, 0 none
    Gridlost lost;
  };
  constexpr hxint chunk = 4096;
  const hxint chunks = (d.grids + chunk - 1) / chunk;
  hxint coarse = 0;
  Warnlimit lost;  // symmetry warnings, given only where the chunks run in turn on one thread
  orderedchunks<Slot>(
      chunks, planes ? 1 : slotthreads(chunks, workthreads()),
      [&](hxint q, Slot& s) {
        s.text.clear();
        s.coarse = 0;
        s.lost = Gridlost{};
        const hxint from = q * chunk + 1, to = std::min(d.grids, from + chunk - 1);
        if (longgrid && !s.memo16) s.memo16 = std::make_unique<Axismemo<Gridfield16, 1024>>();
        char* p = s.text.room(static_cast<std::size_t>(to - from + 1) * (longgrid ? 138 : 65));
        for (hxint g = from; g <= to; ++g) {
          const hxint i = d.m().nodes.first(g);
          const double xyz[3] = {nd.x(i), nd.y(i), nd.z(i)};
          hxint f[6];
          digits(d.code(g), f);
          hxint cd = g < static_cast<hxint>(d.cd.size()) ? d.cd[static_cast<std::size_t>(g)] : 0;
          hxint ps = 0;
          bool oblique = false;
          if (planes) {
            hxint list[symmlistmax], n = 0;
            symmonplanes(xyz[0], xyz[1], xyz[2], list, n);
            const hxint kind = n > 0 ? symmcombine(xyz[0], xyz[1], xyz[2], list, n, f) : 0;
            const hxint k = symmtables.curkind;
            if (n > 0 && kind != 0 && (k == 3 || k == 4 || k == 6)) {
              oblique = true;
              symmlostwarn(f, i, lost);
              const double* dir = symmtables.curdir;
              cd = d.user + symmdirfind(dir[0], dir[1], dir[2]);
              ps = k == 6 ? 65421 : 543;
            }
          }
          if (!oblique) ps = psof(f);
          if (longgrid) {
            std::memcpy(p, "GRID*   ", 8);
            p = nasint(p + 8, d.gridof(g), 16);
            std::memset(p, ' ', 16);
            p += 16;
            for (int a = 0; a < 3; ++a) {
              if (a == 2) {
                std::memcpy(p, "\n*       ", 9);
                p += 9;
              }
              std::memcpy(p, s.memo16->at(a, xyz[a], gridfield16).text, 16);
              p += 16;
            }
            if (cd != 0) p = nasint(p, cd, 16);
            else p = static_cast<char*>(std::memset(p, ' ', 16)) + 16;
            if (ps != 0) p = nasint(p, ps, 16);
            else p = static_cast<char*>(std::memset(p, ' ', 16)) + 16;
            *p++ = '\n';
            continue;
          }
          std::memcpy(p, "GRID    ", 8);
          p = nasint(p + 8, d.gridof(g), 8);
          std::memset(p, ' ', 8);
          p += 8;
          for (int a = 0; a < 3; ++a) {
            const Gridfield& c = s.memo->at(a, xyz[a], gridfield);
            std::memcpy(p, c.text, 8);
            p += 8;
            if (c.coarse && s.coarse == 0) s.coarse = d.gridof(g);
            s.lost.add(xyz[a], c);
          }
          if (cd != 0) p = nasint(p, cd, 8);
          else p = static_cast<char*>(std::memset(p, ' ', 8)) + 8;
          if (ps != 0) p = nasint(p, ps, 8);
          else p = static_cast<char*>(std::memset(p, ' ', 8)) + 8;
          *p++ = '\n';
        }
        s.text.done(p);
      },
      [&](hxint, Slot& s) {
        if (coarse == 0) coarse = s.coarse;
        figurenote("GRID", s.lost.count, s.lost.value, std::string_view(s.lost.text, 8), s.lost.worst);
        decktextput(s.text.text());
      });
  lost.close(" warning - there were " + msgi(lost.count(), 6) + " warnings when writing grid points");
  if (coarse != 0)
    putmsgtext(" warning - GRID coordinates lose precision in their 8 columns (a relative error above 1e-3), first at grid " +
               std::to_string(coarse));
}

// A NASTRAN real holds a power of ten up to 38, as its readers take it
// (hx's own among them): the first grid coordinate whose 8 columns would
// carry a larger one, named for the refusal, or empty when all fit.
std::string nengridbeyond(const Nendeck& d) {
  const Mergednodes& nd = d.m().nodes;
  for (hxint g = 1; g <= d.grids; ++g) {
    const hxint i = nd.first(g);
    const double xyz[3] = {nd.x(i), nd.y(i), nd.z(i)};
    for (int a = 0; a < 3; ++a) {
      if (const std::string f = pastreadable<realfmt8, 8>(xyz[a]); !f.empty())
        return coordnamed(a, f, "grid " + std::to_string(d.gridof(g)));
    }
  }
  return {};
}

}  // namespace

void nendeck(const Mergedmesh& mesh, Deck& deck) {
  deckshellsjudged();  // its shells of no area are said by its own warnings
  const Deckscope scope(deck, mesh);
  mesh.check();
  Nendeck d;
  d.mesh = &mesh;
  d.grids = mesh.nodes.nmerged;
  d.user = mesh.nsystems;
  d.systems = d.user;
  // The beam and spring properties are numbered after every material's:
  // an element of material m names property m.
  d.props = nasproptop(mesh, nenslotown);
  // Every grid and element number must fit its eight columns before the
  // first line.
  const Mergedcounts& c = mesh.counts;
  const hxint topnode = idoffsets.nodes + d.grids,
              topelem = idoffsets.bricks + c.nbeam2 + c.brick8recs + c.brick20recs + c.face4recs + c.face8recs +
                        static_cast<hxint>(mesh.masses.size() + mesh.masspoints.size()) / Mergedmesh::masswords * 6 +
                        static_cast<hxint>(mesh.springelems.size() / Mergedmesh::springelemwords +
                                           mesh.springs.size() / Mergedmesh::springwords) * 6;
  if (!deckint(topnode, 8, "the ID field", "the GRID cards") ||
      !deckint(topelem, 8, "the EID field", "the element cards") ||
      !deckint(nastlocalbctop(mesh), 8, "the CD field", "the GRID cards"))
    return;
  if (const std::string beyond = nengridbeyond(d); !beyond.empty()) {
    putmsgtext(" error - " + beyond + " does not fit a NASTRAN real (a power of ten beyond 38): no deck is written");
    setdeckfailed(1);
    return;
  }
  putmsgtext("creating NE/NASTRAN input deck");
  // A grid coordinate's 8 columns keep as few as two figures, and below 1e6
  // fixed decimals: five below 10, four below 100, and so on.
  if (nenlonggrid())
    deckfigures(9, fieldreadback<realfmt16full, 16>,
                "the 16 columns of the GRID* cards change by more than a tenth: the model lies too far from the origin for its size");
  else
    deckfigures(2, gridreadback,
                "the 8 columns of the GRID cards change by more than a tenth: the model lies too far from the origin for its size",
                Fixedrows{5e-6, 1e6});
  deckput("");
  deckput("SOL 1");
  deckput("CEND");
  deckput("TITLE=" + std::string(titles.output, 80));
  decktext();
  nensets(d);
  const Nasselect selected =
      nasselect(nennasdeck(d), mesh.curves.count, {.spcd = true, .facesets = false, .tempsets = nentempsets(d), .deformsets = nendeformsets(d)});
  nencasectl(d, selected);
  deckput("BEGIN BULK");
  if (d.user + planetable.count > 0) nencord(d);
  nenmats(d);
  const Nenbeamlists lists = nenbeamprop(d);
  nenbeams(d, lists);
  nensolids(d);
  nenshells(d);
  nenmasses(d);
  nensprings(d);
  nenrigid(d);
  std::vector<hxint> sids;
  hxint setcount = 0;
  const Nasdeck none;
  Mpcwrites mpcs;
  nastmpce(none, sids, mpcs);
  nastmpc(none, sids, setcount, mpcs);
  hxint maxset = mesh.curves.count;
  nenspc1(d, maxset);
  nasselectcards(selected);
  nentic(d);
  nenforce(d);
  nendeform(d);
  nenmoment(d);
  nennodecons(d);
  nengrid(d);
  nentemps(d);
  nenpload(d);
  nenspcd(d);
  nentables(d);
  nenparams(d);
  // Its loads are static: a load curve's shape is no card of it.
  curveshapesleft(mesh, Outcode::nenastran, 1.0, [](hxint) { return true; });
  deckput("ENDDATA");
  mesh.check();
}

void nenattach() { attachwriter(Outcode::nenastran, nendeck); }

}  // namespace hx
