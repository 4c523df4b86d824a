// Composite curve chaining: see igescompchain.h.
#include "geometry/iges/igescompchain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"

namespace hx {

namespace {

using P3 = std::array<double, 3>;

// Orients the members of a composite curve by comparing squared distances between their ends.
// igescompflip turns the member records themselves round, which changes what later readers of
// those records get. igescompchain leaves the records alone and sets one bit per reversed member
// in the shared directory state, where the evaluation of composites picks them up. The first
// compares ends with each member's own matrix applied, the second compares them untransformed.
// Both entry points that take a curve number make that curve the current one.
double d2(const P3& a, const P3& b) {
  const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return x * x + y * y + z * z;
}

// Type 102 is absent, so a composite nested in a composite does not count as a curve here.
bool curvetype(hxint t) { return t == 100 || t == 104 || t == 106 || t == 110 || t == 112 || t == 126; }

// A member's end with its own matrix applied; false for a type that is not
// a curve.
bool endof(hxint e, double s, P3& p) {
  const hxint off = igesrecof(e);
  if (off < 0) return false;
  const hxint t = igesdirget(e, igesdw::type);
  if (!curvetype(t) || !igescrvrecpt(off, t, s, p)) return false;
  // Members can have different matrices, so their ends are comparable only after each has been
  // moved by its own.
  std::array<double, 12> m;
  igesrecxf(off, m);
  igesxfpt(m, p[0], p[1], p[2]);
  return true;
}

void flip(hxint e) {
  const hxint off = igesrecof(e);
  if (off >= 0) igesflipmember(igesdirget(e, igesdw::type), off);
}

// A member's end untransformed; p kept for a member that is not a curve.
void memberend(hxint e, double s, P3& p) {
  const hxint off = igesrecof(e);
  if (off >= 0) igesmemberend(igesdirget(e, igesdw::type), off, s, p[0], p[1], p[2]);
}

}  // namespace

void igesmemberend(hxint type, hxint paroff, double s, double& x, double& y, double& z) {
  // The point starts from the caller's values and is copied back on success alone, which keeps x,
  // y and z for a record that can't be evaluated.
  std::array<double, 3> p{x, y, z};
  if (!curvetype(type) || !igescrvrecpt(paroff, type, s, p)) return;
  x = p[0], y = p[1], z = p[2];
}

void igesflipmember(hxint type, hxint paroff) {
  const auto R = [&](hxint k) { return igesparreal(paroff, k); };
  const auto W = [&](hxint k, double v) { igesparsetreal(paroff, k, v); };
  switch (type) {
    case 100:
      // The first write needs the old sweep, so it must come before the sign change. A start of
      // 0.5 with sweep 1 becomes 1.5 with sweep -1, which ends at 0.5.
      W(21, R(21) + R(22)), W(22, -R(22));
      break;
    case 104:
      W(27, R(27) + R(28)), W(28, -R(28));
      break;
    case 106: {
      // The point count comes from the record, so the last coordinate word is checked against the
      // record's length before anything is swapped.
      const hxint n = igesparint(paroff, 15);
      if (n < 1 || 15 + 3 * n > igesparint(paroff, igespw::length) - 2) return;
      for (hxint i = 1; i <= n / 2; ++i)
        for (hxint c = 0; c < 3; ++c) {
          // Point i changes places with point n + 1 - i. For n = 5 the first pass swaps words 16
          // to 18 with 28 to 30, and the middle point stays.
          const hxint a = 13 + 3 * i + c, b = 13 + 3 * (n + 1 - i) + c;
          const double t = R(a);
          W(a, R(b)), W(b, t);
        }
      break;
    }
    case 110:
      for (hxint c = 0; c < 3; ++c) {
        const double t = R(14 + c);
        W(14 + c, R(17 + c)), W(17 + c, t);
      }
      break;
    case 112:
      // The coefficients stay as they are; the flag makes the evaluation run from 1 - t instead.
      igesparsetint(paroff, 15, 1 - igesparint(paroff, 15));
      break;
    case 126: {
      // The two range words follow m + k knots, m weights and 3 * m coordinates. Exchanging them
      // is enough, because the evaluation interpolates from the first to the second whichever is
      // larger.
      const hxint m = igesparint(paroff, 14), k = igesparint(paroff, 15), v0 = 18 + 5 * m + k;
      if (m < 1 || k < 1 || v0 + 1 > igesparint(paroff, igespw::length) - 2) return;
      const double a = R(v0);
      W(v0, R(v0 + 1)), W(v0 + 1, a);
      break;
    }
    default:
      break;
  }
}

void igescompflip(std::span<const hxint> members) {
  const std::size_t n = members.size();
  if (n < 2) return;
  P3 s1{}, e1{}, prev{};
  for (std::size_t i = 0; i < n; ++i) {
    const hxint e = members[i];
    // An entity number outside the directory gets type 0, which the test below refuses.
    const hxint t = e >= 1 && e <= igesdircount() ? igesdirget(e, igesdw::type) : 0;
    P3 s{}, f{};
    if (t < 100 || t > 126 || !endof(e, 0.0, s) || !endof(e, 1.0, f)) return;
    if (i == 0) {
      // The first member can't be oriented alone, so its ends are kept until the second is known.
      s1 = s, e1 = f;
      continue;
    }
    if (i == 1) {
      // The four joints are: neither flipped (a), first flipped (b), second flipped (c), both
      // flipped (d). The smallest wins, and ties go in that order, so members that already meet
      // are left alone. For a first member from (0,0,0) to (1,0,0) and a second from (0,0,0) to
      // (0,1,0) the values are 1, 0, 2, 1, and the first is flipped.
      const double a = d2(s, e1), b = d2(s, s1), c = d2(f, e1), d = d2(f, s1);
      const double m = std::min({a, b, c, d});
      const bool first = m != a && (m == b || m != c), second = m != a && m != b;
      if (first) flip(members[0]);
      if (second) flip(e);
      // The end left open for the next member; s and f were read before the flip, so a flipped
      // member now ends at s.
      prev = second ? s : f;
      continue;
    }
    if (d2(s, prev) > d2(f, prev)) {
      flip(e);
      prev = s;
    } else {
      prev = f;
    }
  }
}

void igescurvcomp(hxint n) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  if (type != 102 || off < 0) return;
  const hxint m = igesparint(off, 14);
  // The member list must fit in the record before its entity numbers are read.
  if (m < 0 || 14 + m > igesparint(off, igespw::length) - 2) return;
  std::vector<hxint> members(static_cast<std::size_t>(m));
  for (hxint j = 0; j < m; ++j) members[static_cast<std::size_t>(j)] = igesparint(off, 15 + j);
  igescompflip(members);
}

