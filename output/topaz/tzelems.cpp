// The node cards and the element sections of the TOPAZ-family decks: see
// tzsections.h.
#include <algorithm>

#include "core/numfield.h"
#include "output/nike/nkcards.h"
#include "output/topaz/tzsections.h"

namespace hx {

namespace {

struct Nodestate {
  Coordtexts<20, 13> xyz;
  Fmtcard last;
};
constexpr hxint nodechunk = 2048;

}  // namespace

Cardgroup tznodes(const Tzdeck& d) {
  Cardgroup g;
  g.cards = d.nodes + d.bulk;
  // The TOPAZ3D2 deck's numbers take eight columns; the older deck and the
  // ES3D deck write the temperature (the initial value) as a number.
  const bool two = d.two(), plain = d.kind == Tzkind::otopaz3d || d.kind == Tzkind::es3d;
  nkchunks<Nodestate>(g, d.nodes, nodechunk,
                      [d, two, plain](hxint from, hxint to, Textbuf& text, Nodestate& s, std::vector<std::size_t>&) {
                        const Fmtplan& plan = fmtplan(two ? "(i8,5x,3a20,a10)" : "(i5,5x,3a20,a10)");
                        for (hxint g = from; g <= to; ++g) {
                          const hxint i = d.first(g);
                          const Mergednodes& nd = d.m().nodes;
                          const std::string t = plain ? fmtpe(d.temp(g), 10, 3) : r10(d.temp(g));
                          const Fmtval items[] = {g, s.xyz.at(0, nd.x(i)), s.xyz.at(1, nd.y(i)), s.xyz.at(2, nd.z(i)), t};
                          fmttextto(text, plan, items, s.last);
                        }
                      });
  for (hxint b = 1; b <= d.bulk; ++b)
    nkadd(g, two ? "(1p,i8,5x,3e20.13,e10.3)" : "(1p,i5,5x,3e20.13,e10.3)", {d.nodes + b, 0.0, 0.0, 0.0, 0.0});
  return g;
}

}  // namespace hx
