// The conditions that name bricks by number, after "alltets": see
// tetfaces.h.
#include "merge/mesh/tetfaces.h"

#include <algorithm>
#include <array>
#include <map>
#include <bit>

#include "core/faces.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "partphase/endsteps/bcfaces.h"

namespace hx {

namespace {

// A face condition switched off, as the deletion switches off those of
// deleted elements: its kind out of the range of every kind.
constexpr hxint switchedoff = 20000;
// The corner values of a face that its command did not give (bcfaces).
const hxint novalue = std::bit_cast<hxint>(-3.16e18);

// The words of one face file's records.
struct Facefile {
  int words, nodes, kind, brick, face, values, order;
  hxint count;
  void (*copy)(hxint, hxint, hxint*);
  void (*upd)(hxint, const hxint*);
  void (*put)(const hxint*);
  // The records of the brick file the conditions name.
  int brickwords;
  void (*bricks)(hxint, hxint, hxint*);
};

void upd4(hxint n, const hxint* r) { scrfc4upd(n, r); }
void put4(const hxint* r) { scrfc4put(r); }
void upd8(hxint n, const hxint* r) { scrfc8upd(n, r); }
void put8(const hxint* r) { scrfc8put(r); }

// The place of node v among the face's corners; -1 when none.
int cornerof(const hxint c[4], hxint v) {
  for (int q = 0; q < 4; ++q)
    if (c[q] == v) return q;
  return -1;
}

// Node row r of the merged node table of n rows.
Vec3 rowat(hxint r, hxint n) {
  if (r < 1 || r > n) return {};
  const auto c = [&](int a) { return wareal(wa::work7, nodecolpos(n, coordcol(a), r)); };
  return {c(0), c(1), c(2)};
}

// A face of a tetrahedron on a brick's face: the tetrahedron's record, its
// face word (1-4) and the positions of its corners in the record.
struct Piece {
  hxint tet;
  int w;
  int pos[4];
};

// The faces of the five tetrahedra (records first ..., their words in
// tets, words a record) that lie on the brick face of corners c (three
// distinct corners of theirs among c), each turned as c runs round the
// face (nrows rows in the merged node table).
std::vector<Piece> piecesof(const hxint* tets, int words, hxint first, const hxint c[4], hxint nrows) {
  const Vec3 normal = cross(rowat(c[2], nrows) - rowat(c[0], nrows), rowat(c[3], nrows) - rowat(c[1], nrows));
  std::vector<Piece> out;
  for (int t = 0; t < 5; ++t) {
    const hxint* tet = tets + t * words;
    for (int w = 1; w <= 4; ++w) {
      Piece p{first + t, w, {}};
      hxint v[4];
      bool on = true;
      for (int q = 0; q < 4; ++q) {
        p.pos[q] = brickwordcorners[w - 1][q];
        v[q] = tet[p.pos[q] - 1];
        on = on && cornerof(c, v[q]) >= 0;
      }
      std::sort(v, v + 4);
      if (!on || std::unique(v, v + 4) - v != 3) continue;
      // Its distinct corners in the face's order.
      hxint d[3];
      int k = 0;
      for (int q = 0; q < 4 && k < 3; ++q) {
        const hxint x = tet[p.pos[q] - 1];
        if (k == 0 || (x != d[k - 1] && x != d[0])) d[k++] = x;
      }
      const Vec3 own = cross(rowat(d[1], nrows) - rowat(d[0], nrows), rowat(d[2], nrows) - rowat(d[0], nrows));
      if (dot(normal, own) < 0.0) std::swap(p.pos[1], p.pos[3]);
      out.push_back(p);
    }
  }
  return out;
}

class Carrier {
 public:
  Carrier(const Facefile& f, hxint nrows) : f_(f), nrows_(nrows) {}

  void run(const Tetrenum& r, Tetfaces& out) {
    std::vector<hxint> recs(static_cast<std::size_t>(f_.count * f_.words));
    if (f_.count > 0) f_.copy(1, f_.count, recs.data());
    std::vector<hxint> tets(static_cast<std::size_t>(5 * f_.brickwords));
    for (hxint n = 1; n <= f_.count; ++n) {
      hxint* rec = recs.data() + (n - 1) * f_.words;
      const hxint kind = rec[f_.kind], b = rec[f_.brick];
      // Conditions alone (no shell, none switched off), on a brick; the
      // topology patches stay the bricks' own.
      if (kind > 0 || kind < -switchedoff / 2 || kind == fc4topopatch || kind == fc4shtoso) continue;
      if (b <= 0 || b > static_cast<hxint>(r.first.size())) continue;
      const hxint first = r.first[static_cast<std::size_t>(b - 1)];
      const int made = r.count[static_cast<std::size_t>(b - 1)];
      if (made == 1) {
        if (first != b) {
          rec[f_.brick] = first;
          f_.upd(n, rec);
        }
        continue;
      }
      if (made != 5) {
        ++out.left;
        rec[f_.kind] -= switchedoff;
        f_.upd(n, rec);
        continue;
      }
      f_.bricks(first, 5, tets.data());
      if (carry(n, rec, first, tets)) ++out.carried;
      else ++out.left;
    }
  }

