// The NASTRAN bulk-data deck driver: see nasdeck.h.
#include "output/nastran/nasdeck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/nastran/nastopts.h"
#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/faceconds.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/lsdyna/nodetexts.h"
#include "output/nastran/nasbeams.h"
#include "output/nastran/nascords.h"
#include "output/nastran/nasloads.h"
#include "output/nastran/nasdiscrete.h"
#include "output/nastran/nasdyncards.h"
#include "output/nastran/nasmats.h"
#include "output/nastran/nasmpc.h"
#include "output/nastran/nasprop1d.h"
#include "output/nastran/nasrigid.h"
#include "output/nastran/nasselect.h"
#include "output/nastran/nassets.h"
#include "output/nastran/nastherm.h"
#include "output/nastran/nasshells.h"
#include "output/nastran/nasspc.h"
#include "output/nastran/nastables.h"
#include "output/nastran/nassolids.h"
#include "output/symmtab.h"
#include "partphase/sets/nsetcmd.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The widest number an 8-column integer field holds.
constexpr hxint widest8 = 99999999;

// The banner's version text, handed over by verstrings.
std::string bannerversion;
void keepversion(const char* version, hxint vlen, const char*, hxint, const char*, hxint) {
  const std::string_view v = trimmed(version, static_cast<std::size_t>(std::max<hxint>(vlen, 0)));
  bannerversion = std::string(v.substr(std::min(v.find_first_not_of(' '), v.size())));
}

// Line 1: a comment with the program's version and the local date.
std::string bannerline() {
  bannerversion.clear();
  verstrings(keepversion);
  hxint y = 0, mo = 0, da = 0, h = 0, mi = 0, s = 0;
  std::string date = "unknown date";
  if (datetime(y, mo, da, h, mi, s) != 0) date = fmtiz(y, 4) + "-" + fmtiz(mo, 2) + "-" + fmtiz(da, 2);
  return "$ NASTRAN bulk data deck written by Hexmaker " + bannerversion + " on " + date;
}

// The slot list: the first node index of every output node, in the order of
// the node indices.
void fillslots(const Mergedmesh& mesh, Nasdeck& d) {
  const Mergednodes& nodes = mesh.nodes;
  // As the merge numbers the nodes, found on the work threads: the view's
  // firsts, where they are the first node of each number, are the list as
  // they stand.
  if (firstsrise(nodes)) {
    d.slots = nodes.firsts;
  } else if (risingfirsts(nodes, nodes.nmerged, d.slottable)) {
    d.slots = d.slottable;
  } else {
    // Room for every merged number at once: the list grows by one a node.
    d.slottable.reserve(static_cast<std::size_t>(std::max<hxint>(nodes.nmerged, 0)));
    // Should a merged number be skipped, its place stays 0 and gets no
    // card, and every other node keeps its own.
    for (hxint k = 1; k <= nodes.n; ++k) {
      const hxint m = nodes.mergedin(k);
      if (m > static_cast<hxint>(d.slottable.size())) d.slottable.resize(static_cast<std::size_t>(m), 0);
      if (m >= 1 && d.slottable[static_cast<std::size_t>(m - 1)] == 0) d.slottable[static_cast<std::size_t>(m - 1)] = k;
    }
    d.slots = d.slottable;
  }
  d.nout = static_cast<hxint>(d.slots.size());
}

// The elements of the deck: the bricks and the 4-node shells.
hxint solidcount(const Mergedmesh& mesh) {
  return mesh.counts.nbrick8 + mesh.counts.nbrick20 + mesh.counts.nshell4 + mesh.counts.nshell8;
}


// The highest set number of the case control and the bulk data: the
// constraint and force sets and the initial conditions and temperatures of
// the nodal conditions, the pressure sets of the faces.
hxint topset(const Mergedmesh& mesh) {
  hxint top = 0;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    switch (rec[Ncw::kind]) {
      case 0: case 1: case 27: case 56: case 57: case 58: case 73: top = std::max(top, rec[1]); break;
      default: break;
    }
  }
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] == -1) top = std::max(top, rec[Fc4w::kind]);
  }
  return top;
}

