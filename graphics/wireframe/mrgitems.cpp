// The labels and items of the merge picture's display list: see mrgitems.h.
#include "graphics/wireframe/mrgitems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlbound.h"
#include "graphics/hiddenline/hllabels.h"
#include "graphics/hiddenline/hllocated.h"
#include "graphics/hiddenline/hlsets.h"
#include "graphics/view/projscene.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/facecond.h"
#include "graphics/wireframe/grids.h"
#include "graphics/wireframe/labelframe.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/nodecond.h"
#include "graphics/wireframe/numlabel.h"
#include "input/coordsys.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Draws what is laid over the mesh for single elements and nodes: numbers, local axes, shell
// normals and a fitted surface. The element drawers ask the Mrgctx for window positions, depths
// and the front test, and leave out an element when one of its nodes fails that test. Elements
// come from the lists of polylists() or from scratch records, which are rewound and then read
// strictly forward. Element and enclosure numbers are skipped when labelfree refuses their place
// in the label map. The fitted surface comes through a hook, so nothing of it is drawn until
// setfitdrawhook has been called.
bool classon(hxint cls, bool second) { return classshown(elemshow(), second, cls); }

// Indexes its tables with cls - 1 unchecked, so callers must have limited cls to 1 to 3 first, as
// both label drawers do.
const char* elemtitle(hxint cls, bool second) {
  static const char* const first[3] = {"Hexmaker draw 3D elements", "Hexmaker draw 2D elements",
                                       "Hexmaker draw 1D elements"};
  static const char* const quad[3] = {"Hexmaker draw 2nd order 3D elements", "Hexmaker draw 2nd order 2D elements",
                                      "Hexmaker draw 2nd order 1D elements"};
  return second ? quad[cls - 1] : first[cls - 1];
}

void centred(Labelframe& f, double x, double y, hxint number) {
  if (f.map == nullptr || !(x > 0.0 && x < 0.995 && y > 0.0 && y < 0.995)) return;
  const std::string t = numtext(number);
  const hxint n = static_cast<hxint>(t.size());
  const double x0 = x - 0.5 * f.cw * static_cast<double>(n), y0 = y - 0.5 * f.ch;
  if (labelfree(labelcol(x0), labelrowdown(y0), f.map, f.w, f.h, n) != 0) return;
  if (labelregister(x0, y0, t, 11)) picdrawtext(x0, y0, t, 0);
}

}  // namespace

void drwelemlabels(const Mrgctx& c, hxint cls) {
  if (cls < 1 || cls > 3 || !classon(cls, false)) return;
  Labelframe f(c.title, elemtitle(cls, false));
  // A first-order 1D record repeats its ends as a, b, b, a, so the first two words are enough for
  // its midpoint; the other classes average four corners.
  const int nodes = cls == 3 ? 2 : 4;
  forclassrecs(polylists(), elemshow(), false, cls, [&](const std::int64_t* w) {
    double x = 0.0, y = 0.0;
    bool ok = true;
    // The loop stops at the first node that fails the front test. The sums are then incomplete,
    // which does no harm because they are used only while ok is still true.
    for (int k = 0; k < nodes && ok; ++k) {
      ok = c.front(w[k]);
      x += c.wx(w[k]) / nodes;
      y += c.wy(w[k]) / nodes;
    }
    if (ok) centred(f, x, y, w[5]);
  });
}

