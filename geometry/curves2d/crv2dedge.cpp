// The curves of the edge file: see crv2dedge.h.
#include "geometry/curves2d/crv2dedge.h"

#include <string>
#include <vector>

#include "core/ioerr.h"
#include "core/units.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dappend.h"
#include "geometry/curves2d/crv2dedgepts.h"
#include "input/message.h"

namespace hx {

namespace {

enum class Edge { read, end, failed };

bool fileopen() {
  if (!edgefilename.empty()) return true;
  inputerrtext(" error - no input file specified via edgefile command.");
  return false;
}

// The next edge into the current curve; at the end of the file the file is
// closed and its name blanked, without a message.
Edge nextedge() {
  Edgehead h;
  std::string rec;
  for (;;) {
    if (unitreadline(edgeunit, rec) != 0) {
      const hxint code = unitclose(edgeunit);
      if (code != 0) ioerrclose(edgeunit, code, false);
      setedgefilename("");
      return Edge::end;
    }
    hxint iv[3] = {};
    double rv[4] = {};
    if (!edgefields(rec, 3, 5, 4, 10, iv, rv)) {
      putmsgtext(" error - illegal edge file format");
      return Edge::failed;
    }
    h = {iv[0], iv[1], iv[2], rv[0], rv[1], rv[2], rv[3]};
    if (h.n != 0) break;
  }
  std::vector<double> xz;
  double x1 = 0.0, z1 = 0.0, x2 = 0.0, z2 = 0.0;
  Ext2d ext;
  if (crv2dedgepts(h, xz, x1, z1, x2, z2, ext) != 0) return Edge::failed;
  crv2dappendpoly(xz, ext);
  return Edge::read;
}

// A new curve, the next free number, for the next edge.
bool newcurve() {
  crv2dgrowpoints();
  if (!crv2dsizemore(1)) return false;
  crv2dstart(ncrv2d + 1);
  return true;
}

}  // namespace

void crv2drseg() {
  if (fileopen()) (void)nextedge();
}

void crv2drln() {
  if (fileopen() && newcurve()) (void)nextedge();
}

void crv2drlns() {
  if (!fileopen()) return;
  while (newcurve() && nextedge() == Edge::read) {
  }
}

}  // namespace hx