// One line of the case control: text and a number in w columns, field (its
// name) of card.
void caseline(const char* text, hxint n, int w, const char* field, const char* card) {
  char buf[64];
  const std::size_t len = std::strlen(text);
  std::memcpy(buf, text, len);
  char* p = nasint(buf + len, n, w, field, card);
  deckput(std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

}  // namespace

Elemnums::Elemnums(const Mergedmesh& mesh) {
  const Mergedcounts& c = mesh.counts;
  // With bricks to count, every entry of the 8-node table is written by the
  // batch of its record below (their pages first touched on the work
  // threads); else it holds zeros.
  const auto brick8size = static_cast<std::size_t>(std::max<hxint>(c.brick8recs, 0)) + 1;
  brick8 = c.nbrick8 > 0 ? Spreadarray<hxint>(brick8size) : Spreadarray<hxint>(brick8size, hxint{0}, workthreads());
  brick8[0] = 0;
  brick20.assign(static_cast<std::size_t>(std::max<hxint>(c.brick20recs, 0)) + 1, 0);
  hxint n = 0;
  // The beams come first, by the numbers their card writer uses.
  const int file = nasbeamfile(mesh);
  const hxint records = file == 2 ? c.nbeam2 : file == 3 ? c.nbeam3 : 0;
  std::vector<hxint>& firsts = file == 3 ? beam3 : beam2;
  firsts.assign(static_cast<std::size_t>(records) + 1, 0);
  if (file == 3) beam3half.assign(static_cast<std::size_t>(records) + 1, 0);
  for (hxint r = 1; r <= records; ++r) {
    const hxint uses = nasbeamuses(mesh, file, r);
    if (uses > 0 && nasbeamwritten(mesh, file, r)) {
      firsts[static_cast<std::size_t>(r)] = idoffsets.bricks + n + 1;
      if (uses == 2) beam3half[static_cast<std::size_t>(r)] = idoffsets.bricks + n + 2;
    }
    n += uses;
  }
  beams = n;
  // The records are read once, in batches on the work threads: each batch
  // numbers its bricks from 1 and counts them; then each batch's numbers
  // are moved on by the count before it, in the table alone.
  if (c.nbrick8 > 0) {
    constexpr hxint batch = 4096;
    const hxint total = c.brick8recs, chunks = (total + batch - 1) / batch;
    const hxint threads = workthreads();
    const hxint share = std::max<hxint>((chunks + threads - 1) / threads, 1);
    std::vector<hxint> before(static_cast<std::size_t>(chunks) + 1, 0);
    spanchunks(chunks, share, threads, [&](hxint from, hxint to) {
      std::vector<Brick8> recs;
      for (hxint q = from; q < to; ++q) {
        const hxint r0 = q * batch + 1;
        recs.resize(static_cast<std::size_t>(std::min(batch, total - r0 + 1)));
        mesh.bricks8(r0, static_cast<hxint>(recs.size()), recs.data());
        hxint k = 0;
        for (std::size_t j = 0; j < recs.size(); ++j)
          brick8[static_cast<std::size_t>(r0) + j] = recs[j].mat > 0 && recs[j].nodes[0] != 0 ? ++k : 0;
        before[static_cast<std::size_t>(q) + 1] = k;
      }
    });
    before[0] = n;
    for (std::size_t q = 1; q < before.size(); ++q) before[q] += before[q - 1];
    spanchunks(chunks, share, threads, [&](hxint from, hxint to) {
      for (hxint q = from; q < to; ++q) {
        const hxint by = idoffsets.bricks + before[static_cast<std::size_t>(q)];
        const auto r0 = static_cast<std::size_t>(q * batch + 1);
        const auto r1 = static_cast<std::size_t>(std::min(total, (q + 1) * batch));
        for (std::size_t r = r0; r <= r1; ++r)
          if (brick8[r] != 0) brick8[r] += by;
      }
    });
    n = before.back();
  }
  if (c.nbrick20 > 0)
    for (hxint r = 1; r <= c.brick20recs; ++r) {
      hxint rec[29] = {};
      mesh.brick20(r, rec);
      if (rec[Br20w::mat] > 0) brick20[static_cast<std::size_t>(r)] = idoffsets.bricks + ++n;
    }
  shellbase = n;
  nshells = c.nshell4;
  nshells8 = c.nshell8;
}

hxint Elemnums::brick(hxint r, bool twenty) const {
  const std::size_t n = twenty ? brick20.size() : brick8.size();
  if (r < 1 || r >= static_cast<hxint>(n)) return 0;
  return twenty ? brick20[static_cast<std::size_t>(r)] : brick8[static_cast<std::size_t>(r)];
}

hxint Elemnums::beam(hxint r, bool three, bool half) const {
  if (half && !three) return 0;
  const std::vector<hxint>& v = three ? (half ? beam3half : beam3) : beam2;
  return r >= 1 && r < static_cast<hxint>(v.size()) ? v[static_cast<std::size_t>(r)] : 0;
}

bool Elemnums::shellleft(hxint s) const {
  return !shellsleft.empty() && std::binary_search(shellsleft.begin(), shellsleft.end(), s);
}

hxint Elemnums::shell(hxint s, bool eight) const {
  const hxint count = eight ? nshells8 : nshells;
  if (!eight && shellleft(s)) return 0;
  return s >= 1 && s <= count ? idoffsets.bricks + shellbase + (eight ? nshells : 0) + s : 0;
}

void Slotxyz::at(hxint m, double p[3]) const {
  const Mergednodes& nodes = deckmesh().nodes;
  const hxint i = m >= 1 && m <= deck.nout ? deck.slots[static_cast<std::size_t>(m - 1)] : 0;
  for (int a = 0; a < 3; ++a) p[a] = i > 0 ? nodes.coord(i, a) : 0.0;
}

char* nasintany(char* p, hxint v, int w) {
  if (!intfits(v, w)) deckintrefuse(v, w, "a field", "the NASTRAN cards");
  return nasdigits(p, v, w);
}

char* nasdigits(char* p, hxint v, int w) {
  // A field of asterisks keeps the fields after it in their columns (and
  // within the caller's buffer); the deck is refused.
  if (!intfits(v, w)) return putiw(p, v, w);
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, v);
  const int n = static_cast<int>(r.ptr - digits);
  for (int k = n; k < w; ++k) *p++ = ' ';
  std::memcpy(p, digits, static_cast<std::size_t>(n));
  return p + n;
}