void drwelemlabels2(const Mrgctx& c, hxint cls) {
  if (cls < 1 || cls > 3 || !classon(cls, true)) return;
  Labelframe f(c.title, elemtitle(cls, true));
  forclassrecs(polylists(), elemshow(), true, cls, [&](const std::int64_t* w) {
    double x = 0.0, y = 0.0;
    if (cls == 3) {
      // The second word of a second-order 1D record is taken as its middle node, so the number
      // sits there and only that node has to pass the front test.
      if (!c.front(w[1])) return;
      x = c.wx(w[1]);
      y = c.wy(w[1]);
    } else {
      bool ok = true;
      for (int k = 0; k < 8 && ok; ++k) ok = c.front(w[k]);
      if (!ok) return;
      for (int k = 0; k < 8; ++k) {
        // Corners are at even and mid-side nodes at odd places. The weights add up to 4 * 0.5 - 4
        // * 0.25 = 1 and give the centre of the curved face. On a unit square the x sums are 2 for
        // the corners and 2 for the mid-sides: -0.5 + 1.0 = 0.5.
        const double f8 = k % 2 == 1 ? 0.5 : -0.25;
        x += f8 * c.wx(w[k]);
        y += f8 * c.wy(w[k]);
      }
    }
    centred(f, x, y, w[10]);
  });
}

// Trailing blanks are dropped, then one to three different letters are accepted in any order: "ts
// " sets s and t, while "rr", "rx" and an all-blank word fail. All three flags are false whenever
// the result is false.
bool localaxes(const std::string& word, bool& r, bool& s, bool& t) {
  r = s = t = false;
  std::string w = word;
  while (!w.empty() && w.back() == ' ') w.pop_back();
  if (w.empty() || w.size() > 3) return false;
  for (const char ch : w) {
    // Any letter other than r or s binds to t here, so the letter itself must be tested before the
    // flag is set.
    bool& a = ch == 'r' ? r : ch == 's' ? s : t;
    if ((ch != 'r' && ch != 's' && ch != 't') || a) {
      r = s = t = false;
      return false;
    }
    a = true;
  }
  // Two letters name a pair; three the whole frame.
  return true;
}

// A number outside 1 to 7 takes the blank word in slot 0, which localaxes then refuses, so
// drwlocaxes draws nothing for it.
std::string axisword(hxint which) {
  static const char* const words[8] = {"   ", "r  ", "s  ", "t  ", "rs ", "st ", "tr ", "rst"};
  return words[which >= 1 && which <= 7 ? which : 0];
}

namespace {

struct P3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The axis pens: classes 4, 5 and 6, changed only when another is wanted.
struct Axispen {
  // Starts at -1 so that the first use sets the pen whatever colour was current before.
  hxint last = -1;
  void use(int axis) {
    const hxint want = itemcolor(4 + axis);
    if (want != last) pencolor(want);
    last = want;
  }
};

// Averages x and y only and leaves z at 0, which is enough because the axis lines are drawn flat
// with drawseg.
P3 mean(const P3* p, std::initializer_list<int> k) {
  P3 m;
  for (const int i : k) {
    m.x += p[i].x / static_cast<double>(k.size());
    m.y += p[i].y / static_cast<double>(k.size());
  }
  return m;
}

}  // namespace

