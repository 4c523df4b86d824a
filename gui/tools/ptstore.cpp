// The point-set editor's points and the point-list cache: see ptstore.h.
#include "gui/tools/ptstore.h"

#include <algorithm>
#include <list>

#include "gui/tools/snapstep.h"
#include "gui/tools/toolwins.h"
#include "part/bitfield.h"

namespace hx {

namespace {

Ptstore points;
// Newest first; a list keeps the first-match rule of a key saved again.
std::list<Ptcacheentry> cache;

Ptcacheentry* cachefind(hxint key) {
  for (Ptcacheentry& e : cache)
    if (e.key == key) return &e;
  return nullptr;
}

}  // namespace

// Numbers outside the stored words read as false instead of reaching bfget1, which counts bits
// from 0. Point 65 is bit 64, the first bit of the second word.
bool Ptpoints::bit(int set, hxint i) const {
  const auto& s = sets[static_cast<std::size_t>(set)];
  return i >= 1 && (i - 1) / 64 < static_cast<hxint>(s.size()) && bfget1(s.data(), i - 1) != 0;
}

// Grows the set as needed but never adds coordinates, so callers keep i within size().
void Ptpoints::put(int set, hxint i, bool on) {
  if (i < 1) return;
  auto& s = sets[static_cast<std::size_t>(set)];
  const auto words = static_cast<std::size_t>((i - 1) / 64 + 1);
  if (s.size() < words) s.resize(words, 0);
  bfput1(s.data(), i - 1, on ? 1 : 0);
}

void Ptpoints::add(double px, double py, double pz) {
  x.push_back(px);
  y.push_back(py);
  z.push_back(pz);
  // All six sets grow together, because redraw uses one word index for the object, mark and active
  // sets. The 65th point brings the second word, zeroed.
  const auto words = static_cast<std::size_t>((size() - 1) / 64 + 1);
  for (auto& s : sets)
    if (s.size() < words) s.resize(words, 0);
}

// Maps an object to its bit set: 0 gives the active set, 3 gives set 4, and anything else gives
// -1, which callers must test before indexing.
int Ptstore::objset(hxint k) const {
  if (k == 0) return ptset::active;
  if (k >= 1 && k <= 4) return ptset::bnd1 + static_cast<int>(k) - 1;
  return -1;
}

bool Ptstore::newinit() {
  const bool was = started_;
  if (!started_) new_ = Ptpoints{};
  started_ = true;
  return was;
}

bool Ptstore::add(double x, double y, double z, hxint k, hxint edited) {
  newinit();
  if (addhold_ == 1) return false;
  const hxint c = new_.size();
  if (c > 0) {
    const int s = objset(edited);
    // This has to precede the commit below, which copies the mark bit along with the others and
    // leaves no new point c to write to.
    new_.put(ptset::mark, c, s >= 0 && new_.bit(s, c));
  }
  // A full store is committed first, so that no addition is refused.
  if (c >= ptnewmax) commit();
  new_.add(x, y, z);
  // The count is read again because a commit may have emptied the new points: with 500 of them,
  // the added point becomes new point 1, not 501.
  const hxint j = new_.size();
  new_.put(ptset::active, j, k >= 0 && k <= 4);
  new_.put(ptset::mark, j, false);
  for (hxint b = 1; b <= 4; ++b) new_.put(ptset::bnd1 + static_cast<int>(b) - 1, j, b == k);
  return true;
}

hxint Ptstore::drop(hxint k) {
  newinit();
  const hxint c = new_.size();
  if (k <= 0 || c == 0) return k;
  // Asking for more than there are drops them all: 3 points and k = 5 keep 0. Committed points are
  // never dropped.
  const hxint keep = std::max<hxint>(c - k, 0);
  Ptpoints kept;
  for (hxint j = 1; j <= keep; ++j) {
    kept.add(new_.x[static_cast<std::size_t>(j - 1)], new_.y[static_cast<std::size_t>(j - 1)],
             new_.z[static_cast<std::size_t>(j - 1)]);
    for (int s = 0; s < ptset::count; ++s) kept.put(s, j, new_.bit(s, j));
  }
  new_ = std::move(kept);
  return 0;
}

hxint Ptstore::newcount(hxint k) const {
  if (k < 0) return new_.size();
  const int s = objset(k);
  if (s < 0) return 0;
  hxint n = 0;
  for (hxint j = 1; j <= new_.size(); ++j) n += new_.bit(s, j) ? 1 : 0;
  return n;
}

void Ptstore::commit() {
  newinit();
  // Taken before the loop, since store_ grows with each add. With 3 points committed, new point 2
  // becomes point 5, the number it already had.
  const hxint n = store_.size();
  for (hxint j = 1; j <= new_.size(); ++j) {
    const auto u = static_cast<std::size_t>(j - 1);
    store_.add(new_.x[u], new_.y[u], new_.z[u]);
    for (int s = 0; s < ptset::count; ++s) store_.put(s, n + j, new_.bit(s, j));
  }
  new_ = Ptpoints{};
}

hxint Ptstore::get(hxint n, hxint cur, Ptinfo& out) const {
  if (n < 1 || n > total()) return 2;
  const bool old = n <= store_.size();
  const Ptpoints& p = old ? store_ : new_;
  const hxint i = old ? n : n - store_.size();
  const auto u = static_cast<std::size_t>(i - 1);
  Ptinfo r{p.x[u], p.y[u], p.z[u], 0, 0};
  // Set s becomes mask bit s: an active point on boundary 2 alone has sets 0 and 3, so its mask is
  // 1 + 8 = 9.
  for (int s = 0; s < ptset::count; ++s)
    if (p.bit(s, i)) r.mask |= hxint{1} << s;
  const bool active = p.bit(ptset::active, i);
  // With the surface displayed every point is shown, active or not; with a boundary displayed only
  // active ones are. A displayed object outside 0..4 leaves both false.
  bool shown = false, member = false;
  if (dispobj_ == 0) {
    shown = true;
    member = active;
  } else if (dispobj_ >= 1 && dispobj_ <= 4) {
    shown = active;
    member = p.bit(objset(dispobj_), i);
  }
  r.flags = (shown ? 1 : 0) | (member ? 2 : 0) | (n == cur ? 4 : 0);
  out = r;
  return 0;
}

hxint Ptstore::setxyz(hxint n, double x, double y, double z) {
  if (n < 1 || n > total()) return 2;
  const bool old = n <= store_.size();
  Ptpoints& p = old ? store_ : new_;
  const auto u = static_cast<std::size_t>((old ? n : n - store_.size()) - 1);
  p.x[u] = x;
  p.y[u] = y;
  p.z[u] = z;
  return 0;
}

bool Ptstore::setmember(hxint j, hxint k, bool on) {
  const int s = objset(k);
  // The upper bound matters because put would otherwise grow the set for a point that has no
  // coordinates.
  if (s < 0 || j < 1 || j > new_.size()) return false;
  new_.put(s, j, on);
  return true;
}

void Ptstore::mark(hxint k) {
  const int s = objset(k);
  if (s < 0) return;
  for (hxint j = 1; j <= new_.size(); ++j) new_.put(ptset::mark, j, new_.bit(s, j));
}

// Works a word at a time, so that 64 points with equal bits in both sets cost one comparison.
// Calling mark first makes the mark set a snapshot to which a later exchange returns.
std::vector<Ptchange> Ptstore::redraw(hxint k) {
  std::vector<Ptchange> out;
  const int s = objset(k);
  const hxint c = new_.size();
  if (s < 0 || c == 0) return out;
  auto& obj = new_.sets[static_cast<std::size_t>(s)];
  auto& mk = new_.sets[static_cast<std::size_t>(ptset::mark)];
  const auto& act = new_.sets[static_cast<std::size_t>(ptset::active)];
  for (std::size_t w = 0; w < obj.size() && w < mk.size(); ++w) {
    // For k = 0 the object's set is the active set itself, so no word may be skipped on its
    // account.
    const bool skip = k >= 1 && act[w] == 0;
    if (!skip && obj[w] != mk[w]) {
      for (hxint l = 0; l < 64; ++l) {
        const hxint j = static_cast<hxint>(w) * 64 + l + 1;
        if (j > c) break;
        if (k >= 1 && !new_.bit(ptset::active, j)) continue;
        const bool o = new_.bit(s, j), m = new_.bit(ptset::mark, j);
        // The mark bit is reported because it is the membership the point has after the swap. The
        // number counts the committed points too: with 10 of them, new point 3 is listed as 13.
        if (o != m) out.push_back({store_.size() + j, m});
      }
    }
    // The swap waits until the bits are compared, since bit() reads these same words. It takes
    // whole words, so bits of inactive points change sides too, without being listed.
    std::swap(obj[w], mk[w]);
  }
  return out;
}

// Stops at the first error, so counts and corners then cover only the points examined up to there.
Ptcheck Ptstore::check() const {
  Ptcheck r;
  // Corner c lies on boundaries c and c - 1 (corner 1 on 1 and 4).
  constexpr int pairs[4][2] = {{1, 4}, {1, 2}, {2, 3}, {3, 4}};
  for (hxint j = 1; j <= new_.size(); ++j) {
    if (!new_.bit(ptset::active, j)) continue;
    std::array<hxint, 4> b{};
    for (int k = 0; k < 4; ++k) b[static_cast<std::size_t>(k)] = new_.bit(ptset::bnd1 + k, j) ? 1 : 0;
    const hxint g = b[0] + b[1] + b[2] + b[3];
    if (g == 0) ++r.counts[4];
    if (g > 3) {
      r.error = 5;
      return r;
    }
    // A point on two neighbouring boundaries claims their corner: 1 and 2 give corner 2. One on 1,
    // 2 and 3 claims corners 2 and 3, while one on 1 and 3 claims none.
    for (int c = 0; c < 4; ++c) {
      if (b[static_cast<std::size_t>(pairs[c][0] - 1)] == 0 || b[static_cast<std::size_t>(pairs[c][1] - 1)] == 0)
        continue;
      if (r.corners[static_cast<std::size_t>(c)] != 0) {
        r.error = c + 1;
        return r;
      }
      r.corners[static_cast<std::size_t>(c)] = j;
    }
    // A corner point counts on each of its boundaries, so the sum of the counts can exceed the
    // number of active points.
    for (int k = 0; k < 4; ++k) r.counts[static_cast<std::size_t>(k)] += b[static_cast<std::size_t>(k)];
  }
  return r;
}

std::array<std::vector<double>, 5> Ptstore::split() const {
  std::array<std::vector<double>, 5> lists;
  for (hxint j = 1; j <= new_.size(); ++j) {
    if (!new_.bit(ptset::active, j)) continue;
    int on = -1, g = 0;
    for (int k = 0; k < 4; ++k)
      if (new_.bit(ptset::bnd1 + k, j)) {
        on = k;
        ++g;
      }
    // Past this line a point has at most one boundary, so "on" names it whenever g is 1.
    if (g >= 2) continue;
    auto& l = lists[static_cast<std::size_t>(g == 0 ? 4 : on)];
    const auto u = static_cast<std::size_t>(j - 1);
    // Only the listed copy is snapped; the stored coordinates stay as they were.
    l.insert(l.end(), {snapcoord(new_.x[u]), snapcoord(new_.y[u]), snapcoord(new_.z[u])});
  }
  return lists;
}

hxint Ptstore::dispobj(hxint v) {
  const hxint old = dispobj_;
  // Since -1 means read, it can't be stored; other values are not range-checked.
  if (v != -1) dispobj_ = v;
  return old;
}

hxint Ptstore::addhold(hxint v) {
  const hxint old = addhold_;
  // Only the value 1 makes add refuse points.
  if (v != -1) addhold_ = v;
  return old;
}

Ptstore& ptstore() { return points; }
void ptstorereset() { points = Ptstore{}; }

// The window is tested before the number, so a closed editor gives 1 even for a number out of
// range.
hxint ptedget(hxint n, hxint cur, Ptinfo& out) { return ptedpanel() == 0 ? 1 : points.get(n, cur, out); }
hxint ptedsetxyz(hxint n, double x, double y, double z) {
  return ptedpanel() == 0 ? 1 : points.setxyz(n, x, y, z);
}

void ptcachestore(hxint key, hxint n, hxint flag1, hxint flag2, const double* t1, const double* t2, hxint d,
                  hxint e, const double* pts) {
  n = std::max<hxint>(n, 0);
  // A known key is refilled where it stands in the list; only a new key goes to the front.
  Ptcacheentry* p = cachefind(key);
  if (p == nullptr) {
    cache.push_front(Ptcacheentry{});
    p = &cache.front();
    p->key = key;
  }
  p->n = n;
  p->flag1 = flag1;
  p->flag2 = flag2;
  p->d = d;
  p->e = e;
  if (flag1 == 1 && t1 != nullptr) std::copy(t1, t1 + 3, p->t1.begin());
  if (flag2 == 1 && t2 != nullptr) std::copy(t2, t2 + 3, p->t2.begin());
  // Zeroing first drops the old list and leaves n points at the origin when pts is null.
  p->pts.assign(static_cast<std::size_t>(3 * n), 0.0);
  if (pts != nullptr) std::copy(pts, pts + 3 * n, p->pts.begin());
}

hxint ptcachefetch(hxint key, hxint& n, hxint& flag1, hxint& flag2, double* t1, double* t2, hxint& d,
                   hxint& e) {
  const Ptcacheentry* p = cachefind(key);
  if (p == nullptr) return 1;
  n = p->n;
  flag1 = p->flag1;
  flag2 = p->flag2;
  d = p->d;
  e = p->e;
  // The flags tested are the ones just fetched, not those the caller passed in.
  if (flag1 == 1 && t1 != nullptr) std::copy(p->t1.begin(), p->t1.end(), t1);
  if (flag2 == 1 && t2 != nullptr) std::copy(p->t2.begin(), p->t2.end(), t2);
  return 0;
}

hxint ptcachepoint(hxint key, hxint i, double& x, double& y, double& z) {
  const Ptcacheentry* p = cachefind(key);
  if (p == nullptr || i < 0 || i >= p->n) return 1;
  // Here i counts from 0, unlike the point numbers of Ptstore: i = 2 reads values 6, 7 and 8.
  const auto u = static_cast<std::size_t>(3 * i);
  x = p->pts[u];
  y = p->pts[u + 1];
  z = p->pts[u + 2];
  return 0;
}

void ptcachereset() { cache.clear(); }

}  // namespace hx
