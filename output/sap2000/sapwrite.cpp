// The SAP2000 IGES file: see sapwrite.h.
#include "output/sap2000/sapwrite.h"

#include <vector>

#include "geometry/iges/igeswrite.h"
#include "input/message.h"
#include "output/outfiles.h"
#include "output/outslots.h"
#include "output/sap2000/sapentities.h"
#include "output/writers.h"

namespace hx {

namespace {

// The widest sequence number of the seven columns of a line.
constexpr hxint widest7 = 9999999;

}  // namespace

void sapwrite(const Mergedmesh& mesh, Deck&) {
  std::vector<hxint> table;
  const std::span<const hxint> slots = outslots(mesh.nodes, table);
  // The directory and parameter lines are made first: the file is opened
  // only when every line of it is known to fit its columns.
  Sapsections s;
  sapnodes(mesh, slots, s);
  sapconstr(mesh, static_cast<hxint>(slots.size()), s);
  sapelems(mesh, slots, s);
  if (s.dcount > widest7 || s.pcount > widest7) {
    putmsgtext(" error - " + std::to_string(std::max(s.dcount, s.pcount)) +
               " lines pass the 7 columns of the IGES sequence numbers: no SAP2000 file is written");
    setdeckfailed(1);
    return;
  }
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
