// The DYNA3D deck reader of "readmesh" "dyna3d": a DYNA3D input deck of
// fixed-column cards as one part. Its entry points are rddyna3dopen,
// rddyna3d and rddyna3dend (readers/frame/meshreaders.h); this header is
// what its sections share: the read of one copy (the card reader, the
// field conversions that end the read on a bad field, the control record,
// the counts each section adds) and the sections themselves, in the order
// the deck gives them: the materials (d3dmats.cpp), the integration rules
// and the nodes (d3dnodes.cpp), the elements (d3delems.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "readers/frame/cardfile.h"

namespace hx {

// Words of the control record (the control cards 2 to 10 of the deck).
namespace d3w {
inline constexpr int large = 0, materials = 1, nodes = 2, solids = 3, beams = 4, shells = 5, tshells = 6,
                     intsegs = 7, slideplanes = 19, beamrules = 71, shellrules = 73;
}  // namespace d3w

// How a section ended the read: it goes on, it ends at the summary (a card
// not read, a field not a number: messages printed), or it stops at once
// without the summary (an illegal parameter, reported).
enum class D3end { go, summary, stop };

// One read of the deck: the cards, the fields, the counts of what it adds.
struct D3read {
  Cardfile& file;
  std::string card;
  hxint counter = 0;     // lines read, comment cards included
  hxint status = 0;      // of the read that failed
  bool badfield = false;  // a field of the card just read is no number
  bool large = false;
  bool wide = false;     // the small format's coordinates 20 columns wide ("E20.0")
  double ctl[93] = {};   // the control record, integers as reals
  hxint part = 0;
  hxint nnode0 = 0, nbrick0 = 0, nbeam0 = 0, nshell0 = 0;  // the mesh's counts before the read
  hxint matbase = 0;     // the material offset
  // What the read added.
  hxint nodes = 0, materials = 0, beamrules = 0, shellrules = 0, solids = 0, tshells = 0, beams = 0, shells = 0;
  hxint beamrule0 = 0, shellrule0 = 0;
  std::vector<hxint> elmats;  // the material of every element, solids, beams, shells, thick shells

  explicit D3read(Cardfile& f) : file(f) {}
  // The next card that is not a comment: false after the card-read
  // message (status then holds the read's failure).
  [[nodiscard]] bool next();
  // Columns from..from + w - 1 of the card as an integer or a real; a
  // field that is not one sets badfield (and gives 0).
  hxint i(std::size_t from, std::size_t w);
  double r(std::size_t from, std::size_t w);
  // The control word as an integer.
  hxint c(int word) const { return static_cast<hxint>(ctl[word]); }
  // " error - illegal parameter in card " with the card's line; the read
  // stops.
  D3end illegal();
  // A node number of the deck (1 to its nodal points) as the mesh's node;
  // 0 after the message of a node the deck does not define.
  hxint node(hxint k);
  // A material number of the deck (1 to its materials) as the model's; 0
  // after the illegal-parameter message.
  hxint material(hxint k);
};

// The sections.
D3end d3dmaterials(D3read& r);
D3end d3drules(D3read& r);
D3end d3dnodes(D3read& r);
D3end d3delements(D3read& r);

// The per-run reset of the reader's open deck (registered at start-up by
// readers/hooks).
void d3dreadreset();

}  // namespace hx
