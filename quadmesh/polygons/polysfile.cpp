// The dual command files and the dual checks: see polysfile.h.
#include "quadmesh/polygons/polysfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "input/message.h"

namespace hx {

namespace {

constexpr double twopi = 6.283185308;

std::string fmt(const char* f, double a, double b, double c, hxint n) {
  // snprintf cuts the text at 159 characters; the cast makes the number match %lld.
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c, static_cast<long long>(n));
  return buf;
}

void say(const std::string& text) { putmsgtext(text); }

// The file opened for writing in the working directory: created or
// truncated, a regular file only, never through a symbolic link.
std::FILE* openpolys(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Anything but a regular file, such as a device, is refused here before a line is written to it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "w");
  // Only a successful fdopen takes over the descriptor, so after a failure it has to be closed
  // here.
  if (f == nullptr) ::close(fd);
  return f;
}

// The stream is borrowed: qmpolysfile closes it. put ignores write errors, which stay recorded in
// the stream until the check at the end.
struct Writer {
  std::FILE* f;
  hxint dim;
  void put(const std::string& s) { std::fputs(s.c_str(), f); }
  // A point of the boundary or of a face.
  void point(const Qmdnode* d) {
    put(dim == 2 ? fmt("%.9f %.9f 0.0 c %lld\n", d->u, d->v, 0.0, d->number)
                 : fmt("%.9f %.9f %.9f c %lld\n", d->p.x, d->p.y, d->p.z, d->number));
  }
  // The last end carries the closing ;; on its own line, where the longer curves write it as a
  // separate line.
  void chordend(const Qmbnode* d, bool last) {
    const char* f2 = last ? "%f %f 0.0 ;; c %lld\n" : "%f %f 0.0 c %lld\n";
    const char* f3 = last ? "%f %f %f ;; c %lld\n" : "%f %f %f c %lld\n";
    put(dim == 2 ? fmt(f2, d->u, d->v, 0.0, d->number) : fmt(f3, d->p.x, d->p.y, d->p.z, d->number));
  }
  // The number is raised before use, so curve holds the last number written, and a start of 0
  // gives curd 1.
  void curd(hxint& curve) { put("curd " + std::to_string(++curve) + " lp3\n"); }
};

double angle(const double x[2], const double y[2]) {
  // Clamped because rounding can take the product of two unit vectors outside the range of acos.
  const double d = std::max(-1.0, std::min(1.0, x[0] * y[0] + x[1] * y[1]));
  const double a = std::acos(d);
  // The angle runs counter-clockwise from x to y. From (1, 0) to (0, -1) acos gives 1.571, the
  // cross product is -1, and the result is 4.712.
  return x[0] * y[1] - x[1] * y[0] < 0.0 ? twopi - a : a;
}

const double* uv(const Qmdnode* d, double (&buf)[2]) {
  // The result points into buf, so each point of one qmorient call needs a buffer of its own.
  buf[0] = d->u, buf[1] = d->v;
  return buf;
}

}  // namespace

std::string qmpolysname(hxint f) { return "polys" + std::to_string(f) + ".hx"; }

hxint qmorient(const double centre[2], const double a[2], const double b[2], const double c[2]) {
  double d[3][2];
  const double* pts[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const double x = pts[i][0] - centre[0], y = pts[i][1] - centre[1], l = std::hypot(x, y);
    // Written as a negation so that a NaN length is refused as well.
    if (!(l > 1e-12)) return 1;  // no direction: improper
    d[i][0] = x / l, d[i][1] = y / l;
  }
  // If b lies between a and c going counter-clockwise, the two parts add up to the whole:
  // directions 0, 90 and 180 degrees give 90 + 90 = 180 and status 0. With b at 270 degrees the
  // sum is 540 and the status 1.
  const double ac = angle(d[0], d[2]), ab = angle(d[0], d[1]), bc = angle(d[1], d[2]);
  return std::fabs(ac - (ab + bc)) < 0.01 ? 0 : 1;
}

