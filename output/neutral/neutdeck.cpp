// The PATRAN neutral file: see neutdeck.h.
#include "output/deckcheck.h"
#include "output/neutral/neutdeck.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/foreignmats.h"
#include "output/deckints.h"
#include "output/degen.h"
#include "output/neutral/neutloads.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "input/warnlimit.h"

namespace hx {

namespace {

// The widest number an I8 field holds.
// The 8-node bricks in chunks of this many records, the nodes in chunks of
// this many written nodes.
constexpr hxint chunkrecs = 4096;
constexpr hxint chunknodes = 4096;
// The most bytes a node packet and a solid's packet take.
constexpr std::size_t noderoom = 3 * 67;
constexpr std::size_t solidroom = 67 + 81 + 3 * 81;

// Whether a solid record is an element of the file: one of a material.
// Whatever code's command defined the material (its header words mean what
// that code's commands give them: an ABAQUS element type, an LS-DYNA
// hourglass type, a MARC number), the solid is a hexahedron, wedge, pyramid
// or tetrahedron of the file, its property the material's number.
bool solidmat(hxint m) { return m > 0; }

bool writes8(const Brick8& b) { return b.nodes[0] > 0 && solidmat(b.mat); }

// The 20-node brick records in the order of the parts' ranges, a record of
// no material passed over without using up a place of its range: fn(record
// number, record words) for each.
template <class Fn>
void eachbrick20(const Mergedmesh& mesh, Fn&& fn) {
  hxint r = 1;
  hxint rec[29];
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    for (hxint need = part.lastbrick20 - part.firstbrick20 + 1; need > 0 && r <= mesh.counts.brick20recs;) {
      mesh.brick20(r++, rec);
      if (rec[Br20w::mat] <= 0) continue;
      --need;
      fn(r - 1, rec);
    }
  }
}

bool shell4(const hxint* f) { return f[Fc4w::mat] > 0 && f[Fc4w::kind] != -1; }
bool shell8(const hxint* f) { return f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0; }

// The elements the file writes: its summary counts them.
struct Elemcounts {
  std::vector<hxint> before;  // the written 8-node bricks of the chunks before each chunk
  hxint bricks8 = 0, others = 0;
};
Elemcounts countelems(const Mergedmesh& mesh) {
  Elemcounts c;
  const Mergedcounts& n = mesh.counts;
  const hxint chunks = n.nbrick8 > 0 ? (n.brick8recs + chunkrecs - 1) / chunkrecs : 0;
  c.before.assign(static_cast<std::size_t>(chunks) + 1, 0);
  spanchunks(chunks, 1, workthreads(), [&](hxint from, hxint to) {
    std::vector<Brick8> recs(static_cast<std::size_t>(chunkrecs));
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = q * chunkrecs + 1, k = std::min(chunkrecs, n.brick8recs - r0 + 1);
      mesh.bricks8(r0, k, recs.data());
      hxint w = 0;
      for (hxint j = 0; j < k; ++j) w += writes8(recs[static_cast<std::size_t>(j)]) ? 1 : 0;
      c.before[static_cast<std::size_t>(q) + 1] = w;
    }
  });
  for (std::size_t q = 1; q < c.before.size(); ++q) c.before[q] += c.before[q - 1];
  c.bricks8 = c.before.back();
  if (n.nbrick20 > 0)
    eachbrick20(mesh, [&](hxint, const hxint* rec) { c.others += rec[0] > 0 && solidmat(rec[Br20w::mat]) ? 1 : 0; });
  hxint f[26];
  if (n.nshell4 > 0)
    for (hxint r = 1; r <= n.face4recs; ++r) {
      mesh.face4(r, f);
      c.others += shell4(f) ? 1 : 0;
    }
  if (n.nshell8 > 0)
    for (hxint r = 1; r <= n.face8recs; ++r) {
      mesh.face8(r, f);
      c.others += shell8(f) ? 1 : 0;
    }
  hxint b[30];
  for (hxint r = 1; r <= n.nbeam2; ++r) {
    mesh.beam2(r, b);
    c.others += b[Bm2w::nodes] > 0 && b[Bm2w::mat] > 0 ? 1 : 0;
  }
  return c;
}

