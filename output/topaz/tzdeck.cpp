// The TOPAZ3D deck and the frame the TOPAZ-family drivers share: see
// tzdeck.h.
#include "output/topaz/tzdeck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/codetable.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckreals.h"
#include "output/dyna/d3deck.h"
#include "output/nike/nkcards.h"
#include "output/nike/nkframe.h"
#include "output/numbergaps.h"
#include "output/topaz/tzframe.h"
#include "output/topaz/tzsections.h"

namespace hx {

// Builds the TOPAZ3D deck and supplies the set-up shared by its sister decks. topaz3dlines binds a
// mesh to a Tzdeck, lets tzstart check the field widths, fill the temperatures and give the
// warnings, then has tzframe make the sections. Only then are the control cards written, since
// they carry the section counts, and the sections are moved in after them. The section writers
// reach mesh, temperatures and brick faces through the Tzdeck.
Outcode Tzdeck::code() const {
  switch (kind) {
    case Tzkind::es3d: return Outcode::es3d;
    case Tzkind::otopaz3d: return Outcode::otopaz3d;
    case Tzkind::topaz3d2: return Outcode::topaz3d2;
    default: return Outcode::topaz3d;
  }
}

// Node numbers count from 1 and temps from 0, so mesh node 1 reads t[0]. A deck node without a
// mesh node, or a table not yet filled, gives 0.0.
double Tzdeck::temp(hxint g) const {
  const hxint i = first(g);
  const std::vector<double>& t = *temps;
  return i >= 1 && i <= static_cast<hxint>(t.size()) ? t[static_cast<std::size_t>(i - 1)] : 0.0;
}

const Facetable& Tzdeck::facetable() const {
  // Built at the first request and kept; copies of the Tzdeck taken afterwards share the same
  // table.
  if (!faces) faces = std::make_shared<const Facetable>(brickfacetable(*mesh));
  return *faces;
}

// Only the mesh's address is kept, and the node and brick groups hold copies of the Tzdeck for
// writing later, so the mesh must outlive those groups.
Tzdeck tzdeckof(const Mergedmesh& mesh, Tzkind kind) {
  Tzdeck d;
  d.mesh = &mesh;
  d.kind = kind;
  d.nodes = mesh.nodes.nmerged;
  d.bulk = tzbulkcount(mesh).nodes;
  return d;
}

bool tzfits(const Tzdeck& d, int width) {
  // Bulk nodes are numbered after the mesh nodes, so the sum is the highest node number: 99990
  // nodes and 12 bulk nodes reach 100002, too wide for five columns. Record counts bound the
  // element numbers from above, as the sections skip some records.
  const Mergedcounts& c = d.m().counts;
  return nkfits(d.nodes + d.bulk, width, "the node number field", "the node cards") &&
         nkfits(std::max(c.brick8recs, c.face4recs), width, "the element number field", "the element cards");
}

void tzslidewarnings(const Tzdeck& d) {
  const std::vector<Sisegs> segs = sisegments(d.m());
  // Every number to the highest is looked at: a run of those without
  // segments, or of those not defined, is one warning.
  Numbergaps ignored({[](hxint n) { return " warning - sliding interface " + msgi(n, 4) + " ignored"; },
                      [](hxint a, hxint b) {
                        return " warning - sliding interfaces " + std::to_string(a) + " to " + std::to_string(b) + " ignored";
                      },
                      [](hxint k) { return " warning - there were " + msgi(k, 6) + " warnings for sliding interfaces ignored"; },
                      "sliding interfaces"});
  Numbergaps undefined(slidesurfacegaps());
  for (hxint i = 1; i <= static_cast<hxint>(segs.size()); ++i) {
    const Sisegs& s = segs[static_cast<std::size_t>(i - 1)];
    // The missing side is tested first, so an interface with no slave segments and type 0 is
    // reported as ignored only.
    if (s.slave4 <= 0 || s.master4 <= 0) ignored.add(i);
    else if (d.m().interfaceword(i, 1) == 0.0) undefined.add(i);
  }
  ignored.close();
  undefined.close();
}

void tzcontrol(Cardgroup& g, int n, std::initializer_list<std::string_view> lines, std::string_view format,
               std::initializer_list<Fmtval> items) {
  nkcontrol(g, n, lines, format, items);
}

bool tzstart(Tzdeck& d, int width) {
  // Comes first so that a deck that cannot be written neither announces itself nor gives the later
  // warnings.
  if (!tzfits(d, width)) return false;
  putmsgtext(" creating TOPAZ3D input deck");
  tzinittemps(d);
  tzslidewarnings(d);
  tzuncarried(d);
  return true;
}

Cardgroup topaz3dlines(const Mergedmesh& mesh, const std::string& now) {
  Tzdeck d = tzdeckof(mesh, Tzkind::topaz3d);
  if (!tzstart(d, 5)) return {};
  const Dynaopt& o = dynaopt();
  Tzframe f = tzframe(d);

  Cardgroup deck;
  {
    // Twenty slices of four characters, the last starting at 76. The items are views into t, so t
    // must live until nkadd returns.
    const std::string t = decktitleof(80);
    std::vector<Fmtval> items;
    for (std::size_t k = 0; k < 20; ++k) items.emplace_back(std::string_view(t).substr(4 * k, 4));
    nkadd(deck, "(20a4)", items);
  }
  nkbanner(deck, "*----------------------- INPUT DATA FOR TOPAZ3D ----------------------*");
  nkline(deck, "*");
  nkbannerdate(deck, now, "* Hexmaker version ");
  char cgtol[5];
  realfmt5(cgtol, o.tzcgtol);
  keepreal(cgtol, 5, o.tzcgtol, "control");
  // Eleven integers fill columns 1 to 55, the tolerance text 56 to 60, the next integer 61 to 65,
  // and the last 76 to 80 after the skip. cgtol has no terminating null, hence the explicit
  // length.
  tzcontrol(deck, 1,
            {"* number of materials[1] nodal points[2] solid elements[3] ",
             "* shell elements[4] bandwidth and profile minimization[5]", "* number of function curves[6]",
             "* maximum number of points defining any curve[7]",
             "* number of contact interfaces[8] slave surfaces[9]",
             "* master surfaces[10] solution method[11] conj grad tol[12]",
             "* fissle in core memory[13] phase change flag[14]"},
            "(11i5,a5,i5,10x,i5)",
            {mesh.mats.count, d.nodes + d.bulk, f.bricks.cards, f.shells.cards, o.tzbwmo, f.curves.cards.cards,
             f.curves.most, f.slides.cards.cards, f.slides.slaves, f.slides.masters, o.tzsolver,
             std::string_view(cgtol, 5), o.tzmem, o.tzphase});
  // The second count is a fixed 0 because this deck's initial temperatures go on the node cards.
  tzcontrol(deck, 2,
            {"* number of internal heat gen. elements[1]", "* nonzero initial temp. nodes[2] temp bndry cond nodes[3]",
             "* flux bndry cond surfaces[4] convection bndry cond surfaces[5]",
             "* radiation bndry cond surfaces[6] enclosure radiation surfaces[7]",
             "* radiation bands[8] emissivity vs wavelength curves[9]",
             "* radiation calc type[10] number of internal bndry elements[11]",
             "* bulk nodes[12] bulk node segments[13] fluid flow elements[14]"},
            "(13i5)",
            {f.heatgen.cards, hxint{0}, f.tempbc.cards, f.flux.cards, f.conv.cards, f.rad.cards, f.encl.cards,
             o.tznrband, o.tznemiss, o.tzradiat, hxint{0}, d.bulk, f.bulksegments});
  tzstepcards(deck, o);
  tzputsections(deck, d, f);
  return deck;
}

void topaz3ddeck(const Mergedmesh& mesh, Deck& deck) { nkputdeck(mesh, deck, topaz3dlines, tzmatcodes); }

// These pairs must agree with Tzdeck::code, whose default turns a kind it does not list into
// topaz3d.
void tzattach() {
  attachwriter(Outcode::topaz3d, topaz3ddeck);
  attachwriter(Outcode::es3d, es3ddeck);
  attachwriter(Outcode::otopaz3d, otopazdeck);
  attachwriter(Outcode::topaz3d2, topaz2deck);
}

}  // namespace hx
