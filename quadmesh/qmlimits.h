// The limits of the automatic quadrilateral mesher, set by the commands of
// every phase through the setters (which apply the signs and the positivity
// tests) and read by the mesher's templates and fragment networks: the
// largest aspect ratio and the smallest edge of quad-meshed parts (0: no
// limit), the kink and concavity limits (negative angles), the resolution
// factors and the critical factor angle.
#pragma once

#include "core/types.h"

namespace hx {

struct Qmlimits {
  double aspect = 0.0;
  double edgemin = 0.0;
  double kink = -35.0;
  double concav = -85.0;
  double resol = 1.0;
  double fragres = 0.001;
  double critang = 70.0;
};
namespace quadmesh {
inline Qmlimits qmlimits;  // the mutable instance: quadmesh/ only
}
inline const Qmlimits& qmlimits = quadmesh::qmlimits;

void qmsetaspect(double a);
void qmsetedgemin(double e);
// The kink limit as given; or -k for k > 0 (others ignored).
void qmsetkinkraw(double v);
void qmsetkink(double k);
// -c for c > 0; r for r > 0; a for a > 0 (others ignored).
void qmsetconcav(double c);
void qmsetresol(double r);
void qmsetfragres(double r);
void qmsetcritang(double a);
inline double qmgetcritang() { return qmlimits.critang; }
// The four settings as the commands give them: the concavity and kink
// limits un-negated, the resolution factor, the subdivision resolution.
double getqconcav();
double getqkink();
double getqresolve();
double getqrefnn();

// The per-run reset of the state of this file.
void qmlimitsreset();

}  // namespace hx