// One element packet: the header, card 1 (the node count, the property
// as minus the material, three reals) and the node cards, ten IDs a card.
char* elempacket(char* p, hxint id, hxint shape, hxint mat, const hxint* nodes, hxint count, const double orient[3]) {
  p = neuheader(p, "02", id, shape, 1 + (count <= 10 ? 1 : 2));
  p = putcols(p, count, 8);
  p = putcols(p, 0, 8);
  p = deckputiw(p, -mat, 8, "the property field", "the element packets");
  p = putcols(p, 0, 8);
  for (int a = 0; a < 3; ++a) p = neureal(p, orient[a]);
  *p++ = '\n';
  for (hxint k = 0; k < count; ++k) {
    p = putcols(p, idoffsets.nodes + nodes[k], 8);
    if (k % 10 == 9 || k == count - 1) *p++ = '\n';
  }
  return p;
}

constexpr double origin[3] = {0.0, 0.0, 0.0};

// A solid whose shape is found by elemshape: its packet, and whether it
// stays degenerate (neither proper nor reduced to a proper shape).
char* shapedsolid(const Neutdeck& d, char* p, hxint id, hxint mat, const hxint* nd, hxint count, bool& degenerate) {
  hxint flipped = 0, shape = 0, out[20] = {}, n = 0, result = 0;
  elemshape(eshape::hexa, nd, count, d.xyz, flipped, shape, out, n, result);
  degenerate = result != 0 && result != 3;
  return elempacket(p, id, shape, mat, out, n, origin);
}

void degenwarn(Warnlimit& w, hxint id) {
  if (w.take()) w.say(" warning - solid element number " + msgi(id, 8) + " is degenerate");
}

// The solids: the 8-node bricks in chunks of records on the work threads,
// then the 20-node bricks.
void neusolids(Neutdeck& d, const Elemcounts& counts, hxint& e) {
  const Mergedmesh& mesh = d.mesh;
  Warnlimit warns;
  if (mesh.counts.nbrick8 > 0) {
    struct Chunk {
      std::vector<Brick8> recs;
      Textbuf text;
      std::vector<hxint> degenerate;
    };
    const hxint chunks = static_cast<hxint>(counts.before.size()) - 1;
    const hxint start = e;
    orderedchunks<Chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Chunk& c) {
          const hxint r0 = q * chunkrecs + 1, k = std::min(chunkrecs, mesh.counts.brick8recs - r0 + 1);
          c.recs.resize(static_cast<std::size_t>(k));
          mesh.bricks8(r0, k, c.recs.data());
          c.text.clear();
          c.degenerate.clear();
          char* p = c.text.room(static_cast<std::size_t>(k) * solidroom);
          hxint n = start + counts.before[static_cast<std::size_t>(q)];
          for (hxint j = 0; j < k; ++j) {
            const Brick8& b = c.recs[static_cast<std::size_t>(j)];
            if (!writes8(b)) continue;
            const hxint id = idoffsets.bricks + ++n;
            hxint nd[8];
            for (int v = 0; v < 8; ++v) nd[v] = mesh.nodes.merged(b.nodes[v]);
            if (eightdistinct(nd) && orientbrick8(mesh, r0 + j, b, d.xyz, nd)) {
              p = elempacket(p, id, eshape::hexa, b.mat, nd, 8, origin);
              continue;
            }
            bool degenerate = false;
            p = shapedsolid(d, p, id, b.mat, nd, 8, degenerate);
            if (degenerate) c.degenerate.push_back(id);
          }
          c.text.done(p);
        },
        [&](hxint, Chunk& c) {
          for (const hxint id : c.degenerate) degenwarn(warns, id);
          decktextput(c.text.text());
        });
    e = start + counts.bricks8;
  }
  if (mesh.counts.nbrick20 > 0) {
    Textbuf text;
    d.solid20.assign(static_cast<std::size_t>(mesh.counts.brick20recs) + 1, 0);
    eachbrick20(mesh, [&](hxint r, const hxint* rec) {
      if (rec[0] <= 0 || !solidmat(rec[Br20w::mat])) return;
      hxint nd[20];
      for (int v = 0; v < 20; ++v) nd[v] = mesh.nodes.merged(rec[v]);
      const hxint id = idoffsets.bricks + ++e;
      d.solid20[static_cast<std::size_t>(r)] = id;
      bool degenerate = false;
      char* p = shapedsolid(d, text.room(solidroom), id, rec[Br20w::mat], nd, 20, degenerate);
      text.done(p);
      if (degenerate) degenwarn(warns, id);
      if (text.len > Deck::directbytes) {
        decktextput(text.text());
        text.clear();
      }
    });
    decktextput(text.text());
  }
  warns.close(" warning - there were " + msgi(warns.count(), 8) + " degenerate solid elements");
}

