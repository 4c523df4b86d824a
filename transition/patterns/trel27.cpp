// The 27-point transition element records: see trel27.h.
#include "transition/patterns/trel27.h"

#include "transition/cells/trrecords.h"

namespace hx {

// Interpolates an element's centre from its boundary points and packs the result into one record
// for unit 87. trwrel27 applies trcentre27 with the same element kind to i, j, k and to x, y, z,
// so both centres come from the same weights. Coordinates enter the record only through their
// centre.
double trcentre27(const Trpointvals& v, hxint elkind) {
  double sc = 0.0, se = 0.0, sf = 0.0;
  for (int s = 0; s < 8; ++s) sc += v[static_cast<std::size_t>(s)];
  for (int s = 8; s < 20; ++s) se += v[static_cast<std::size_t>(s)];
  for (int s = 22; s < 28; ++s) sf += v[static_cast<std::size_t>(s)];
  // Both forms reproduce a constant: with every value 1 the sums are 8, 12 and 6, giving 3 - 3 + 1
  // = 1 or (12 - 8) / 4 = 1.
  return elkind == 3 ? sf / 2.0 - se / 4.0 + sc / 8.0 : (se - sc) / 4.0;
}

void trwrel27(hxint& count87, const hxint box[6], hxint elem, hxint mat, const Trpointvals& x,
              const Trpointvals& y, const Trpointvals& z, const Trpointvals& fi, const Trpointvals& fj,
              const Trpointvals& fk, hxint elkind) {
  Trel27 rec;
  for (int w = 0; w < 6; ++w) rec.box[w] = box[w];
  rec.elem = elem;
  rec.mat = mat;
  const Trpointvals* idx[3] = {&fi, &fj, &fk};
  const Trpointvals* xyz[3] = {&x, &y, &z};
  for (int d = 0; d < 3; ++d) {
    rec.centrefrac[d] = trcentre27(*idx[d], elkind);
    rec.centre[d] = trcentre27(*xyz[d], elkind);
    // Points 1-20 in slots 1-20, points 21-27 in slots 23-29.
    for (int p = 0; p < 27; ++p) rec.frac[d][p] = (*idx[d])[static_cast<std::size_t>(p < 20 ? p : p + 2)];
  }
  trwriterec(trelemunit, &rec, sizeof rec, count87);
}

}  // namespace hx