void drwlocaxes(const Mrgctx& c, const std::string& word) {
  bool on[3];
  if (!localaxes(word, on[0], on[1], on[2])) return;
  if (c.title) {
    drawtitle(c, "Hexmaker draw element local     axis");
    for (int a = 0; a < 3; ++a) {
      if (!on[a]) continue;
      pencolor(itemcolor(4 + a));
      // The title leaves five blanks at columns 27 to 31, counted from 0. The letters go to
      // columns 28, 29 and 30 of a blank text of the same 36 characters, so each wanted letter
      // falls into the gap in the colour of its own axis. Changing the title's wording means
      // moving these columns too.
      std::string t(36, ' ');
      t[static_cast<std::size_t>(28 + a)] = "rst"[a];
      picdrawtext(0.01, 1.0 - 2.0 * c.ch, t, 0);
    }
  }
  Axispen pen;
  auto axis = [&](int a, const P3& from, const P3& to) {
    if (!on[a]) return;
    pen.use(a);
    drawseg(from.x, from.y, to.x, to.y);
  };
  auto win = [&](hxint g) { return P3{c.wx(g), c.wy(g), c.depth(g) * viewstate.zoom}; };
  if (mesh.nbrick8 > 0 && drawset.classes[2] != 0 && c.table != nullptr)
    forpartbricks(c, [&](const hxint* rec, hxint i) {
      if (partflag(i) == 0 || matflag(rec[Br8w::mat]) == 0) return;
      P3 p[8];
      for (int k = 0; k < 8; ++k) {
        if (!c.front(rec[k])) return;
        p[k] = win(rec[k]);
      }
      // Each axis runs from the brick's centre to the centre of one face: t to nodes 4 to 7, r to
      // nodes 1, 2, 5, 6 and s to nodes 2, 3, 6, 7, counted from 0.
      const P3 g = mean(p, {0, 1, 2, 3, 4, 5, 6, 7});
      axis(2, g, mean(p, {4, 5, 6, 7}));
      axis(0, g, mean(p, {1, 2, 5, 6}));
      axis(1, g, mean(p, {2, 3, 6, 7}));
    });
  if (mesh.nshell4 > 0 && drawset.classes[1] != 0) {
    forpartshells(c, [&](const hxint* rec, hxint i) {
      // The brick and beam walkers already drop records whose material is 0 or less; for shells
      // that test is made here, before matflag is asked about the material.
      if (partflag(i) == 0 || rec[Fc4w::mat] <= 0 || matflag(rec[Fc4w::mat]) == 0) return;
      P3 p[4];
      for (int k = 0; k < 4; ++k) {
        if (!c.front(rec[k])) return;
        p[k] = win(rec[k]);
      }
      // The axes of a shell end at the middles of two edges: r at the edge of nodes 1 and 2, s at
      // the edge of nodes 2 and 3.
      const P3 g = mean(p, {0, 1, 2, 3});
      axis(0, g, mean(p, {1, 2}));
      axis(1, g, mean(p, {2, 3}));
    });
  }
  if (mesh.nbeam2 > 0 && drawset.classes[0] != 0)
    forpartbeams(c, [&](const hxint* rec, hxint i) {
      if (partflag(i) == 0 || matflag(rec[Bm2w::mat]) == 0) return;
      if (!c.front(rec[0]) || !c.front(rec[1])) return;
      double e1[3], e2[3], u[3], v[3], w[3];
      if (!beamaxes(c, rec, e1, e2, u, v, w)) return;
      // A beam shows only s and t, drawn from its midpoint along v and w; r, the beam's own
      // direction, is not drawn. The vectors are unit length in space, so on screen an axis is at
      // most 0.03 long and shrinks as it turns toward the viewer.
      const P3 m{0.5 * (e1[0] + e2[0]), 0.5 * (e1[1] + e2[1]), 0.0};
      axis(1, m, P3{m.x + 0.03 * v[0], m.y + 0.03 * v[1], 0.0});
      axis(2, m, P3{m.x + 0.03 * w[0], m.y + 0.03 * w[1], 0.0});
    });
}

// Reads the scratch records once, forward, for all parts together. number counts only records with
// a material above 0, and the parts' ranges are in that count, so they must rise from part to
// part. With ranges 1 to 3 and 4 to 5, part 2 goes on reading where part 1 stopped. The callback
// must not read or rewind the brick records, or the walk loses its place.
void forpartbricks(const Mrgctx& c, const std::function<void(const hxint*, hxint)>& f) {
  if (c.table == nullptr) return;
  const Realarr x(c.table + nodecolpos(c.n, Nodecol::x, 1) - 1), y(c.table + nodecolpos(c.n, Nodecol::y, 1) - 1),
      z(c.table + nodecolpos(c.n, Nodecol::z, 1) - 1);
  scrbr8rew();
  hxint rec[10], number = 0, read = 0;
  for (hxint i = 1; i <= c.nparts; ++i) {
    const hxint first = partint(i, Partint::firstbrick8), last = partint(i, Partint::lastbrick8);
    // The second condition ends the walk at the last stored record even when a part's range claims
    // more bricks than there are.
    while (number < last && read < scrstate.br8.count) {
      hxint reordered = 0;
      scrbr8get(rec, reordered, x, y, z);
      ++read;
      if (rec[Br8w::mat] <= 0) continue;
      ++number;
      if (number >= first) f(rec, i);
    }
  }
}

