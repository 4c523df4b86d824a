// The element nearest to a point: see nearelem.h.
#include "partphase/sets/nearelem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/brickshape.h"
#include "core/elemgeom.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/tokens.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The points of the rows of a merged mesh.
struct Rowxyz final : Nodexyz {
  // Held by reference: the mesh must outlive the adapter, which brickshape builds for the length
  // of a single call.
  const Setmesh& m;
  explicit Rowxyz(const Setmesh& mesh) : m(mesh) {}
  void at(hxint row, double p[3]) const override {
    const Vec3 q = m.at(row);
    p[0] = q.x;
    p[1] = q.y;
    p[2] = q.z;
  }
};

// The kinds: the word, the store's element kind, the mesh count.
struct Nearkind {
  const char* word;
  hxint kind;
  hxint Meshcounts::*count;
};
constexpr Nearkind nearkinds[6] = {{"1d", 5, &Meshcounts::nbeam2},  {"2d", 1, &Meshcounts::nshell4},
                                   {"3d", 2, &Meshcounts::nbrick8}, {"1dq", 6, &Meshcounts::nbeam3},
                                   {"2dq", 3, &Meshcounts::nshell8}, {"3dq", 4, &Meshcounts::nbrick20}};

// The centre of a face: the mean of its distinct corners; false below 3.
bool facecentre(const Setmesh& m, const hxint* nodes, Vec3& c) {
  // d holds merged rows, so corners that were merged count once: A, B, C, C gives (A+B+C)/3, not a
  // mean weighted towards C. Only the first four nodes are read, for kind 3 as well.
  hxint d[4], n = 0;
  for (int q = 0; q < 4; ++q) {
    const hxint r = m.repof(nodes[q]);
    if (r > 0 && std::find(d, d + n, r) == d + n) d[n++] = r;
  }
  if (n < 3) return false;
  c = {0, 0, 0};
  for (hxint q = 0; q < n; ++q) c = c + m.at(d[q]);
  c = (1.0 / static_cast<double>(n)) * c;
  return true;
}

// The centre of a brick's true shape; false when it has none.
bool brickcentre(const Setmesh& m, const Setelem& e, Vec3& c) {
  // Entries past e.nn stay 0; e.nn must not exceed 20.
  hxint rows[20] = {}, out[20] = {};
  for (hxint q = 0; q < e.nn; ++q) rows[q] = m.repof(e.nodes[q]);
  const hxint n = brickshape(m, rows, e.kind == 2 ? 1 : 2, out);
  const Realarr x(m.x.data()), y(m.y.data()), z(m.z.data());
  // A quadratic shape is reduced to its corner count (10 to 4, 13 to 5, 15 to 6, 20 to 8), so both
  // orders share the same cases. This relies on brickshape putting the corners first in out. A
  // count of 0 reaches the default and makes the element invalid.
  switch (e.kind == 2 ? n : n == 10 ? 4 : n == 13 ? 5 : n == 15 ? 6 : n == 20 ? 8 : 0) {
    case 4:
      c = 0.25 * (m.at(out[0]) + m.at(out[1]) + m.at(out[2]) + m.at(out[3]));
      return true;
    case 5: pyrcentroid(x, y, z, out, c.x, c.y, c.z); return true;
    case 6: wedgecentroid(x, y, z, out, c.x, c.y, c.z); return true;
    case 8: brickcentroid(x, y, z, out, c.x, c.y, c.z); return true;
    default: return false;
  }
}

}  // namespace

hxint brickshape(const Setmesh& m, const hxint* rows, hxint order, hxint out[20]) {
  hxint flipped = 0;
  return brickdegen(Rowxyz(m), rows, order, out, flipped);
}

void nearelem(bool print, hxint& number, hxint& status) {
  number = 0;
  char w[8];
  if (readword(" element type (1d,2d,3d,1dq,2dq,3dq):", w) != Status::ok) {
    status = 1;
    return;
  }
  const Nearkind* k = nullptr;
  for (const Nearkind& n : nearkinds)
    if (wordis(w, n.word)) k = &n;
  if (k == nullptr) {
    // An input error: the point typed after the kind is not taken for
    // commands.
    inputerrtext(" error - illegal element type", 1);
    status = 2;
    return;
  }
  double p[3];
  if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, p)) {
    status = 1;
    return;
  }
  // Set before the count is tested: a kind without elements ends as done, with number still 0 and
  // setmesh not called.
  status = 0;
  std::string kind3(k->word);
  kind3.resize(3, ' ');
  if (mesh.*(k->count) == 0) {
    putmsgtext(" warning - no elements of type " + kind3 + " found");
    return;
  }
  const Setmesh m = setmesh();
  const Vec3 point{p[0], p[1], p[2]};
  double best = 3.16e18;
  hxint ties = 0, counted = 0;
  Warnlimit invalid;
  setelems(k->kind, m, [&](const Setelem& e) {
    // Beams count only with all their nodes, a brick with its first.
    if (e.kind == 5 && (e.nodes[0] <= 0 || e.nodes[1] <= 0)) return;
    if (e.kind == 6 && (e.nodes[0] <= 0 || e.nodes[1] <= 0 || e.nodes[2] <= 0)) return;
    if (e.kind == 2 && e.nodes[0] == 0) return;
    // Counted before the validity test, so an invalid element uses up its number: if the second of
    // three is invalid, the last is still number 3. Elements dropped by the returns above take no
    // number.
    ++counted;
    Vec3 c{};
    bool valid = true;
    if (e.kind == 5 || e.kind == 6) {
      // The centre is midway between the two ends: the first and second node for kind 5, the first
      // and third for kind 6. Ends merged into one node make the beam invalid.
      const hxint a = m.repof(e.nodes[0]), b = m.repof(e.nodes[e.kind == 5 ? 1 : 2]);
      valid = a > 0 && b > 0 && a != b;
      if (valid) c = 0.5 * (m.at(a) + m.at(b));
    } else if (e.kind == 1 || e.kind == 3) {
      valid = facecentre(m, e.nodes, c);
    } else {
      valid = brickcentre(m, e, c);
    }
    if (!valid) {
      if (invalid.take()) invalid.say(" warning - element number " + fmti(counted, 9) + " is invalid");
      return;
    }
    const double d = norm2(c - point);
    // Tested before d < best, so a later element that is nearer by rounding alone does not
    // displace the first: with best 4 and d 3.99999997 the gap 3e-8 is within 1e-8 * d, and only
    // ties grows. A new best restarts ties at 1, counting itself, hence ties - 1 in the warning.
    if (1e-8 * d >= std::abs(d - best)) {
      ++ties;
    } else if (d < best) {
      best = d;
      number = counted;
      ties = 1;
    }
  });
  if (print && number > 0) putmsgtext("  nearest " + kind3 + " element is " + fmti(number, 10));
  if (print && ties > 1)
    putmsgtext(" warning - there were " + fmti(ties - 1, 6) + " additional elements with the same distance");
  invalid.close(" There were " + fmti(invalid.count(), 9) + " invalid elements encountered");
}

}  // namespace hx
