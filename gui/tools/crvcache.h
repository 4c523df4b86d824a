// The retrieval cache of the curves the point-list tool saved: by curve
// number, the points as they stood, the end-derivative flags and vectors
// and the two intersecting surfaces, from which "Retrieve" loads a curve
// back into the list.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// A saved curve: count points (x, y, z each in points); the vectors are
// kept only when their flag is 1.
struct Crvcached {
  hxint count = 0;
  hxint flag1 = 0, flagn = 0;
  double d1[3] = {0, 0, 0}, dn[3] = {0, 0, 0};
  hxint surf1 = 0, surf2 = 0;
  std::vector<double> points;
};

// Stores the curve under its number (an entry there is replaced).
void crvcachesave(hxint curve, const Crvcached& c);
// The stored curve: status 1 when the number is not stored, else 0.
void crvcacheinfo(hxint curve, Crvcached& c, hxint& status);
// Point k (0 to count - 1) of a stored curve; false when there is none.
bool crvcachepoint(hxint curve, hxint k, double& x, double& y, double& z);

// The per-run reset.
void crvcachereset();

}  // namespace hx