void igescompchain(hxint n) {
  Igesdirstate& st = geometry::igesdirstate;
  // Cleared first, so that each early return leaves the composite evaluated without reversals.
  st.chainvalid = 0;
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  if (type != 102 || off < 0) return;
  const hxint m = igesparint(off, 14);
  // The limit keeps every member's bit inside chainrev.
  if (m < 2 || m > igeschainbits || 14 + m > igesparint(off, igespw::length) - 2) return;
  const auto member = [&](hxint i) { return igesparint(off, 14 + i); };
  // Ends of member i (from 1), and its sides: the member end (member,
  // code 1 start or 2 end) whose point stands for each joint, 0 unlinked.
  std::vector<P3> s(static_cast<std::size_t>(m + 1)), e(static_cast<std::size_t>(m + 1));
  double big = 0.0, chords = 0.0;
  for (hxint i = 1; i <= m; ++i) {
    P3& a = s[static_cast<std::size_t>(i)];
    P3& b = e[static_cast<std::size_t>(i)];
    // A member that is not a curve leaves its ends at the origin, where the vectors start, and
    // still takes part in the linking.
    memberend(member(i), 0.0, a);
    memberend(member(i), 1.0, b);
    for (int c = 0; c < 3; ++c) big = std::max({big, std::fabs(a[c]), std::fabs(b[c])});
    chords += std::sqrt(d2(a, b));
  }
  // The tolerance is the larger of a thousandth of the mean chord and 1e-4 of the largest
  // coordinate. Four members of chord 10 with coordinates up to 200 give 0.01 and 0.02, so 0.02 is
  // used.
  const double tol = std::max(0.001 * chords / static_cast<double>(m), 1e-4 * big), tol2 = tol * tol;
  struct Side {
    hxint member = 0, code = 0;
  };
  std::vector<Side> start(static_cast<std::size_t>(m + 1)), end(static_cast<std::size_t>(m + 1));
  const auto S = [&](hxint i) -> const P3& { return s[static_cast<std::size_t>(i)]; };
  const auto E = [&](hxint i) -> const P3& { return e[static_cast<std::size_t>(i)]; };
  // The neighbours wrap round, so the last member and the first are also tried as a joint. With
  // two members both neighbours are the same one.
  const auto prevof = [&](hxint i) { return i == 1 ? m : i - 1; };
  const auto nextof = [&](hxint i) { return i == m ? 1 : i + 1; };
  for (hxint i = 1; i <= m; ++i) {
    const hxint p = prevof(i), q = nextof(i);
    const auto nearest = [&](const P3& x) { return std::min({d2(x, S(p)), d2(x, E(p)), d2(x, S(q)), d2(x, E(q))}); };
    // An end that already meets a neighbour stands for itself and is no longer free for linking.
    if (nearest(S(i)) <= tol2) start[static_cast<std::size_t>(i)] = {i, 1};
    if (nearest(E(i)) <= tol2) end[static_cast<std::size_t>(i)] = {i, 2};
  }
  // A free end takes the nearest free end of a neighbour, and that one
  // itself as its point.
  const auto link = [&](hxint i, const P3& x, Side& side) {
    const hxint p = prevof(i), q = nextof(i);
    const auto free = [](const Side& sd) { return sd.member == 0; };
    // Ends already taken get a huge distance, so that a free one wins over them.
    const double a = free(start[static_cast<std::size_t>(p)]) ? d2(x, S(p)) : 1e18;
    const double b = free(end[static_cast<std::size_t>(p)]) ? d2(x, E(p)) : 1e18;
    const double c = free(start[static_cast<std::size_t>(q)]) ? d2(x, S(q)) : 1e18;
    const double d = free(end[static_cast<std::size_t>(q)]) ? d2(x, E(q)) : 1e18;
    const double mn = std::min({a, b, c, d});
    // Both slots receive the same side, so the two ends later yield one identical point and the
    // neighbour's end is no longer free. Linking therefore depends on the list order.
    if (mn == a) side = start[static_cast<std::size_t>(p)] = {p, 1};
    else if (mn == b) side = end[static_cast<std::size_t>(p)] = {p, 2};
    else if (mn == c) side = start[static_cast<std::size_t>(q)] = {q, 1};
    else side = end[static_cast<std::size_t>(q)] = {q, 2};
  };
  for (hxint i = 1; i <= m; ++i) {
    if (start[static_cast<std::size_t>(i)].member == 0) link(i, S(i), start[static_cast<std::size_t>(i)]);
    if (end[static_cast<std::size_t>(i)].member == 0) link(i, E(i), end[static_cast<std::size_t>(i)]);
  }
  const auto pointof = [&](const Side& sd) {
    P3 p{};
    memberend(member(sd.member), sd.code == 1 ? 0.0 : 1.0, p);
    return p;
  };
  st.chainrev.reset();
  const P3 p1 = pointof(start[1]), p2 = pointof(end[1]), p3 = pointof(start[2]), p4 = pointof(end[2]);
  const double d13 = d2(p1, p3), d14 = d2(p1, p4), d23 = d2(p2, p3), d24 = d2(p2, p4);
  const double mn = std::min({d13, d14, d23, d24});
  // The first member is reversed when its start is nearest to either end of the second, and the
  // second when its end makes the nearest joint.
  if (mn == d13 || mn == d14) st.chainrev.set(0);
  const bool second = mn == d14 || mn == d24;
  if (second) st.chainrev.set(1);
  P3 chainend = second ? p3 : p4;
  for (hxint k = 3; k <= m; ++k) {
    const P3 ps = pointof(start[static_cast<std::size_t>(k)]), pe = pointof(end[static_cast<std::size_t>(k)]);
    // Equal distances reverse the member here, whereas igescompflip keeps it. The start and end
    // were taken before the reversal, so a reversed member leaves the chain at ps.
    if (d2(chainend, pe) <= d2(chainend, ps)) {
      st.chainrev.set(static_cast<std::size_t>(k - 1));
      chainend = ps;
    } else {
      chainend = pe;
    }
  }
  st.chainvalid = st.chainrev.any() ? 1 : 0;
}

}  // namespace hx