std::string nasplaintext(std::string_view text) {
  std::string t(text);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return t;
}

hxint naspid(const Mergedmesh&, hxint m) { return m; }

hxint nasproptop(const Mergedmesh& mesh, bool (*own)(const Mergedmats& mats, hxint s)) {
  hxint top = mesh.mats.count;
  for (hxint m = 1; m <= mesh.mats.count; ++m)
    if (own(mesh.mats, m)) top = std::max(top, mesh.mats.header(m, Matint::nastid));
  return top;
}

bool nasfits(hxint v, const char* field, const char* name) {
  if (intfits(v, 8)) return true;
  const std::string_view card = trimmed(name, 8);
  return deckint(v, 8, "the " + std::string(field) + " field", "the " + std::string(card) + " cards");
}

hxint nasslot(const Mergedmesh& mesh, hxint id, bool property) {
  for (hxint s = 1; s <= mesh.mats.count; ++s) {
    if (mesh.mats.owner(s) != Outcode::nastran || mesh.mats.header(s, Matint::nastid) != id) continue;
    const hxint type = mesh.mats.header(s, Matint::model);
    if (property ? type > 1000 : type >= 1 && type <= 10) return s;
  }
  return 0;
}

hxint nasps(hxint code) {
  hxint ps = 0, scale = 1;
  for (int j = 1; j <= 6; ++j) {
    if (((code >> (3 * (j - 1))) & 7) == 0) continue;
    ps += j * scale;
    scale *= 10;
  }
  return ps;
}