 private:
  // The record n of brick face corners rec onto the faces of the five
  // tetrahedra (records first ..., their words in tets) that lie on it:
  // the first in its place, the others after the file's last record.
  bool carry(hxint n, hxint* rec, hxint first, const std::vector<hxint>& tets) {
    std::vector<std::array<hxint, 26>> pieces;
    for (const Piece& p : piecesof(tets.data(), f_.brickwords, first, rec + f_.nodes, nrows_))
      pieces.push_back(piece(rec, tets.data() + (p.tet - first) * f_.brickwords, p.tet, p.w, p.pos));
    if (pieces.empty()) {
      rec[f_.kind] -= switchedoff;
      f_.upd(n, rec);
      return false;
    }
    f_.upd(n, pieces[0].data());
    for (std::size_t p = 1; p < pieces.size(); ++p) {
      f_.put(pieces[p].data());
      if (f_.order == 1) meshadd(&Meshcounts::nface4rec);
      else meshadd(&Meshcounts::nface8rec);
      const hxint kind = rec[f_.kind];
      // A radiation enclosure face counts its obstruction as its command
      // gave it, in its first operand.
      bcfamilycount(kind, f_.order, kind == -6 ? static_cast<double>(rec[f_.values + 1]) : 0.0);
    }
    return true;
  }

  // The condition of rec on face word w of tetrahedron tet (record number
  // e), its corners at positions pos of the record.
  std::array<hxint, 26> piece(const hxint* rec, const hxint* tet, hxint e, int w, const int pos[4]) const {
    std::array<hxint, 26> out{};
    std::copy(rec, rec + f_.words, out.begin());
    const hxint* c = rec + f_.nodes;
    int from[4];
    for (int q = 0; q < 4; ++q) {
      out[static_cast<std::size_t>(f_.nodes + q)] = tet[pos[q] - 1];
      from[q] = cornerof(c, tet[pos[q] - 1]);
    }
    const bool pressure = rec[f_.kind] == fc4pressure;
    if (f_.order == 1) {
      // The corners' values (a pressure's, a nodal flux's multipliers)
      // with their corners; a pressure whose first corner has none has one
      // value for its whole face (its other words need not be unset).
      int base = pressure ? f_.values + 1 : rec[f_.kind] == fc4fluxnodal ? f_.values : -1;
      if (pressure && rec[base] == novalue) base = -1;
      if (base >= 0)
        for (int q = 0; q < 4; ++q) out[static_cast<std::size_t>(base + q)] = rec[base + from[q]];
    } else {
      // The mid-side nodes of the piece's edges: an edge of the brick's
      // face keeps its value, the diagonal's middle (the face's centre)
      // takes the face's Coons value of them.
      const int base = f_.values + 1;
      const auto value = [&](int k) { return std::bit_cast<double>(rec[base + k]); };
      for (int q = 0; q < 4; ++q) {
        const int m = brickedgemid(pos[q], pos[(q + 1) % 4]);
        out[static_cast<std::size_t>(f_.nodes + 4 + q)] = m == 0 ? 0 : tet[m - 1];
        if (!pressure || rec[base] == novalue) continue;
        const int fa = from[q], fb = from[(q + 1) % 4];
        out[static_cast<std::size_t>(base + q)] = rec[base + fa];
        hxint v = rec[base + fa];
        if (fb == (fa + 1) % 4) {
          v = rec[base + 4 + fa];
        } else if (fa == (fb + 1) % 4) {
          v = rec[base + 4 + fb];
        } else if (fa != fb) {
          double centre = 0.0;
          for (int k = 0; k < 4; ++k) centre += 0.5 * value(4 + k) - 0.25 * value(k);
          v = std::bit_cast<hxint>(centre);
        }
        out[static_cast<std::size_t>(base + 4 + q)] = v;
      }
      out[static_cast<std::size_t>(f_.nodes + 8)] = 0;
    }
    out[static_cast<std::size_t>(f_.brick)] = e;
    out[static_cast<std::size_t>(f_.face)] = w;
    return out;
  }