// A shell of count nodes (4 or 8), its nodes as written numbers.
char* shellpacket(const Neutdeck& d, char* p, hxint e, hxint mat, const hxint* nd, hxint count, Warnlimit& warns) {
  hxint flipped = 0, shape = 0, out[20] = {}, n = 0, result = 0;
  elemshape(eshape::quad, nd, count, d.xyz, flipped, shape, out, n, result);
  const hxint id = idoffsets.bricks + e;
  if (result == 2 || result == 5) warns.warn(" warning - shell element number " + msgi(id, 8) + " is degenerate");
  return elempacket(p, id, shape, mat, out, n, origin);
}

void neushells(Neutdeck& d, hxint& e) {
  const Mergedmesh& mesh = d.mesh;
  Textbuf text;
  auto flushsome = [&] {
    if (text.len <= Deck::directbytes) return;
    decktextput(text.text());
    text.clear();
  };
  Warnlimit warns;
  hxint f[26];
  // A shell's ID by its number among the shells of its kind.
  auto keep = [&](std::vector<hxint>& ids, hxint& s) {
    if (++s < static_cast<hxint>(ids.size())) ids[static_cast<std::size_t>(s)] = idoffsets.bricks + e;
  };
  if (mesh.counts.nshell4 > 0) {
    d.shell4.assign(static_cast<std::size_t>(mesh.counts.nshell4) + 1, 0);
    hxint s = 0;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      if (!shell4(f)) continue;
      hxint nd[4];
      for (int v = 0; v < 4; ++v) nd[v] = mesh.nodes.merged(f[Fc4w::nodes + v]);
      text.done(shellpacket(d, text.room(solidroom), ++e, f[Fc4w::mat], nd, 4, warns));
      keep(d.shell4, s);
      flushsome();
    }
  }
  if (mesh.counts.nshell8 > 0) {
    d.shell8.assign(static_cast<std::size_t>(mesh.counts.nshell8) + 1, 0);
    hxint s = 0;
    for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
      mesh.face8(r, f);
      if (!shell8(f)) continue;
      hxint nd[8];
      for (int v = 0; v < 8; ++v) nd[v] = mesh.nodes.merged(f[Fc8w::nodes + v]);
      text.done(shellpacket(d, text.room(solidroom), ++e, f[Fc8w::mat], nd, 8, warns));
      keep(d.shell8, s);
      flushsome();
    }
  }
  decktextput(text.text());
  warns.close(" warning - there were " + msgi(warns.count(), 8) + " degenerate shell elements");
}

