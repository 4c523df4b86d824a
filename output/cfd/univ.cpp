// The UNIVERSAL file: see univ.h.
#include "output/cfd/univ.h"

#include <string>

#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/flowsvc.h"
#include "output/writersvc.h"

namespace hx {

namespace {

char* putint(char* p, hxint v, int w) { return putiw(p, v, w); }

}  // namespace

void wrtuniv(const Mergedmesh& mesh, Deck& deck) {
  putmsgtext(" creating UNIVERSAL file");
  deck.line("    -1");
  deck.line("     2");
  deck.line(" Hexmaker  " + versiontext() + " ");
  deck.line(std::string(titles.output, 80));
  deck.line("IN" + fmtpe(1.0, 13, 5));
  deck.line("    -1");
  deck.line("    -1");
  deck.line("    15");
  // The nodes by merged number, each within the zero tolerance written as
  // 0 (the model's own coordinates stay as they are).
  const Mergednodes& nd = mesh.nodes;
  const double tol = coordtol.zerotol;
  for (hxint k = 1; k <= nd.nmerged; ++k) {
    const hxint i = nd.first(k);
    char* p = deck.room(96);
    p = putint(p, k, 10);
    p = putint(p, 1, 10);
    p = putint(p, 0, 10);
    p = putint(p, 8, 10);
    p = putpe(p, tolcoord(nd.x(i), tol), 13, 5);
    p = putpe(p, tolcoord(nd.y(i), tol), 13, 5);
    p = putpe(p, tolcoord(nd.z(i), tol), 13, 5);
    *p++ = '\n';
    deck.done(p);
  }
  deck.line("    -1");
  deck.line("    -1");
  deck.line("    71");
  const Firstxyz xyz(nd);
  hxint label = 0;
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0) return;
    hxint c[8];
    outwardcorners(mesh, r, b, xyz, c);
    char* p = deck.room(160);
    p = putint(p, ++label, 10);
    for (const hxint v : {1, 1, 1, 1, 8}) p = putint(p, v, 10);
    *p++ = '\n';
    for (const hxint v : c) p = putint(p, v, 10);
    *p++ = '\n';
    deck.done(p);
  });
  deck.line("    -1");
}

}  // namespace hx