void nasgrid(const Mergedmesh& mesh, const Nasdeck& d) {
  const Mergednodes& nodes = mesh.nodes;
  const hxint offset = idoffsets.nodes;
  // The cards are made in chunks of output nodes on several threads and
  // written in node order: a chunk's text depends on its nodes alone. The
  // coordinate fields met lately on each axis are kept (the nodes of a
  // block row share two coordinates, and its rows take the values of the
  // row before on the third), so that a field is made once for many cards.
  struct Coordfield {
    char text[16];
  };
  struct Gridchunk {
    Textbuf text;
    std::unique_ptr<Axismemo<Coordfield, 1024>> fields = std::make_unique<Axismemo<Coordfield, 1024>>();
  };
  constexpr hxint chunknodes = 8192;
  constexpr std::size_t cardbytes = 81 + 57;  // the two lines of a card and their ends
  const hxint chunks = (d.nout + chunknodes - 1) / chunknodes;
  const bool local = !d.cd.empty();
  // A grid point on an oblique symmetry plane or line takes that
  // direction's system (after the systems of "lsys", as nastcord numbers
  // them) and the constraint the plane leaves it; the symmetry service
  // keeps its answer for one point at a time, so such a deck is made on
  // one thread.
  const bool planes = symmplane(1) != 0;
  Warnlimit lost;
  orderedchunks<Gridchunk>(
      chunks, planes ? 1 : slotthreads(chunks, workthreads()),
      [&](hxint q, Gridchunk& s) {
        const hxint from = q * chunknodes + 1, to = std::min(d.nout, from + chunknodes - 1);
        s.text.clear();
        char* const start = s.text.room(static_cast<std::size_t>(to - from + 1) * cardbytes);
        char* line = start;
        // A coordinate within the zero tolerance is written 0, as every
        // deck writes it.
        auto field = [&](char* at, int a, double v) {
          v = tolcoord(v, coordtol.zerotol);
          const Coordfield& f = s.fields->at(a, v, [&d](double x, Coordfield& c) {
            if (d.longgrid) realfmt16full(c.text, x);
            else realfmt16(c.text, x);
          });
          std::memcpy(at, f.text, 16);
        };
        for (hxint c = from; c <= to; ++c) {
          const hxint k = d.slots[static_cast<std::size_t>(c - 1)];
          if (k == 0) continue;
          std::memcpy(line, "GRID*   ", 8);
          nasint(line + 8, offset + c, 16);
          std::memset(line + 24, ' ', 16);
          field(line + 40, 0, nodes.x(k));
          field(line + 56, 1, nodes.y(k));
          std::memset(line + 72, ' ', 8);
          line[80] = '\n';
          line += 81;
          std::memcpy(line, "*       ", 8);
          field(line + 8, 2, nodes.z(k));
          hxint cd = local ? d.cd[static_cast<std::size_t>(c)] : 0;
          hxint code = local ? d.codes[static_cast<std::size_t>(c)] : nodes.code(c);
          bool oblique = false;
          if (planes) {
            hxint f[6], list[symmlistmax], n = 0;
            octunpack6(f, code);
            const double x = nodes.x(k), y = nodes.y(k), z = nodes.z(k);
            symmonplanes(x, y, z, list, n);
            const hxint kind = n > 0 ? symmcombine(x, y, z, list, n, f) : 0;
            const hxint sk = symmtables.curkind;
            oblique = n > 0 && kind != 0 && (sk == 3 || sk == 4 || sk == 6);
            if (oblique) {
              symmlostwarn(f, offset + c, lost);
              const double* dir = symmtables.curdir;
              cd = mesh.nsystems + symmdirfind(dir[0], dir[1], dir[2]);
            } else {
              octpack6(f, code);
            }
          }
          if (cd != 0) nasint(line + 24, cd, 16);
          else std::memset(line + 24, ' ', 16);  // CD: the global system
          const hxint ps = oblique ? (symmtables.curkind == 6 ? 65421 : 543) : nasps(code);
          if (ps != 0) nasint(line + 40, ps, 16);
          else std::memset(line + 40, ' ', 16);
          line[56] = '\n';
          line += 57;
        }
        s.text.done(line);
      },
      [&](hxint, Gridchunk& s) {
        if (deckstate.failed == 0) decktextput(s.text.text());
      });
  lost.close(" warning - there were " + msgi(lost.count(), 6) + " warnings when writing grid points");
}

namespace {

// How far realfmt16's text of a coordinate lies from it.
double nasshorterror(double x) { return std::fabs(fieldreadback<realfmt16, 16>(x) - x); }

// A NASTRAN real holds a power of ten up to 38, as its readers take it
// (hx's own among them): the first grid coordinate whose field would
// carry a larger one, as text for the refusal, or empty when all fit.
std::string nasgridbeyond(const Mergedmesh& mesh, const Nasdeck& d) {
  const Mergednodes& nodes = mesh.nodes;
  for (hxint c = 1; c <= d.nout; ++c) {
    const hxint k = d.slots[static_cast<std::size_t>(c - 1)];
    if (k == 0) continue;
    const double xyz[3] = {nodes.x(k), nodes.y(k), nodes.z(k)};
    for (int a = 0; a < 3; ++a) {
      if (const std::string f = pastreadable<realfmt16, 16>(tolcoord(xyz[a], coordtol.zerotol)); !f.empty())
        return coordnamed(a, f, "node " + std::to_string(idoffsets.nodes + c));
    }
  }
  return {};
}

}  // namespace