// The result is a status, not a truth value: 0 means linked.
hxint qmislinked(const Qminode& n, const Qmdnode* m) { return qmlinkof(n, m) != 0 ? 0 : 1; }

hxint qminodecheck(const Qminode& m) {
  for (const Qmdnode* l : m.link) {
    if (l == nullptr) continue;
    // A link must be mutual. A boundary node has the one link to compare, an interior node is
    // searched through its links.
    const bool ok = l->isb() ? static_cast<const Qmbnode*>(l)->link == &m
                             : qmislinked(*static_cast<const Qminode*>(l), &m) == 0;
    if (!ok) {
      qmerror("ERROR: nodes " + std::to_string(m.number) + " and " + std::to_string(l->number) +
              " not properly connected");
      return 1;
    }
  }
  double c[2] = {m.u, m.v}, p[4][2];
  int n = 0;
  // Empty links are closed up, so p holds the neighbours present in link order.
  for (const Qmdnode* l : m.link)
    if (l != nullptr) p[n][0] = l->u, p[n][1] = l->v, ++n;
  bool bad = false;
  // Four neighbours are tested as four overlapping triples round the node, three as a single
  // triple. With fewer there is no order to test.
  if (n == 4) {
    for (int s = 0; s < 4 && !bad; ++s) bad = qmorient(c, p[s], p[(s + 1) % 4], p[(s + 2) % 4]) != 0;
  } else if (n == 3) {
    bad = qmorient(c, p[0], p[1], p[2]) != 0;
  }
  if (bad) {
    qmerror("ERROR: node " + std::to_string(m.number) + " has improper orientation");
    return 1;
  }
  return 0;
}