  const Facefile& f_;
  hxint nrows_;
};

}  // namespace

Tetfaces tetfaceconds(const Tetrenum& r8, const Tetrenum& r20, hxint nrows) {
  Tetfaces out;
  if (nrows < 1 || walen(wa::work7) < nodecols * nrows) return out;
  const Facefile f4{17,        Fc4w::nodes, Fc4w::mat, Fc4w::brick, Fc4w::face, Fcpressw::value4, 1, scrstate.fc4.count,
                    scrfc4copy, upd4,       put4,      10,          scrbr8copy};
  const Facefile f8{26,        Fc8w::nodes, Fc8w::kind, Fc8w::brick, Fc8w::face, Fcpressw::value8, 2, scrstate.fc8.count,
                    scrfc8copy, upd8,       put8,       29,          scrbr20copy};
  if (!r8.first.empty()) Carrier(f4, nrows).run(r8, out);
  if (!r20.first.empty()) Carrier(f8, nrows).run(r20, out);
  return out;
}

hxint tetsets(const Tetrenum& r8, const Tetrenum& r20, hxint nrows) {
  hxint left = 0;
  const struct {
    hxint ekind, fkind;
    const Tetrenum& r;
    int words;
    void (*bricks)(hxint, hxint, hxint*);
  } files[] = {{ekind::brick8, fkind::brick8, r8, 10, scrbr8copy}, {ekind::brick20, fkind::brick20, r20, 29, scrbr20copy}};
  for (const auto& f : files) {
    if (f.r.first.empty()) continue;
    // What the split made of brick b: its first record and their count.
    const auto made = [&](hxint b, hxint& first) -> int {
      first = 0;
      if (b < 1 || b > static_cast<hxint>(f.r.first.size())) return 0;
      first = f.r.first[static_cast<std::size_t>(b - 1)];
      return f.r.count[static_cast<std::size_t>(b - 1)];
    };
    for (hxint n = 2; n <= setcounts.nesets; ++n) {
      if (esettemporary(n)) continue;
      hxint counts[esetkinds] = {};
      esetcount(n, counts);
      const hxint c = counts[f.ekind - 1];
      if (c == 0) continue;
      std::vector<hxint> list(static_cast<std::size_t>(c)), now;
      hxint got = 0;
      esetmembers(n, f.ekind, list.data(), got, c);
      for (hxint i = 0; i < got; ++i) {
        hxint first = 0;
        const int m = made(list[static_cast<std::size_t>(i)], first);
        if (m == 0) ++left;
        for (int j = 0; j < m; ++j) now.push_back(first + j);
      }
      esetempty(n, f.ekind);
      esetaddinorder(n, f.ekind, now, 1);
    }
    const bool quadratic = f.words == 29;
    std::vector<hxint> tets(static_cast<std::size_t>(5 * f.words));
    // The faces that take the place of face key (8 brick + face word) of
    // corners c, by their corners: each its key and node words.
    struct Face {
      hxint key;
      std::array<hxint, 9> nodes;
    };
    const auto facesof = [&](hxint key, const hxint* c) {
      std::map<std::array<hxint, 3>, Face> out;
      hxint first = 0;
      const int m = made(key / 8, first);
      if (m == 1) {
        Face x{8 * first + key % 8, {}};
        std::copy(c, c + (quadratic ? 9 : 4), x.nodes.begin());
        out.emplace(std::array<hxint, 3>{0, 0, 0}, x);
      }
      if (m != 5) return out;
      f.bricks(first, 5, tets.data());
      for (const Piece& p : piecesof(tets.data(), f.words, first, c, nrows)) {
        const hxint* tet = tets.data() + (p.tet - first) * f.words;
        Face x{8 * p.tet + p.w, {}};
        for (int q = 0; q < 4; ++q) {
          x.nodes[static_cast<std::size_t>(q)] = tet[p.pos[q] - 1];
          const int mid = quadratic ? brickedgemid(p.pos[q], p.pos[(q + 1) % 4]) : 0;
          if (mid > 0) x.nodes[static_cast<std::size_t>(4 + q)] = tet[mid - 1];
        }
        std::array<hxint, 3> corners{};
        std::copy(x.nodes.begin(), x.nodes.begin() + 3, corners.begin());
        std::sort(corners.begin(), corners.end());
        out.emplace(corners, x);
      }
      return out;
    };
    for (hxint n = 2; n <= setcounts.nfsets; ++n) {
      if (fsettemporary(n)) continue;
      const std::vector<hxint> entries = fsetentries(n, f.fkind);
      if (entries.empty()) continue;
      std::vector<Fsetmember> now;
      for (const hxint e : entries) {
        hxint c[9] = {};
        for (hxint w = 5; w <= fsetentrysize(f.fkind); ++w) c[w - 5] = fsetentryword(e, w);
        hxint key = setkey(fsetentryword(e, 1)), key2 = setkey(fsetentryword(e, 4));
        auto a = facesof(key, c);
        auto b = key2 > 0 ? facesof(key2, c) : decltype(a){};
        if (a.empty()) std::swap(a, b);
        if (a.empty()) ++left;
        for (const auto& [corners, x] : a) {
          Fsetmember& m = now.emplace_back();
          m.key = x.key;
          const auto other = b.find(corners);
          m.key2 = other != b.end() ? other->second.key : 0;
          std::copy(x.nodes.begin(), x.nodes.end(), m.nodes);
        }
      }
      fsetempty(n, f.fkind);
      fsetaddinorder(n, f.fkind, now, 1);
    }
  }
  return left;
}

}  // namespace hx
