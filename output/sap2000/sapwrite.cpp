// The SAP2000 IGES file: see sapwrite.h.
#include "output/sap2000/sapwrite.h"

#include <vector>

#include "geometry/iges/igeswrite.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/outfiles.h"
#include "output/outslots.h"
#include "output/sap2000/sapentities.h"
#include "output/writers.h"

namespace hx {

void sapwrite(const Mergedmesh& mesh, Deck&) {
  std::vector<hxint> table;
  const std::span<const hxint> slots = outslots(mesh.nodes, table);
  // The directory and parameter lines are made first: the file is opened
  // only when every line of it is known to fit its columns.
  Sapsections s;
  sapnodes(mesh, slots, s);
  sapconstr(mesh, static_cast<hxint>(slots.size()), s);
  sapelems(mesh, slots, s);
  if (!deckint(s.dcount, 7, "the sequence number field", "the directory entry lines") ||
      !deckint(s.pcount, 7, "the sequence number field", "the parameter data lines"))
    return;
  if (!s.beyond.empty()) {
    putmsgtext(" error - " + s.beyond + " does not fit an IGES real (a power of ten beyond 38): no SAP2000 file is written");
    setdeckfailed(1);
    return;
  }
  const std::string stem(sapfilename.substr(0, sapfilename.size() - 4));
  Outfile out;
  out.open(std::string(sapfilename));
  out.line(igesstartline());
  out.text(igesgloballines("Node and FE entities", stem));
  out.text(s.d);
  out.text(s.p);
  out.line(igestermline(1, 3, s.dcount, s.pcount));
  out.close();
}

}  // namespace hx