// Works as forpartbricks does, with one pass and one running count over all parts, so the same
// rules hold for the order of the ranges and for the callback.
void forpartbeams(const Mrgctx& c, const std::function<void(const hxint*, hxint)>& f) {
  scrbm2rew();
  hxint rec[27], grp[3], number = 0, read = 0;
  for (hxint i = 1; i <= c.nparts; ++i) {
    const hxint first = partint(i, Partint::firstbeam2), last = partint(i, Partint::lastbeam2);
    while (number < last && read < scrstate.bm2.count) {
      scrbm2get(rec, grp);
      ++read;
      if (rec[Bm2w::mat] <= 0) continue;
      ++number;
      if (number >= first) f(rec, i);
    }
  }
}

// An orientation node wins over an orientation point, and one that is not in the table makes the
// call fail rather than fall back on the point. The ends e1 and e2 may already be filled when
// false comes back, so callers must look at the result before using any output.
bool beamaxes(const Mrgctx& c, const hxint* rec, double e1[3], double e2[3], double u[3], double v[3], double w[3]) {
  const hxint a = rec[0], b = rec[1], o = rec[Bm2w::orient];
  const double px = std::bit_cast<double>(rec[17]);
  if (a <= 0 || b <= 0 || !c.has(a) || !c.has(b) || (o <= 0 && px <= -3.16e18)) return false;
  const double zoom = viewstate.zoom;
  auto win = [&](hxint g, double q[3]) { q[0] = c.wx(g), q[1] = c.wy(g), q[2] = c.depth(g) * zoom; };
  win(a, e1);
  win(b, e2);
  double q[3];
  if (o > 0 && c.has(o)) {
    win(o, q);
  } else if (o > 0) {
    return false;
  } else {
    projpoint(q[0], q[1], q[2], px, std::bit_cast<double>(rec[18]), std::bit_cast<double>(rec[19]), viewstate.angle,
              zoom);
    // The projected depth is scaled here to match the nodes, whose depths win multiplies by the
    // zoom; without it the three points would lie in different scales and the axes would tilt.
    q[2] *= zoom;
  }
  hxint flag = 0;
  linefoot(e1[0], e1[1], e1[2], e2[0], e2[1], e2[2], q[0], q[1], q[2], u, v, w, flag);
  return flag == 0;
}