void nasdeck(const Mergedmesh& mesh, Deck& deck) {
  deckshellsjudged();  // its shells of no area are said by its own warnings
  const Deckscope scope(deck, mesh);
  mesh.check();
  Nasdeck d;
  fillslots(mesh, d);
  d.nums = Elemnums(mesh);
  // Every number must fit its field before the first line: a deck with a
  // number cut or starred would be read as another model.
  const hxint topnode = idoffsets.nodes + d.nout, topelem = idoffsets.bricks + d.nums.beams + solidcount(mesh);
  if (!deckint(topnode, 8, "the ID field", "the GRID cards") || !deckint(topelem, 8, "the EID field", "the element cards"))
    return;
  // The property numbers count on from the materials' identifiers, the
  // beams' cards and then the springs' definitions.
  const Nas1dlists lists = nas1dlists(mesh, nasproptop(mesh, [](const Mergedmats& mats, hxint s) { return mats.owner(s) == Outcode::nastran; }));
  const hxint topprop = lists.top() + listrecords(mesh.springdefs, Mergedmesh::springdefwords);
  // The CD field of a grid point under a local boundary condition has 16
  // columns in the large-field GRID* card.
  if (!deckint(topprop, 8, "the PID field", "the property cards") ||
      !deckint(topset(mesh), 8, "the SID field", "the load and constraint cards") ||
      !deckint(nastlocalbctop(mesh), 16, "the CD field", "the GRID* cards"))
    return;
  if (const std::string beyond = nasgridbeyond(mesh, d); !beyond.empty()) {
    putmsgtext(" error - " + beyond + " does not fit a NASTRAN real (a power of ten beyond 38): no deck is written");
    setdeckfailed(1);
    return;
  }
  // A grid coordinate's GRID* field keeps figures that vary with the
  // value, at least seven; where those would move a node by more than a
  // thousandth of an edge at it, or "ndigits" asks for more, every figure
  // its 16 columns hold (at least nine, in the exponent form of a negative
  // number of three-digit exponent).
  std::vector<hxint> order(static_cast<std::size_t>(d.nout) + 1, 0);
  for (hxint c = 1; c <= d.nout; ++c) order[static_cast<std::size_t>(c)] = d.slots[static_cast<std::size_t>(c - 1)];
  const bool rough = longnodetexts(mesh, order, coordtol.zerotol, nasshorterror);
  d.longgrid = rough || (gensettings().digitsflag != 0 && gensettings().ndigits > 7);
  static constexpr const char* gridsaid =
      "the 16 columns of the GRID cards change by more than a tenth: the model lies too far from the origin for its size";
  if (d.longgrid) deckfigures(9, fieldreadback<realfmt16full, 16>, gridsaid);
  else deckfigures(7, fieldreadback<realfmt16, 16>, gridsaid);
  putmsgtext("creating NASTRAN input deck");
  if (rough)
    putmsgtext(" warning - node coordinates are written with up to 15 significant digits: seven would move"
               " a node by more than 1e-3 of an element edge");
  deckput(bannerline());
  caseline("SOL ", nastcards.sol, 5, "the solution number", "the SOL line");
  deckput("CEND");
  deckput("TITLE=" + nasplaintext(std::string_view(titles.output, 80)));
  decktext();
  const hxint sidbase = mesh.curves.count;
  const Nasselect selected = nasselect(d, sidbase, {.spcd = false, .facesets = true, .tempsets = nastempsets(d), .deformsets = nastdeformsets(d)});
  nasselectcase(selected);
  nastsets(d);
  deckput("BEGIN BULK");
  d.systems = mesh.nsystems;
  if (mesh.nsystems > 0 || symmplane(1) != 0) nastcord(d);
  nastmatcards(d);
  nastprop1d(d, lists);
  nastelem1d(d, lists);
  nassolids(d);
  if (d.nopsolid > 0)
    putmsgtext(" warning - " + std::to_string(d.nopsolid) + " solid elements name a material that has no NASTRAN PSOLID card" +
               runsnamed(d.nopsolidmats, "material", "materials"));
  nasshells(d);
  nastmass(d);
  nastsprings(d);
  nastrigid(d);
  naspload4set(d);
  std::vector<hxint> sids;
  hxint setcount = 0;
  Mpcwrites mpcs;
  nastmpce(d, sids, mpcs);
  nastmpc(d, sids, setcount, mpcs);
  hxint spcbase = sidbase;
  nastspc1(d, spcbase);
  nasselectcards(selected);
  nastic(d);
  nasforce(d);
  nastdeform(d);
  nasmoment(d);
  nastlocalbc(d);
  nastnodecord(d);
  nasgrid(mesh, d);
  nastemp(d);
  naspload4(d);
  nastspc(d);
  nasttables();
  nastdyncards(mesh);
  // Its loads are static: a load curve's shape is no card of it.
  curveshapesleft(mesh, Outcode::nastran, 1.0, [](hxint) { return true; });
  deckput("ENDDATA");
  mesh.check();
}

}  // namespace hx
