// The face-set command of the merge phase: see fsetcmd.h.
//
// A list or a surface only marks faces: a byte of face bits an element of
// each class. The completion then walks each class once over its marked
// elements, assembles the marked faces, orients and stores them; "-" removes faces
// at once, "and" keeps the set's faces whose bits are marked.
#include "partphase/sets/fsetcmd.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/facets/orienttri.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Face code c (0..13): its face kind and element kind (the same numbers),
// its face (0 for a shell).
struct Code {
  hxint kind;
  int face;
};
constexpr Code codes[14] = {{1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                            {3, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
constexpr const char* codewords[14] = {"ls ", "lb1", "lb2", "lb3", "lb4", "lb5", "lb6",
                                       "qs ", "qb1", "qb2", "qb3", "qb4", "qb5", "qb6"};
constexpr const char* kindwarn[4] = {" warning - linear shell element ", " warning - linear brick element ",
                                     " warning - quadratic shell element ", " warning - quadratic brick element "};


// The key of element n's face of code c, and the code of a stored key.
hxint facekeyof(int c, hxint n, hxint side) { return codes[c].face == 0 ? 2 * n + side : 8 * n + codes[c].face; }

struct Fsel {
  hxint t = 0;
  Setop op = Setop::none;
  hxint offset = 0;
  Warnlimit warnings;
  std::array<hxint, 5> count{};  // elements of each kind
  // The marked codes of each element of each kind, from 1: bit 0 a shell
  // code, bit f a brick's face f.
  std::array<std::vector<std::uint8_t>, 5> bits;
  std::array<bool, 5> flag{};  // a code of the kind marked
  void mark(int c, hxint n) {
    const auto k = static_cast<std::size_t>(codes[c].kind);
    bits[k][static_cast<std::size_t>(n)] |= static_cast<std::uint8_t>(1u << codes[c].face);
    flag[k] = true;
  }
  bool marked(int c, hxint n) const {
    const auto& b = bits[static_cast<std::size_t>(codes[c].kind)];
    return n >= 1 && static_cast<std::size_t>(n) < b.size() && (b[static_cast<std::size_t>(n)] >> codes[c].face & 1) != 0;
  }
};

// The face of code c removed at once: a shell on both sides.
void removeface(const Fsel& s, int c, hxint n) {
  const hxint k = codes[c].kind;
  if (codes[c].face == 0) {
    fsetdel(s.t, k, 2 * n, 1, 0);
    fsetdel(s.t, k, 2 * n + 1, 1, 0);
  } else {
    fsetdel(s.t, k, facekeyof(c, n, 0), 1, 0);
  }
}

// A list of elements for code c; false when the command ends.
bool codelist(Fsel& s, int c) {
  const hxint k = codes[c].kind, count = s.count[static_cast<std::size_t>(k)];
  bool stop = false;
  char bad[8];
  const auto refuse = [&] {
    inputerrtext(" error - element number must be positive", 1);
    stop = true;
    return false;
  };
  const auto warn = [&](hxint v) { Warnlimit::say(kindwarn[k - 1] + fmti(satadd(v, s.offset), 8) + " does not exist"); };
  auto take = [&](hxint v) {
    if (v < 1) return refuse();
    const hxint e = satadd(v, s.offset);
    if (e < 1 || e > count) {
      if (s.warnings.take()) warn(v);
      return true;
    }
    if (s.op == Setop::subtract) removeface(s, c, e);
    else s.mark(c, e);
    return true;
  };
  const Listend end = readsetlist("element number", setrangeof(count, s.offset), take, [&](hxint from, hxint to) {
    return setwarnrun(from, to, s.warnings, true, warn) || refuse();
  }, bad, [&](hxint from, hxint to) { return setrunwalk(from, to, take); });
  if (stop || end == Listend::abandoned) return false;
  if (end == Listend::badword) setbadterm(bad);
  return true;
}

// The corners of element e's face of code c (record positions), and all its
// node words: 4, or 9 for a quadratic face.
hxint facewords(const Setelem& e, int c, hxint w[9]) {
  const int f = codes[c].face;
  if (f == 0) {
    const hxint n = e.kind == 1 ? 4 : 8;
    std::copy(e.nodes, e.nodes + n, w);
    if (e.kind == 3) w[8] = e.ninth[0];
    return e.kind == 1 ? 4 : 9;
  }
  for (int q = 0; q < 4; ++q) w[q] = e.nodes[brickwordcorners[f - 1][q] - 1];
  if (e.kind == 2) return 4;
  for (int q = 0; q < 4; ++q) w[4 + q] = e.nodes[brickwordmids[f - 1][q] - 1];
  w[8] = e.ninth[brickwordcentres[f - 1] - 23];
  return 9;
}

// The distinct corners of a face by representative row, in order.
hxint distinctcorners(const Setmesh& m, const hxint w[4], hxint out[4]) {
  hxint d = 0;
  for (int q = 0; q < 4; ++q) {
    const hxint r = m.repof(w[q]);
    if (r < 1 || std::find(out, out + d, r) != out + d) continue;
    out[d++] = r;
  }
  return d;
}

bool surfsel(Fsel& s, const Setmesh& m) {
  hxint sn = 0, q = 0;
  double t = 0.0;
  if (!readsetsurface(sn) || !readsettol(t) || !readintval(" number of nodes in tolerance:", q)) return false;
  if (q < 1 || q > 4) {
    inputerrtext(" error - number of tolerance nodes must be between 1 and 4", 1);
    return false;
  }
  const std::vector<std::uint8_t> near = nearrows(m, sn, t);
  for (hxint k = 1; k <= 4; ++k) {
    if (s.count[static_cast<std::size_t>(k)] < 1) continue;
    setelems(k, m, [&](const Setelem& e) {
      if (!setmatshown(e.mat) || !setpartshown(e.part)) return;
      for (int c = 0; c < 14; ++c) {
        if (codes[c].kind != k) continue;
        hxint w[9], d[4];
        facewords(e, c, w);
        const hxint nd = distinctcorners(m, w, d);
        if (nd < 3) continue;
        hxint in = 0;
        for (hxint j = 0; j < nd; ++j) in += near[static_cast<std::size_t>(d[j])];
        if (in < q) continue;
        if (s.op == Setop::subtract) removeface(s, c, e.number);
        else s.mark(c, e.number);
      }
    });
  }
  return true;
}

void setsel(Fsel& s) {
  char second[8];
  if (readcaseword(" name of the second set:", second) != Status::ok) return;
  hxint q = 0;
  fsetfind(std::string_view(second, 8), q);
  // A misspelt name makes an empty set: said, then applied as any set.
  if (hxint total = 0; fsetcount(q, total), total == 0) putmsgtext(" warning - face set is empty");
  if (s.op == Setop::replace) {
    if (q != s.t) fsetcopy(s.t, q);
    return;
  }
  hxint tmp = 0;
  if (s.op == Setop::intersect) {
    fsetfind("        ", tmp);
    fsetempty(tmp, 0);
  }
  // A union adds the second set's faces of a kind at once, in its order.
  std::vector<Fsetmember> added;
  for (hxint k = 1; k <= fsetkinds; ++k) {
    const hxint base = k == 2 || k == 4 ? 5 : 4;
    added.clear();
    for (const hxint e : fsetentries(q, k)) {
      const hxint key = fsetentryword(e, 1), key2 = base == 5 ? fsetentryword(e, 4) : 0;
      hxint nodes[9] = {};
      for (hxint w = base; w <= fsetentrysize(k); ++w) nodes[w - base] = fsetentryword(e, w);
      if (s.op == Setop::unite) {
        Fsetmember& f = added.emplace_back();
        f.key = key;
        f.key2 = key2;
        std::copy(nodes, nodes + 9, f.nodes);
      } else if (s.op == Setop::subtract) {
        fsetdel(s.t, k, key, 0, key2);
      } else if (fsetmiss(s.t, k, key, key2, 0) == 0) {
        fsetadd(tmp, k, key, key2, 0, nodes);
      }
    }
    fsetaddinorder(s.t, k, added, 0);
  }
  if (s.op == Setop::intersect) fsetmove(s.t, tmp);
}

// "and": the set keeps the faces whose element is marked for their code
// (a brick face also by its second key).
void keepmarked(const Fsel& s) {
  hxint tmp = 0;
  fsetfind("        ", tmp);
  fsetempty(tmp, 0);
  auto markedkey = [&](hxint k, hxint key) {
    const hxint plain = setkey(key);
    if (k == 1 || k == 3) return s.marked(k == 1 ? 0 : 7, plain / 2);
    const hxint n = plain / 8, f = plain - 8 * n;
    return f >= 1 && f <= 6 && s.marked(static_cast<int>((k == 2 ? 0 : 7) + f), n);
  };
  for (hxint k = 1; k <= fsetkinds; ++k) {
    const hxint base = k == 2 || k == 4 ? 5 : 4;
    for (const hxint e : fsetentries(s.t, k)) {
      const hxint key = fsetentryword(e, 1), key2 = base == 5 ? fsetentryword(e, 4) : 0;
      if (!markedkey(k, key) && !(key2 != 0 && markedkey(k, key2))) continue;
      hxint nodes[9] = {};
      for (hxint w = base; w <= fsetentrysize(k); ++w) nodes[w - base] = fsetentryword(e, w);
      fsetadd(tmp, k, key, key2, 0, nodes);
    }
  }
  fsetmove(s.t, tmp);
}

// "=" and "or": the marked faces assembled, oriented and added.
void addmarked(const Fsel& s, const Setmesh& m) {
  const double mode = static_cast<double>(orient.code);
  const Vec3 point{orient.pt[0], orient.pt[1], orient.pt[2]};
  // The faces of a kind are added at once, in the order of the walk.
  std::vector<Fsetmember> added;
  for (hxint k = 1; k <= 4; ++k) {
    if (!s.flag[static_cast<std::size_t>(k)]) continue;
    added.clear();
    setelems(k, m, [&](const Setelem& e) {
      for (int c = 0; c < 14; ++c) {
        if (codes[c].kind != k || !s.marked(c, e.number)) continue;
        Fsetmember f;
        const hxint nw = facewords(e, c, f.nodes);
        bool reversed = false;
        if (faceorient(f.nodes, nw == 4 ? 4 : 8, m, mode, point, reversed) < 3) continue;
        f.key = facekeyof(c, e.number, reversed ? 1 : 0);
        added.push_back(f);
      }
    }, &s.bits[static_cast<std::size_t>(k)]);
    fsetaddinorder(s.t, k, added, 1);
  }
}

}  // namespace

int fsetfacecode(const char w[8]) {
  for (int c = 0; c < 14; ++c)
    if (std::equal(w, w + 3, codewords[c])) return c;
  return -1;
}

hxint faceorient(hxint* words, hxint count, const Setmesh& m, double mode, Vec3 point, bool& reversed) {
  reversed = false;
  hxint r[4];
  for (int q = 0; q < 4; ++q) r[q] = m.repof(words[q]);
  hxint d = 0;
  for (int q = 0; q < 4; ++q)
    if (std::find(r, r + q, r[q]) == r + q) ++d;
  // Two opposite corners repeated leave no area either.
  if (d < 3 || (d == 3 && (r[0] == r[2] || r[1] == r[3]))) return std::min<hxint>(d, 2);
  auto rotate = [&](int shift) {
    std::rotate(words, words + shift, words + 4);
    if (count == 8) std::rotate(words + 4, words + 4 + shift, words + 8);
    std::rotate(r, r + shift, r + 4);
  };
  if (d == 3) {
    if (r[0] == r[1]) rotate(2);
    else if (r[1] == r[2]) rotate(3);
    else if (r[0] == r[3]) rotate(1);
  }
  auto turn = [&] {
    std::swap(words[0], words[1]);
    std::swap(words[2], words[3]);
    std::swap(r[0], r[1]);
    std::swap(r[2], r[3]);
    if (count == 8) std::swap(words[5], words[7]);
    reversed = true;
  };
  if (mode == 2.0) {
    turn();
  } else if (mode != 0.0) {
    const double x[3] = {m.at(r[0]).x, m.at(r[1]).x, m.at(r[2]).x};
    const double y[3] = {m.at(r[0]).y, m.at(r[1]).y, m.at(r[2]).y};
    const double z[3] = {m.at(r[0]).z, m.at(r[1]).z, m.at(r[2]).z};
    hxint nodes[4] = {words[0], words[1], words[2], words[3]};
    const double p[3] = {point.x, point.y, point.z};
    hxint flag = 0;
    orienttri(x, y, z, nodes, p, static_cast<hxint>(mode), 1.0, flag);
    if (flag == 1) turn();
  }
  return d;
}

void fsetcmd() {
  char name[8], opw[8], kind[8];
  if (readcaseword(" name of the set:", name) != Status::ok || readword(" set operator:", opw) != Status::ok) return;
  Fsel s;
  s.op = setopof(opw);
  if (s.op != Setop::replace && s.op != Setop::unite && s.op != Setop::intersect && s.op != Setop::subtract)
    return seterrword(opw, " is an illegal set operator");
  if (readword(" type of face selection:", kind) != Status::ok) return;
  if (wordis(kind, "offset")) {
    if (!readintval(" element offset:", s.offset) || readword(" type of face selection:", kind) != Status::ok)
      return;
  }
  fsetfind(std::string_view(name, 8), s.t);
  if (wordin(kind, {"s", "set"})) return setsel(s);
  const Setmesh m = setmesh();
  for (hxint k = 1; k <= 4; ++k) s.count[static_cast<std::size_t>(k)] = setelemcount(k);
  for (hxint k = 1; k <= 4; ++k)
    s.bits[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(s.count[static_cast<std::size_t>(k)]) + 1, 0);
  if (wordin(kind, {"surface", "srf", "surf"})) {
    if (!surfsel(s, m)) return;
  } else {
    for (;;) {
      const int c = fsetfacecode(kind);
      if (c < 0) return seterrword(kind, " is an illegal set option");
      if (!codelist(s, c)) return;
      if (readword(" another type of face selection or ; :", kind) != Status::ok) return;
      if (wordis(kind, ";")) break;
    }
  }
  if (s.op != Setop::subtract) {
    if (s.op == Setop::replace) fsetempty(s.t, 0);
    if (s.op == Setop::intersect) keepmarked(s);
    else addmarked(s, m);
    s.warnings.close(" warning - there were " + fmti(s.warnings.count(), 8) + " warnings from fset");
  }
}

}  // namespace hx
