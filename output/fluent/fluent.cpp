// The FLUENT mesh file: see fluent.h.
#include "output/deckcheck.h"
#include "output/fluent/fluent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/ossvc.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/flowsvc.h"
#include "output/fluent/fluzones.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// v in lower-case hexadecimal digits of its low 32 bits, no leading zeros.
char* puthex(char* p, std::uint32_t v) {
  static constexpr char digit[] = "0123456789abcdef";
  char buf[8];
  int n = 0;
  do {
    buf[n++] = digit[v & 15u];
    v >>= 4;
  } while (v != 0);
  while (n > 0) *p++ = buf[--n];
  return p;
}

std::string hex(hxint v) {
  char buf[8];
  return std::string(buf, puthex(buf, static_cast<std::uint32_t>(v)));
}

// The date line's parts: "Mmm dd", "yyyy" and "hh:mm:ss" of the local
// time, as the 24-character form Www Mmm dd hh:mm:ss yyyy has them.
std::string dateline() {
  hxint y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (datetime(y, mo, d, h, mi, s) == 0 || mo < 1 || mo > 12) return "(0 \"Generated on\")";
  return "(0 \"Generated on " + std::string(months[mo - 1]) + " " + fmti(d, 2) + " " + fmtiz(y, 4) + " at " +
         fmtiz(h, 2) + ":" + fmtiz(mi, 2) + ":" + fmtiz(s, 2) + "\")";
}

// The cell type of material m: 1 fluid (types 0 and 1), 17 solid (type
// 2); any other type, or a material not defined, is taken as fluid with a
// warning.
hxint celltype(const Mergedmesh& mesh, hxint m, Warnlimit& warns) {
  const hxint t = mesh.mats.has(m) ? mesh.mats.header(m, Matint::fluentcell) : -1;
  if (t == 2) return 17;
  if ((t < 0 || t > 2) && warns.take(m, "materials"))
    warns.say(" warning - material " + std::to_string(m) +
               (t < 0 ? " is not defined" : " has the cell type " + std::to_string(t)) + ": its cells are fluid");
  return 1;
}

// The "zname" text of material m, trailing blanks removed; empty for none.
std::string zname(const Mergedmesh& mesh, hxint m) {
  if (!mesh.mats.has(m)) return {};
  const std::size_t at = static_cast<std::size_t>(matparamwords * (m - 1));
  hxint words[10];
  for (int k = 0; k < 10; ++k) words[k] = mesh.mats.params[at + static_cast<std::size_t>(k)];
  if (words[0] == 0) return {};
  char text[80];
  hxint len = 80;
  unpacktext(words, 10, text, len);
  std::string s(text, static_cast<std::size_t>(std::max<hxint>(len, 0)));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A face zone's type in its header: the fan, vent and radiator kinds as
// their family.
hxint facetype(hxint b) {
  if (b == 51 || b == 52) return 5;
  if (b == 41 || b == 42) return 4;
  if (b == 141 || b == 142) return 14;
  return b;
}

// The cell shape codes: hexahedron, wedge, pyramid, tetrahedron; 1 for a
// brick of no such shape.
std::uint8_t shapecode(hxint count) {
  switch (count) {
    case 8: return 4;
    case 6: return 6;
    case 5: return 5;
    case 4: return 2;
    default: return 1;
  }
}

// The lines of items first to last (a zone's nodes or faces), made by
// line(i, p) (at most room bytes at p, returning the end) in chunks on the
// work threads and written in order.
template <class Line>
void zonelines(Deck& deck, hxint first, hxint last, std::size_t room, const Line& line) {
  constexpr hxint chunkitems = 4096;
  struct Chunk {
    Textbuf text;
  };
  const hxint n = last - first + 1, chunks = n > 0 ? (n + chunkitems - 1) / chunkitems : 0;
  orderedchunks<Chunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint c, Chunk& k) {
        const hxint from = first + c * chunkitems, to = std::min(last, from + chunkitems - 1);
        k.text.clear();
        char* p = k.text.room(static_cast<std::size_t>(to - from + 1) * room);
        for (hxint i = from; i <= to; ++i) p = line(i, p);
        k.text.done(p);
      },
      [&](hxint, Chunk& k) { deck.text(k.text.text()); });
}