void neubeams(const Neutdeck& d, hxint& e) {
  const Mergedmesh& mesh = d.mesh;
  Textbuf text;
  hxint b[30];
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    mesh.beam2(r, b);
    if (b[Bm2w::nodes] <= 0 || b[Bm2w::mat] <= 0) continue;
    const hxint id = idoffsets.bricks + ++e;
    // The bar orientation vector of the packet (the format's, which with
    // the bar's axis spans its local x-y plane): from the beam's first end
    // to its orientation node, or to its orientation point ("v", a read
    // deck's vector); none (0, 0, 0) without either.
    double at[3] = {0.0, 0.0, 0.0};
    const hxint first = b[Bm2w::nodes];
    if (const hxint o = b[Bm2w::orient]; o != 0) {
      for (int a = 0; a < 3; ++a) at[a] = mesh.nodes.coord(o, a) - mesh.nodes.coord(first, a);
    } else if (std::bit_cast<double>(b[Bm2w::point]) > unsetreal && std::bit_cast<double>(b[Bm2w::point + 1]) > unsetreal &&
               std::bit_cast<double>(b[Bm2w::point + 2]) > unsetreal) {
      for (int a = 0; a < 3; ++a) at[a] = std::bit_cast<double>(b[Bm2w::point + a]) - mesh.nodes.coord(first, a);
    }
    char* p = text.room(6 * 81);
    p = neuheader(p, "02", id, 2, 4, 6);
    p = putcols(p, 2, 8);
    p = putcols(p, 0, 8);
    p = deckputiw(p, -b[Bm2w::mat], 8, "the property field", "the element packets");
    p = putcols(p, 0, 8);
    for (int a = 0; a < 3; ++a) p = neureal(p, at[a]);
    *p++ = '\n';
    for (int end = 0; end < 2; ++end) p = putcols(p, idoffsets.nodes + mesh.nodes.merged(b[Bm2w::nodes + end]), 8);
    for (int end = 0; end < 2; ++end) {
      hxint digits[6];
      octunpack6(digits, b[8 + end]);
      *p++ = ' ';
      *p++ = ' ';
      for (const hxint g : digits) *p++ = static_cast<char>('0' + g % 10);
    }
    *p++ = '\n';
    // The end offsets: an unset one (a beam given none) as the format's
    // blank field.
    for (int k = 0; k < 6; ++k) {
      const double v = std::bit_cast<double>(b[Bm2w::offset + k]);
      if (v <= unsetreal) p = std::fill_n(p, 16, ' ');
      else p = neureal(p, v);
      if (k == 4 || k == 5) *p++ = '\n';
    }
    text.done(p);
    if (text.len > Deck::directbytes) {
      decktextput(text.text());
      text.clear();
    }
  }
  decktextput(text.text());
}

// The summary's data card: the date and time of the run and the program.
std::string summarycard() {
  hxint y = 0, mo = 0, da = 0, h = 0, mi = 0, s = 0;
  if (datetime(y, mo, da, h, mi, s) == 0) return "            00:00:00 Hexmaker";
  static constexpr const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string mon = mo >= 1 && mo <= 12 ? months[mo - 1] : "   ";
  return mon + " " + fmti(da, 2) + " " + fmtiz(y, 4) + " " + fmtiz(h, 2) + ":" + fmtiz(mi, 2) + ":" + fmtiz(s, 2) +
         " Hexmaker";
}

// The node packets: every written node with its coordinates (within the
// zero tolerance 0) and its six constraint digits, in chunks on the work
// threads.
void neunodes(const Neutdeck& d) {
  const Mergednodes& nodes = d.mesh.nodes;
  const double tol = coordtol.zerotol;
  const hxint nn = static_cast<hxint>(d.slots.size());
  struct Chunk {
    Textbuf text;
  };
  const hxint chunks = (nn + chunknodes - 1) / chunknodes;
  orderedchunks<Chunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Chunk& c) {
        const hxint from = q * chunknodes + 1, to = std::min(nn, from + chunknodes - 1);
        c.text.clear();
        char* p = c.text.room(static_cast<std::size_t>(to - from + 1) * noderoom);
        for (hxint m = from; m <= to; ++m) {
          const hxint s = d.slots[static_cast<std::size_t>(m - 1)];
          p = neuheader(p, "01", idoffsets.nodes + m, 0, 2);
          for (int a = 0; a < 3; ++a) p = neureal(p, tolcoord(nodes.coord(s, a), tol));
          std::memcpy(p, "\n1G       6       0       0  ", 29);
          p += 29;
          hxint digits[6];
          octunpack6(digits, nodes.code(m));
          for (const hxint g : digits) *p++ = static_cast<char>('0' + g % 10);
          *p++ = '\n';
        }
        c.text.done(p);
      },
      [&](hxint, Chunk& c) { decktextput(c.text.text()); });
}

}  // namespace