void drwnormals(const Mrgctx& c) {
  drawtitle(c, "Hexmaker draw shell normals");
  pencolor(itemcolor(3));
  const double ts = drawset.tokenscale, v = 0.02 * ts, zoom = viewstate.zoom;
  const Polylists p = polylists();
  // Both branches run from first to second point against n; the sign of n[2] only chooses the
  // side. The arrow then lies where the depth value is not below the centre's: for n[2] = 0.8 it
  // takes the end g + v * n, for n[2] = -0.8 the end g - v * n.
  auto arrow = [&](const P3& g, const double n[3]) {
    if (n[2] > 0.0) drwarrowz(g.x + v * n[0], g.y + v * n[1], g.z + v * n[2], g.x, g.y, g.z, ts);
    else drwarrowz(g.x, g.y, g.z, g.x - v * n[0], g.y - v * n[1], g.z - v * n[2], ts);
  };
  auto inwin = [](const P3& g) { return g.x > 0.005 && g.x < 0.995 && g.y > 0.005 && g.y < 0.995; };
  for (hxint r = p.e1; p.rec6 != nullptr && r < p.e2; ++r) {
    const std::int64_t* w = p.rec6 + 6 * r;
    if (matflag(rec6mat(w[4])) == 0 || partflag(rec6part(w[4])) == 0) continue;
    double x[4], y[4], z[4];
    bool ok = true;
    for (int k = 0; k < 4 && ok; ++k) {
      ok = c.front(w[k]);
      x[k] = c.wx(w[k]);
      y[k] = c.wy(w[k]);
      z[k] = c.depth(w[k]) * zoom;
    }
    if (!ok) continue;
    const P3 g{(x[0] + x[1] + x[2] + x[3]) / 4.0, (y[0] + y[1] + y[2] + y[3]) / 4.0, (z[0] + z[1] + z[2] + z[3]) / 4.0};
    if (!inwin(g)) continue;
    double n[3];
    quadnormal(x, y, z, n[0], n[1], n[2]);
    arrow(g, n);
  }
  for (hxint r = p.f1; p.rec11 != nullptr && r < p.f2; ++r) {
    const std::int64_t* w = p.rec11 + 11 * r;
    if (matflag(rec11mat(w[9])) == 0 || partflag(rec11part(w[9])) == 0) continue;
    P3 q[8];
    bool ok = true;
    for (int k = 0; k < 8 && ok; ++k) {
      ok = c.front(w[k]);
      q[k] = P3{c.wx(w[k]), c.wy(w[k]), c.depth(w[k]) * zoom};
    }
    if (!ok) continue;
    P3 g;
    if (w[8] != 0) {
      g = P3{c.wx(w[8]), c.wy(w[8]), c.depth(w[8])};
    } else {
      for (int k = 0; k < 8; ++k) {
        const double f = k % 2 == 1 ? 0.5 : -0.25;
        g.x += f * q[k].x;
        g.y += f * q[k].y;
        g.z += f * q[k].z;
      }
    }
    if (!inwin(g)) continue;
    double n[3];
    // The normal comes from the two lines that join opposite mid-side nodes, 7 to 3 and 1 to 5. On
    // a square in the x, y plane with its nodes running anticlockwise these are +x and +y, which
    // gives +z.
    crossprod(n[0], n[1], n[2], q[3].x - q[7].x, q[3].y - q[7].y, q[3].z - q[7].z, q[5].x - q[1].x,
              q[5].y - q[1].y, q[5].z - q[1].z);
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A face collapsed to a line or point has length 0; its normal then stays zero instead of
    // being divided by zero.
    if (len > 0.0)
      for (double& a : n) a /= len;
    arrow(g, n);
  }
}

void drwresnum(const Mrgctx& c) {
  const bool degen = degencounting();
  Labelframe f(c.title, "Hexmaker draw radiation enclosure surface numbers");
  hxint ndegen = 0, number = 0;
  scrfc4rew();
  hxint rec[17];
  for (hxint r = 1; r <= mesh.nface4rec; ++r) {
    scrfc4get(rec);
    if (rec[Fc4w::mat] != -6) continue;
    if (degen && degenface(c, rec)) ++ndegen;
    // Every enclosure face is counted before any test of the window or label room, so a face keeps
    // its number from view to view: if the first is hidden, the second still shows 2. Degenerate
    // faces are numbered as well.
    ++number;
    bool ok = f.map != nullptr;
    double x = 0.0, y = 0.0;
    for (int k = 0; k < 4 && ok; ++k) {
      const double wx = c.wx(rec[k]), wy = c.wy(rec[k]);
      ok = wx >= 0.005 && wx < 0.995 && wy >= 0.005 && wy < 0.995 && c.front(rec[k]);
      x += wx / 4.0;
      y += wy / 4.0;
    }
    if (!ok) continue;
    const hxint len = intwidth(number);
    const double x0 = x - 0.5 * static_cast<double>(len) * f.cw, y0 = y - 0.5 * f.ch;
    if (labelfree(labelcol(x0), labelrowdown(y0), f.map, f.w, f.h, len) != 0) continue;
    picdrawtext(x0, y0, numtext(number), 0);
  }
  degenwarning(ndegen, " degenerate shell elements in radiation enclosure surface no.");
}