// The ranges of the zones of one kind: from 1, one after another in table
// order, each its count long.
void ranges(Fluzones& z, Zonekind kind) {
  hxint next = 1;
  for (Fluzone& f : z.zones) {
    if (f.kind != kind) continue;
    f.first = next;
    next += f.count;
    f.last = next - 1;
  }
}

}  // namespace

void wrtfluent(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating FLUENT file");
  deckfigures(9, nullptr, "the 9 significant figures of the node section change by more than a tenth: the model lies too far from the origin for its size");
  Fluzones z;
  if (!fluzones(mesh, z)) {
    putmsgtext(" cannot complete FLUENT output");
    setdeckfailed(1);
    return;
  }
  const Mergednodes& nd = mesh.nodes;
  const hxint nodes = nd.nmerged;
  if (nodes > std::numeric_limits<std::int32_t>::max() || mesh.counts.brick8recs > std::numeric_limits<std::int32_t>::max()) {
    putmsgtext(" error - a FLUENT file holds at most 2147483647 nodes and cells");
    setdeckfailed(1);
    return;
  }
  const Firstxyz xyz(nd);

  // The node zones: every node in the default zone, then the members of
  // each node set in the first node zone of its name.
  std::vector<std::int32_t> nodezone(static_cast<std::size_t>(nodes), static_cast<std::int32_t>(z.defnodes));
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    if (name[0] == ' ') continue;
    const std::string nm(name, 8);
    std::size_t zone = z.zones.size();
    for (std::size_t k = 0; k < z.zones.size() && zone == z.zones.size(); ++k)
      if (z.zones[k].kind == Zonekind::node && z.zones[k].name == nm) zone = k;
    if (zone == z.zones.size()) continue;
    nsetrewind(n);
    for (;;) {
      hxint member = 0, status = 0;
      nsetnext(n, member, status);
      if (status != 0) break;
      const hxint m = nd.merged(member);
      if (m >= 1 && m <= nodes) nodezone[static_cast<std::size_t>(m - 1)] = static_cast<std::int32_t>(zone);
    }
  }
  // FLUENT node indices, zone after zone in table order.
  for (const std::int32_t k : nodezone) ++z.zones[static_cast<std::size_t>(k)].count;
  ranges(z, Zonekind::node);
  std::vector<std::int32_t> fidx(static_cast<std::size_t>(nodes));
  {
    std::vector<hxint> at(z.zones.size());
    for (std::size_t k = 0; k < z.zones.size(); ++k) at[k] = z.zones[k].first;
    for (hxint m = 1; m <= nodes; ++m)
      fidx[static_cast<std::size_t>(m - 1)] = static_cast<std::int32_t>(at[static_cast<std::size_t>(nodezone[static_cast<std::size_t>(m - 1)])]++);
  }

  // The cells: each brick of a positive material, its zone and shape.
  Warnlimit shapewarns;
  std::vector<std::int32_t> cellzone;
  std::vector<std::uint8_t> shape;
  cellzone.reserve(static_cast<std::size_t>(mesh.counts.nbrick8));
  shape.reserve(static_cast<std::size_t>(mesh.counts.nbrick8));
  mesh.forbricks8([&](hxint, const Brick8& b) {
    if (b.mat <= 0) return;
    hxint c[8];
    for (int q = 0; q < 8; ++q) c[q] = nd.merged(b.nodes[q]);
    hxint count = 8;
    if (!eightdistinct(c)) {
      hxint out[20], flipped = 0;
      count = brickdegen(xyz, c, 1, out, flipped);
    }
    const std::uint8_t code = shapecode(count);
    if (code == 1 && shapewarns.take())
      shapewarns.say(" warning - element " + msgi(static_cast<hxint>(shape.size()) + 1, 8) + " is degenerate");
    shape.push_back(code);
    cellzone.push_back(static_cast<std::int32_t>(z.byid.at(b.mat)));
  });
  // The file is a mesh of cells: one of none is no mesh its readers take.
  if (shape.empty()) {
    putmsgtext(" warning - no FLUENT file is written: the mesh has no 8-node brick of a material to make a cell of");
    setdeckfailed(1);
    return;
  }
  for (std::size_t k = 0; k < shape.size(); ++k) {
    Fluzone& f = z.zones[static_cast<std::size_t>(cellzone[k])];
    ++f.count;
    f.etype = f.etype < 0 || f.etype == shape[k] ? shape[k] : 0;
  }
  std::vector<std::int32_t> cellidx(shape.size());
  {
    hxint next = 1;
    std::vector<hxint> at(z.zones.size());
    for (std::size_t k = 0; k < z.zones.size(); ++k) {
      Fluzone& f = z.zones[k];
      if (f.kind != Zonekind::cell) continue;
      f.first = next;
      next += f.count;
      f.last = next - 1;
      at[k] = f.first;
    }
    for (std::size_t k = 0; k < shape.size(); ++k) cellidx[k] = static_cast<std::int32_t>(at[static_cast<std::size_t>(cellzone[k])]++);
  }

  // The faces of the cells, each once with the cells on its two sides.
  Flufaces faces(static_cast<std::size_t>(3 * shape.size() + shape.size() / 8 + 64));
  flubfaces(mesh, fidx, cellidx, faces);
  // The boundary faces take their zones; the other faces are interior
  // where they have cells on both sides, else walls.
  Warnlimit bcwarns;
  {
    hxint rec[17];
    Warnlimit& counter = bcwarns;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] != fc4fluent) continue;
      hxint c[4];
      for (int q = 0; q < 4; ++q) {
        const hxint m = nd.merged(rec[Fc4w::nodes + q]);
        c[q] = m >= 1 && m <= nodes ? fidx[static_cast<std::size_t>(m - 1)] : 0;
      }
      degenfacewarn(c, counter, "boundary condition on degenerate face with nodes");
      const std::int32_t in[4] = {static_cast<std::int32_t>(c[0]), static_cast<std::int32_t>(c[1]),
                                  static_cast<std::int32_t>(c[2]), static_cast<std::int32_t>(c[3])};
      std::int32_t canon[4];
      int flag = 0;
      if (!flucanon(in, canon, flag)) continue;  // no face to write: counted among the warnings
      Fluface& e = faces.faces[static_cast<std::size_t>(faces.enter(canon))];
      e.zone = static_cast<std::int32_t>(z.byid.at(rec[Fc4fluentw::zone]));
    }
  }
  for (Fluface& e : faces.faces)
    if (e.zone < 0) e.zone = static_cast<std::int32_t>(e.fwd != 0 && e.rev != 0 ? z.definter : z.defexter);
  faces.done();
  for (const Fluface& e : faces.faces) {
    Fluzone& f = z.zones[static_cast<std::size_t>(e.zone)];
    ++f.count;
    const hxint corners = e.c[2] == e.c[3] ? 3 : 4;
    f.etype = f.etype < 0 || f.etype == corners ? corners : 0;
  }
  ranges(z, Zonekind::face);

  // The file.
  deck.line("(1 \"Created by Hexmaker\")");
  deck.line(dateline());
  deck.line("(0 \"Three Dimensional\")");
  deck.line("(2 3)");
  deck.line("(10 (0 1 " + hex(nodes) + " 0 3))");
  {
    // The nodes zone after zone, each in node order.
    std::vector<std::int32_t> order(static_cast<std::size_t>(nodes));
    for (hxint m = 1; m <= nodes; ++m) order[static_cast<std::size_t>(fidx[static_cast<std::size_t>(m - 1)] - 1)] = static_cast<std::int32_t>(m);
    for (std::size_t k = 0; k < z.zones.size(); ++k) {
      const Fluzone& f = z.zones[k];
      if (f.kind != Zonekind::node || f.count == 0) continue;
      deck.line(k == z.defnodes ? "(0 \"Default Zone for nodes\")" : "(0 \"Node Zone " + f.name + "\")");
      deck.line("(10 (" + hex(f.id) + " " + hex(f.first) + " " + hex(f.last) + " 1 3)(");
      zonelines(deck, f.first, f.last, 64, [&](hxint i, char* p) {
        const hxint node = nd.first(order[static_cast<std::size_t>(i - 1)]);
        p = putpeletter(p, nd.x(node), 15, 8);
        *p++ = ' ';
        p = putpeletter(p, nd.y(node), 15, 8);
        *p++ = ' ';
        p = putpeletter(p, nd.z(node), 15, 8);
        *p++ = '\n';
        return p;
      });
      deck.line("))");
    }
  }
  shapewarns.close(" There were " + msgi(shapewarns.count(), 8) + " warnings on element shapes");
  deck.line("(0 \"Cell Zones\")");
  deck.line("(12 (0 1 " + hex(static_cast<hxint>(shape.size())) + " 0))");
  Warnlimit typewarns;
  {
    std::vector<std::int32_t> order(shape.size());
    for (std::size_t k = 0; k < shape.size(); ++k) order[static_cast<std::size_t>(cellidx[k] - 1)] = static_cast<std::int32_t>(k);
    for (const Fluzone& f : z.zones) {
      if (f.kind != Zonekind::cell || f.count == 0) continue;
      const std::string head = "(12 (" + hex(f.id) + " " + hex(f.first) + " " + hex(f.last) + " " +
                               hex(celltype(mesh, f.id, typewarns)) + " ";
      if (f.etype != 0) {
        deck.line(head + hex(f.etype) + "))");
        continue;
      }
      deck.line(head + "0)(");
      std::string line;
      for (hxint i = f.first; i <= f.last; ++i) {
        if (!line.empty()) line.push_back(' ');
        line.push_back(static_cast<char>('0' + shape[static_cast<std::size_t>(order[static_cast<std::size_t>(i - 1)])]));
        if ((i - f.first) % 9 == 8) {
          deck.line(line);
          line.clear();
        }
      }
      if (!line.empty()) deck.line(line);
      deck.line("))");
    }
  }
  typewarns.close(" There were " + msgi(typewarns.count(), 8) + " warnings on cell types");
  deck.line("(0 \"Face Zones\")");
  deck.line("(13 (0 1 " + hex(static_cast<hxint>(faces.faces.size())) + " 0))");
  {
    // The faces zone after zone, each in the order of the table.
    std::vector<std::int32_t> order(faces.faces.size());
    {
      std::vector<hxint> at(z.zones.size());
      for (std::size_t k = 0; k < z.zones.size(); ++k) at[k] = z.zones[k].first;
      for (std::size_t e = 0; e < faces.faces.size(); ++e)
        order[static_cast<std::size_t>(at[static_cast<std::size_t>(faces.faces[e].zone)]++ - 1)] = static_cast<std::int32_t>(e);
    }
    for (const Fluzone& f : z.zones) {
      if (f.kind != Zonekind::face || f.count == 0) continue;
      if (const Flubtype* t = flubtype(f.btype)) deck.line(t->comment);
      deck.line("(13 (" + hex(f.id) + " " + hex(f.first) + " " + hex(f.last) + " " + hex(facetype(f.btype)) + " " +
                hex(f.etype) + ")(");
      zonelines(deck, f.first, f.last, 80, [&](hxint i, char* p) {
        const Fluface& e = faces.faces[static_cast<std::size_t>(order[static_cast<std::size_t>(i - 1)])];
        const bool tri = e.c[2] == e.c[3];
        if (f.etype == 0) {
          *p++ = tri ? '3' : '4';
          *p++ = ' ';
        }
        for (int q = 0; q < (tri ? 3 : 4); ++q) {
          p = puthex(p, static_cast<std::uint32_t>(e.c[q]));
          *p++ = ' ';
        }
        p = puthex(p, static_cast<std::uint32_t>(e.rev));
        *p++ = ' ';
        p = puthex(p, static_cast<std::uint32_t>(e.fwd));
        *p++ = '\n';
        return p;
      });
      deck.line("))");
    }
  }
  bcwarns.close(" There were " + msgi(bcwarns.count(), 9) + " boundary condition warnings");
  deck.line("(0 \"Zone Sections\")");
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const Fluzone* f = z.find(m);
    if (f == nullptr || f->kind != Zonekind::cell || f->count == 0) continue;
    const hxint t = mesh.mats.header(m, Matint::fluentcell);
    std::string name = zname(mesh, m);
    if (name.empty()) name = f->name;
    deck.line("(45 (" + std::to_string(m) + (t == 2 ? " solid " : " fluid ") + name + ")())");
  }
  for (const Fluzone& f : z.zones) {
    if (f.kind != Zonekind::face || f.count == 0) continue;
    const Flubtype* t = flubtype(f.btype);
    deck.line("(45 (" + std::to_string(f.id) + " " + (t != nullptr ? t->typname : "wall") + " " + f.name + ")())");
  }
}

}  // namespace hx
