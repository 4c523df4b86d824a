// Block-boundary interface state: see bbstore.h.
#include "part/bbstore.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Slightly below 2^-53 (about 1.11022302e-16), the gap between 1 and the next double under it. A
// diagonal entry therefore passes only when it is exactly 1, while an off-diagonal one may carry
// rounding noise up to this size.
constexpr double identtol = 1.110223e-16;

}  // namespace

// The range test comes first, so a number outside 1 to 65535 answers false without touching the
// bit array.
bool bbdefined(hxint v) {
  return v >= 1 && v <= bbmaxinterfaces && bfget1(part::bbstorage.defined, v - 1) != 0;
}

// While this stays 0, inbbside2 and intrbb answer 0 without walking their lists.
void bbraisehighest(hxint v) {
  if (v > part::bbstorage.highest) part::bbstorage.highest = v;
}

void bbsetdefined(hxint v) {
  if (v >= 1 && v <= bbmaxinterfaces) bfput1(part::bbstorage.defined, v - 1, 1);
}

hxint xformident(const double t[3], const double M[9], double normal) {
  if (t[0] != 0.0 || t[1] != 0.0 || t[2] != 0.0 || normal != 0.0) return -1;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(M[3 * r + c] - (r == c ? 1.0 : 0.0)) > identtol) return -1;
  return 0;
}

hxint bbisidentity() {
  double t[3], M[9];
  for (int w = 0; w < 3; ++w) t[w] = pb(Bbw::shift + w);
  for (int w = 0; w < 9; ++w) M[w] = pb(Bbw::matrix + w);
  return xformident(t, M, pb(Bbw::normal));
}

hxint bbpartnerid(hxint interface, hxint seq) {
  const Precbufkeep keep;
  // The walk brings each record into the buffer that pb reads, so bbisidentity must run while the
  // matching record is still the current one.
  for (const Precitem r : precwalk(Plist::bb))
    if (pb(Bbw::iface) == interface && r.number == seq) return bbisidentity();
  return -1;
}

hxint inbbside2(hxint i, hxint j, hxint k) {
  if (bbstorage.highest <= 0) return 0;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::bb)) {
    if (pb(Bbw::side) != 2 || pb(Bbw::samepart2) != 1) continue;
    if (pbholds(i, j, k)) return -1;
  }
  return 0;
}

hxint intrbb(hxint i, hxint j, hxint k) {
  if (bbstorage.highest <= 0) return 0;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::trbb)) {
    if (pb(Trbbw::samepart) != 1) continue;
    if (pbholds(i, j, k)) return -1;
  }
  return 0;
}

void bbstorereset() {
  part::bbstorage = Bbstorage{};
}

// Interfaces and words both count from 1: word 5 of interface 3 is array word 12 * 2 + 5 = 29.
hxint bbrecword(hxint v, hxint w) { return waint(wa::bbifint, bbrec::words * (v - 1) + w); }
void bbsetrecword(hxint v, hxint w, hxint value) { wasetint(wa::bbifint, bbrec::words * (v - 1) + w, value); }

}  // namespace hx
