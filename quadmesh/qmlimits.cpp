// The limits of the automatic quadrilateral mesher: see qmlimits.h.
#include "quadmesh/qmlimits.h"

namespace hx {

// Setters and getters over one shared record of limits: the positive-only angle setters store the
// negated value and the getters negate it back, so a kink of 35 is held as -35 and read as 35.
void qmsetaspect(double a) { quadmesh::qmlimits.aspect = a; }
void qmsetedgemin(double e) { quadmesh::qmlimits.edgemin = e; }
void qmsetkinkraw(double v) { quadmesh::qmlimits.kink = v; }
void qmsetkink(double k) {
  // Zero, a negative value or a NaN fails this test and leaves the earlier limit standing.
  if (k > 0.0) quadmesh::qmlimits.kink = -k;
}
void qmsetconcav(double c) {
  if (c > 0.0) quadmesh::qmlimits.concav = -c;
}
void qmsetresol(double r) {
  if (r > 0.0) quadmesh::qmlimits.resol = r;
}
void qmsetfragres(double r) {
  if (r > 0.0) quadmesh::qmlimits.fragres = r;
}
void qmsetcritang(double a) {
  if (a > 0.0) quadmesh::qmlimits.critang = a;
}

double getqconcav() { return -qmlimits.concav; }
double getqkink() { return -qmlimits.kink; }
double getqresolve() { return qmlimits.resol; }
double getqrefnn() { return qmlimits.fragres; }

void qmlimitsreset() { quadmesh::qmlimits = Qmlimits{}; }

}  // namespace hx