// Hands out nodes without removing repeats, so a node shared by four faces comes at least four
// times. Face and special nodes are passed on unchecked, so f must test for numbers below 1
// itself, as drwnodenums does.
void fornodenums(const Mrgctx& c, const std::function<void(hxint, Nodenum)>& f) {
  const Polylists p = polylists();
  const Elemshow s = elemshow();
  auto faces = [&](bool second, hxint cls) {
    forclassrecs(p, s, second, cls, [&](const std::int64_t* w) {
      for (int k = 0; k < (second ? 8 : 4); ++k) f(w[k], Nodenum::face);
      if (second && w[8] >= 1) f(w[8], Nodenum::face);
    });
  };
  faces(false, 1);
  faces(false, 2);
  // A first-order 1D record stores its ends a, b as a, b, b, a.
  forclassrecs(p, s, false, 3, [&](const std::int64_t* w) {
    f(w[0], Nodenum::end);
    f(w[2], Nodenum::end);
  });
  faces(true, 1);
  faces(true, 2);
  forclassrecs(p, s, true, 3, [&](const std::int64_t* w) {
    for (int k = 0; k < 3; ++k) f(w[k], Nodenum::qend);
  });
  if (p.facelists != nullptr) {
    // The list holds c1 groups of 4 words, then c2 groups of 8, then c3 entries of 12 words of
    // which the first 9 are nodes. With c1 = 2 and c2 = 1 the 12-word entries begin at word 16 and
    // the second of them at word 28.
    const hxint slots = 4 * (p.c1 + 2 * p.c2);
    for (hxint k = 0; k < slots; ++k) f(p.facelists[k], Nodenum::special);
    for (hxint e = 0; e < p.c3; ++e)
      for (int k = 0; k < 9; ++k) f(p.facelists[slots + 12 * e + k], Nodenum::special);
  }
  auto shownpart = [](hxint g) { return nodepartshown(g) != 0; };
  // Both mass tables use 8 words a mass with the node in the first, so mass 2 has its node in word
  // 9.
  const hxint n116 = walen(wa::ptmass116) / 8, n117 = walen(wa::ptmass117) / 8;
  for (hxint j = 1; j <= n116; ++j) {
    const hxint g = waint(wa::ptmass116, 8 * (j - 1) + 1);
    if (g >= 1 && shownpart(g)) f(g, Nodenum::mass);
  }
  for (hxint j = 1; j <= n117; ++j) {
    const hxint g = waint(wa::ptmass117, 8 * (j - 1) + 1);
    if (g >= 1 && shownpart(g)) f(g, Nodenum::masscross);
  }
  bool ended = false;
  // The part pointer only moves forward within a kind, so the records must come in rising node
  // order. A node beyond the last part sets ended, which silences the rest of this pass and also
  // keeps the second kind from starting.
  auto particles = [&](hxint kind) {
    hxint ptr = 1;
    noderecords([&](const hxint* r) {
      if (ended || r[Ncw::kind] != kind || matflag(r[Ncw::mat]) == 0) return;
      const hxint g = r[Ncw::node];
      while (ptr <= c.nparts && partint(ptr, Partint::lastnode) < g) ++ptr;
      if (ptr > c.nparts) {
        ended = true;
        return;
      }
      if (partint(ptr, Partint::display) != 0 && c.merged(g) != 0) f(g, Nodenum::particle);
    });
  };
  if (drawset.sphpresent == 1 && drawset.sph == 1) particles(70);
  if (!ended && drawset.dempresent == 1 && drawset.dem == 1) particles(72);
}

void drwnodenums(const Mrgctx& c) {
  Labelframe f(c.title, "Hexmaker draw of node numbers");
  if (f.map == nullptr) return;
  const double g5 = 0.005 * drawset.tokenscale;
  fornodenums(c, [&](hxint g, Nodenum why) {
    // The cross is drawn before the number is considered, so it appears even where the node has no
    // merged number to show.
    if (why == Nodenum::masscross) {
      pencolor(1);
      const double x = c.wx(g), y = c.wy(g);
      drawseg(x - g5, y, x + g5, y);
      drawseg(x, y - g5, x, y + g5);
    }
    if (g >= 1 && c.merged(g) != 0) numlabel(c.merged(g), c.wx(g), c.wy(g), c.depth(g), f.map, f.w, f.h);
  });
}