hxint qmpolysfile(hxint& curve, hxint fileno, const std::vector<Qmbnode*>& bnodes, unsigned& iparity, hxint nb,
                  hxint ncreated, hxint check, hxint dim) {
  if (fileno < 0) {
    say(" warning - no dual command file for a negative number " + std::to_string(fileno));
    return 1;
  }
  // nb is cut to the list's length, since at() does no range check of its own.
  nb = std::min<hxint>(nb, static_cast<hxint>(bnodes.size()));
  const std::string name = qmpolysname(fileno);
  std::FILE* f = openpolys(name);
  if (f == nullptr) {
    say(" warning - the dual command file " + name + " cannot be written");
    return 1;
  }
  say(" dual command file " + name + " written");
  Writer w{f, dim};
  // The value on entry is kept because curd changes curve, and the closing commands depend on
  // whether the numbering began at 0.
  const hxint first = curve;
  const unsigned p = iparity;
  const auto fail = [&]() {
    std::fclose(f);
    return hxint{1};
  };
  const auto at = [&](hxint i) { return bnodes[static_cast<std::size_t>(i)]; };
  std::vector<Qminode*> stack;
  hxint counted = 0;
  // Counting happens with the turning of the bit, so a node reached along several traces is
  // counted and stacked once.
  const auto mark = [&](Qmdnode* d) {
    if (d == nullptr || d->isb()) return;
    auto* e = static_cast<Qminode*>(d);
    if (e->visit() != p) return;
    e->setvisit(1 - p);
    ++counted;
    stack.push_back(e);
  };
  for (hxint i = 0; i < nb; ++i) {
    Qmbnode* b = at(i);
    if (check == 1 && b->link == nullptr) say("Incomplete boundary node " + std::to_string(i));
    if (!b->paired() && b->link != nullptr && !b->link->isb() &&
        static_cast<Qminode*>(b->link)->visit() == p) {
      auto* e = static_cast<Qminode*>(b->link);
      mark(e);
      if (check == 1 && (e->link[0] == nullptr || e->link[1] == nullptr || e->link[2] == nullptr ||
                         e->link[3] == nullptr))
        say("Incomplete interior node " + std::to_string(e->number));
    }
    if (b->link != nullptr) {
      double c[2], a[2], m[2], z[2];
      // Next, link and prev must follow one another counter-clockwise about the node. A boundary
      // node with a link but without a neighbour on either side fails too.
      if (b->next == nullptr || b->prev == nullptr ||
          qmorient(uv(b, c), uv(b->next, a), uv(b->link, m), uv(b->prev, z)) != 0) {
        qmerror("ERROR: node " + std::to_string(b->number) + " has improper orientation");
        return fail();
      }
    }
  }
  bool chords = false;
  for (hxint i = 0; i < nb; ++i) {
    const Qmbnode* b = at(i);
    // Each pair is written from its lower index: 2 paired with 7 is drawn at i = 2 and passed over
    // at i = 7.
    if (!b->paired() || b->partner <= i || b->partner >= nb) continue;
    w.curd(curve);
    w.chordend(b, false);
    w.chordend(at(b->partner), true);
    chords = true;
  }
  const auto boundary = [&]() {
    w.curd(curve);
    for (hxint i = 0; i < nb; ++i) w.point(at(i));
    // The first point is repeated to close the outline.
    if (nb > 0) w.point(at(0));
    w.put(";;\n");
  };
  if (chords) boundary();
  if (counted == 0) {
    boundary();
  } else {
    // The limit stops a trace that circles without coming back to its start, which would otherwise
    // never end.
    const hxint limit = nb + ncreated + counted + 1;
    while (!stack.empty()) {
      Qminode* e = stack.back();
      stack.pop_back();
      // The node's links and orientation are checked before anything is traced from it.
      if (qminodecheck(*e) != 0) return fail();
      for (int k = 0; k < 4; ++k) {
        if (e->link[k] == nullptr) continue;
        std::vector<Qmdnode*> tr{e, e->link[k]};
        mark(e->link[k]);
        bool drop = false;
        Qmdnode* prev = e;
        Qmdnode* cur = e->link[k];
        while (cur != e) {
          Qmdnode* nx = qmtracestep(cur, prev);
          if (nx == nullptr && !cur->isb()) {
            qmerror("ERROR: terminal inode " + std::to_string(cur->number));
            return fail();
          }
          if (nx == nullptr || static_cast<hxint>(tr.size()) > limit) {
            qmerror(" ERROR: malformed dual");
            return fail();
          }
          if (!nx->isb()) {
            mark(nx);
            // A turned built bit means that node has already been a start and its curves have been
            // dealt with, so this trace is dropped. The node is marked first and so still gets
            // counted.
            if (static_cast<Qminode*>(nx)->built() != p) drop = true;
          }
          tr.push_back(nx);
          prev = cur;
          cur = nx;
          if (drop) break;
        }
        if (drop) continue;
        w.curd(curve);
        for (const Qmdnode* d : tr) w.point(d);
        w.put(";;\n");
      }
      // This must wait until all four directions are traced: a closed trace ends at e, and with
      // the bit already turned it would be dropped.
      e->setbuilt(1 - p);
    }
    // The parity flips only if interior nodes were reached; otherwise no bits were turned.
    iparity = 1 - p;
  }
  w.put(first == 0 ? "merge\ndacd\n" : "dacd\ndraw\n");
  // Flushing before the close brings out buffered write errors, such as a full disk, while they
  // can still be reported.
  const bool ok = std::fflush(f) == 0 && !std::ferror(f);
  std::fclose(f);
  // A difference in the counts is only warned about and does not change the status.
  if (counted != ncreated) {
    say("WARNING: Number of interior nodes traversed is " + std::to_string(counted));
    say("WARNING: Number of interior nodes created is " + std::to_string(ncreated));
  }
  if (!ok) {
    say(" warning - the dual command file " + name + " cannot be written");
    return 1;
  }
  return 0;
}

}  // namespace hx