Neutdeck::Neutdeck(const Mergedmesh& m) : mesh(m), slots(outslots(m.nodes, slottable)), xyz(m.nodes, slots) {}

// A header field wider than its columns: the deck is refused.
[[gnu::cold]] static void neuover(const char* type, int field, hxint v) {
  static constexpr const char* names[] = {"the ID field", "the IV field", "the KC field", "the N1 field",
                                          "the N2 field", "the N3 field", "the N4 field", "the N5 field"};
  deckintrefuse(v, 8, names[field], "the packet " + std::string(type, 2) + " headers");
}

char* neuheader(char* p, const char* type, hxint id, hxint iv, hxint kc, hxint n1, hxint n2, hxint n3) {
  *p++ = type[0];
  *p++ = type[1];
  int field = 0;
  for (const hxint v : {id, iv, kc, n1, n2, n3, hxint{0}, hxint{0}}) {
    if (!intfits(v, 8)) [[unlikely]]
      neuover(type, field, v);
    p = putcols(p, v, 8);
    ++field;
  }
  *p++ = '\n';
  return p;
}

char* neureal(char* p, double v) { return putpe(p, v, 16, 9); }

void neutralwrite(const Mergedmesh& given, Deck& deck) {
  deckshellsjudged();  // its shells of no area are said by its own warnings
  // The materials of "patmats" only: another code's material (whose header
  // words mean what that code's commands give them) is written as no
  // material packet (the file's elements name their materials by property
  // ids), and named below.
  static constexpr Outcode owncode[] = {Outcode::neutral};
  const Ownmaterials own(given, owncode, Outcode::none);
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  Neutdeck d(mesh);
  const Elemcounts counts = countelems(mesh);
  const hxint nn = static_cast<hxint>(d.slots.size());
  const hxint elements = counts.bricks8 + counts.others;
  // The pressure packets name a brick by its record, a shell after every
  // 8-node brick.
  const hxint topelem =
      idoffsets.bricks + std::max(elements, std::max(mesh.counts.brick8recs, mesh.counts.nbrick8 + mesh.counts.nshell4));
  if (!deckint(idoffsets.nodes + nn, 8, "the ID field", "the packet 01 headers") ||
      !deckint(topelem, 8, "the ID field", "the packet 02 headers"))
    return;
  putmsgtext(" creating NEUTRAL FILE input deck");
  // Its material packets are those of "patmats" (of a material type): the
  // materials of other codes' commands and of the readers are named as left
  // out.
  (void)materialsleft(given.mats, "NEUTRAL", [&](hxint m) { return neumatpacket(mesh, m); }, "");
  deckfigures(10, nullptr, "the 10 significant figures of the node data cards change by more than a tenth: the model lies too far from the origin for its size");
  char buf[256];
  deckput(std::string_view(buf, static_cast<std::size_t>(neuheader(buf, "25", 0, 0, 1) - buf - 1)));
  deckput(std::string_view(titles.output, 80));
  deckput(std::string_view(
      buf, static_cast<std::size_t>(neuheader(buf, "26", 0, 0, 1, nn, elements, mesh.mats.count) - buf - 1)));
  deckput(summarycard());
  neunodes(d);
  hxint e = 0;
  neusolids(d, counts, e);
  neushells(d, e);
  neubeams(d, e);
  neumats(mesh);
  neupress(d);
  neuforces(d);
  neudisps(d);
  neutemps(d);
  neuetemps(d);
  neumpc(d);
  // The file's loads are values: a load curve's shape is no packet of it.
  curveshapesleft(mesh, Outcode::neutral, 1.0, [](hxint) { return true; });
  deckput("99       0       0       1");
}

}  // namespace hx