void drwnodelabels(const Mrgctx& c, hxint first, hxint second) {
  drwmergenodes(first, second, c, 0, nullptr, drawset.tokenscale);
}
void drwlocated(const Mrgctx& c, hxint, hxint cls, hxint number) {
  if (cls == 0) {
    const hxint row = c.rowof(number);
    // For a node without a row the depth is given as farmark instead of being read from the table.
    const Mrgctx::Wpoint w = c.rowpoint(row);
    const double pt[3] = {w.x, w.y, row >= 1 ? c.depth(row) : farmark};
    hl::drwlistmark42(nullptr, 0.0, 1.0, hl::locdraw, c.title, number, pt);
    return;
  }
  // The merge phase finds the element before it makes the entry.
  std::vector<double> p;
  hl::Drawsink out;
  if (hl::locatedpoints(c, cls, number, p)) hl::drwlistmarks(nullptr, 0.0, 1.0, hl::locdraw, cls, c.title, number, p.data(), out);
}
void drwcomments(const Mrgctx& c, hxint w1, hxint w2) {
  hl::Itemctx x;
  x.c = &c;
  x.tokenscale = drawset.tokenscale;
  hl::drwgluings(x, w1, w2, 0);
}
namespace {
Fitdrawhook fitdraw = nullptr;

// A polyline of model points projected with the view and drawn, segments
// behind the depth cut left out.
void drawfitcurve(const std::vector<double>& pts) {
  const hxint n = static_cast<hxint>(pts.size() / 3);
  if (n < 2) return;
  std::vector<double> t(pts.size());
  const Viewstate& v = viewstate;
  projtriples(n, t.data(), pts.data(), v.axscale, v.zoom, v.angle);
  drwpolyz(t.data(), n);
}
}  // namespace

void setfitdrawhook(Fitdrawhook h) { fitdraw = h; }

// Empties the result before asking the hook, so without a hook the caller is left with no grid and
// no curves.
bool fitdrawing(Fitdrawing& out) {
  out = Fitdrawing{};
  return fitdraw != nullptr && fitdraw(out);
}

void drawfitsurf(hxint mode) {
  Fitdrawing d;
  if (!fitdrawing(d)) return;
  pencolor(5);
  // Finds a grid point's first coordinate with i running fastest: for nu = 4, point (1, 2) starts
  // at 3 * (1 + 4 * 2) = 27.
  const auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>(3 * (i + d.nu * j)); };
  const auto line = [&](bool rows, hxint k) {
    std::vector<double> p;
    const hxint count = rows ? d.nu : d.nv;
    for (hxint m = 0; m < count; ++m) {
      const std::size_t a = rows ? at(m, k) : at(k, m);
      p.insert(p.end(), d.grid.begin() + static_cast<std::ptrdiff_t>(a), d.grid.begin() + static_cast<std::ptrdiff_t>(a + 3));
    }
    drawfitcurve(p);
  };
  // The size must match nu and nv exactly, because the lines below index the grid without further
  // checks. The boundary curves do not depend on this test and are drawn even without a surface.
  if (d.nu >= 2 && d.nv >= 2 && static_cast<hxint>(d.grid.size()) == 3 * d.nu * d.nv) {
    for (hxint j = 0; j < d.nv; ++j)
      if (mode == 1 || j == 0 || j == d.nv - 1) line(true, j);
    for (hxint i = 0; i < d.nu; ++i)
      if (mode == 1 || i == 0 || i == d.nu - 1) line(false, i);
  }
  for (const std::vector<double>& c : d.curves) drawfitcurve(c);
}

}  // namespace hx
