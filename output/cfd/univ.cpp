// The UNIVERSAL file: see univ.h.
#include "output/cfd/univ.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The records are made in chunks on the work threads and written in order.
constexpr hxint chunkitems = 4096;
struct Chunk {
  Textbuf text;
  std::vector<Brick8> recs;  // a chunk's brick records
  hxint bricks = 0;          // the bricks of a positive material among them
};

// Fields that are the same on every record, as they stand: a node's three
// after its label; an element's FE descriptor and physical property before
// its material, and its colour and node count after it.
constexpr char nodefields[] = "         1         0         8";
constexpr char elemfields[] = "         1         1";
constexpr char elemtail[] = "         1         8";

char* putfixed(char* p, const char* text, std::size_t n) {
  std::memcpy(p, text, n);
  return p + n;
}

// A coordinate of the node records: 1P,E13.5 where its six figures hold the
// value, else seven (E13.6), as many as the 13 columns hold with the blank
// or the sign that parts it from the field before.
char* putcoord(char* p, double v) { return putpe(p, v, 13, sigfigures(v, 7) <= 6 ? 5 : 6); }

}  // namespace

void wrtuniv(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating UNIVERSAL file");
  deckfigures(7, nullptr, "the 7 significant figures of the node records change by more than a tenth: the model lies too far from the origin for its size");
  deck.line("    -1");
  deck.line("     2");
  deck.line(" Hexmaker  " + versiontext() + " ");
  deck.line(std::string(titles.output, 80));
  deck.line("IN" + fmtpe(1.0, 13, 5));
  deck.line("    -1");
  deck.line("    -1");
  deck.line("    15");
  // The nodes by merged number, each within the zero tolerance written as
  // 0 (the model's own coordinates stay as they are); the labels of nodes
  // and bricks with their offsets ("offset").
  const hxint nodeoff = idoffsets.nodes, brickoff = idoffsets.bricks;
  const Mergednodes& nd = mesh.nodes;
  const double tol = coordtol.zerotol;
  const hxint nodechunks = (nd.nmerged + chunkitems - 1) / chunkitems;
  orderedchunks<Chunk>(
      nodechunks, slotthreads(nodechunks, workthreads()),
      [&](hxint c, Chunk& k) {
        const hxint from = c * chunkitems + 1, to = std::min(nd.nmerged, from + chunkitems - 1);
        k.text.clear();
        char* p = k.text.room(static_cast<std::size_t>(to - from + 1) * 96);
        for (hxint m = from; m <= to; ++m) {
          const hxint i = nd.first(m);
          p = deckputiw(p, nodeoff + m, 10, "the node label field", "the node records");
          p = putfixed(p, nodefields, sizeof nodefields - 1);
          p = putcoord(p, tolcoord(nd.x(i), tol));
          p = putcoord(p, tolcoord(nd.y(i), tol));
          p = putcoord(p, tolcoord(nd.z(i), tol));
          *p++ = '\n';
        }
        k.text.done(p);
      },
      [&](hxint, Chunk& k) { deck.text(k.text.text()); });
  deck.line("    -1");
  deck.line("    -1");
  deck.line("    71");
  // The bricks of a positive material, labelled from 1 in record order: a
  // chunk of records counts its bricks as it makes them, and its labels go
  // on from the chunks before it when it is taken.
  const Firstxyz xyz(nd);
  const hxint recs = mesh.counts.brick8recs;
  const hxint brickchunks = (recs + chunkitems - 1) / chunkitems;
  hxint label = 0;
  orderedchunks<Chunk>(
      brickchunks, slotthreads(brickchunks, workthreads()),
      [&](hxint c, Chunk& k) {
        const hxint first = c * chunkitems + 1, n = std::min(recs - first + 1, chunkitems);
        std::vector<Brick8>& b = k.recs;
        b.resize(static_cast<std::size_t>(n));
        mesh.bricks8(first, n, b.data());
        k.text.clear();
        k.bricks = 0;
        char* p = k.text.room(static_cast<std::size_t>(n) * 152);
        for (hxint q = 0; q < n; ++q) {
          const Brick8& r = b[static_cast<std::size_t>(q)];
          if (r.mat <= 0) continue;
          hxint v[8];
          outwardcorners(mesh, first + q, r, xyz, v);
          // The label's ten columns, filled in when the chunk is taken.
          p = putfixed(p, "          ", 10);
          ++k.bricks;
          p = putfixed(p, elemfields, sizeof elemfields - 1);
          p = deckputiw(p, r.mat, 10, "the material field", "the element records");
          p = putfixed(p, elemtail, sizeof elemtail - 1);
          *p++ = '\n';
          for (const hxint x : v) p = deckputiw(p, nodeoff + x, 10, "a node label field", "the element records");
          *p++ = '\n';
        }
        k.text.done(p);
      },
      [&](hxint, Chunk& k) {
        // Each brick takes two lines of 61 and 81 characters.
        char* p = k.text.buf.data();
        for (hxint q = 0; q < k.bricks; ++q, p += 142) deckputiw(p, brickoff + ++label, 10, "the element label field", "the element records");
        deck.text(k.text.text());
      });
  deck.line("    -1");
}

}  // namespace hx
