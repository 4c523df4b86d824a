// The diagnostic dumps: see psurfdump.h.
#include "quadmesh/cut/psurfdump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "input/message.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

// Turns surfaces and sub-triangles into text and writes it to files with fixed names in the
// current directory. The builders that return strings test no switch; the four void functions at
// the end ask qmdumpsactive first, then pass the built text to qmdumpwrite. Where nodes and
// elements go to a pair of files, the element file is tried only after the node file was written.
// Node numbers count from 0 in memory and from 1 in the node and element files.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

#ifdef NDEBUG
constexpr bool debugbuild = false;
#else
constexpr bool debugbuild = true;
#endif

// One line, as printf would make it, added to out.
template <class... A>
void line(std::string& out, const char* fmt, A... a) {
  char buf[256];
  // snprintf returns the length the whole line would need, so the append is held to the 255
  // characters buf can contain.
  const int n = std::snprintf(buf, sizeof buf, fmt, a...);
  if (n > 0) out.append(buf, std::min(static_cast<std::size_t>(n), sizeof buf - 1));
}

long long ll(hxint k) { return static_cast<long long>(k); }

void corners(std::string& out, const char* name, std::span<const hxint> c, hxint base) {
  out += name;
  for (const hxint n : c) line(out, " %lld", ll(n + base));
  out += '\n';
}

}  // namespace

// With NDEBUG defined this is false whatever qmdumps says.
bool qmdumpsactive() { return debugbuild && qmset.qmdumps != 0; }

// True only when every byte was written and the close succeeded; any failure gives one warning and
// false, so the run goes on without the dump.
bool qmdumpwrite(std::string_view name, std::string_view text, bool append) {
  const std::string path(name);
  const auto warn = [&](const char* why) {
    putmsgtext(std::string(" warning - the quad mesher's dump file ") + path + " is not written: " + why);
    return false;
  };
  // Opened without waiting (a FIFO would hold the run), then kept only as a
  // plain file: truncated after that check, not by the open.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
  // O_NOFOLLOW makes a symbolic link as the last path component fail with ELOOP, which gets its
  // own wording below.
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return warn(errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return warn("it is not a plain file");
  }
  if (!append && ::ftruncate(fd, 0) != 0) {
    // Kept before close, which may overwrite errno.
    const int e = errno;
    ::close(fd);
    return warn(std::strerror(e));
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    // A signal before any byte went out is no failure; the same rest is tried again.
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      const int e = errno;
      ::close(fd);
      return warn(std::strerror(e));
    }
    // A write may take only part: after 4 of 10 bytes the next one starts at byte 4.
    done += static_cast<std::size_t>(w);
  }
  // Some file systems report a failed write only here.
  if (::close(fd) != 0) return warn(std::strerror(errno));
  return true;
}

std::string psurfdumpnodes(std::span<const Qmpsurf> chain) {
  std::string out;
  // Numbers run on through the chain: after a surface of 4 nodes, node 0 of the next is written as
  // 5. psurfdumpelems must advance its base the same way for the corners to match.
  hxint base = 0;
  for (const Qmpsurf& s : chain) {
    for (hxint n = 0; n < s.nnode; ++n)
      line(out, "%lld %f %f %f\n", ll(base + n + 1), s.x[at(n)], s.y[at(n)], s.z[at(n)]);
    base += s.nnode;
  }
  return out;
}

std::string psurfdumpelems(std::span<const Qmpsurf> chain) {
  std::string out;
  hxint base = 0, k = 0;
  for (const Qmpsurf& s : chain) {
    ++k;
    char name[32];
    std::snprintf(name, sizeof name, "psurf%lld", ll(k));
    for (hxint e = 0; e < s.nelem(); ++e) corners(out, name, s.corners(e), base + 1);
    base += s.nnode;
  }
  return out;
}

std::string psurfdump2dnodes(const Qmpsurf& s) {
  std::string out;
  // If either array is shorter than the node count, both coordinates are written as zero, but each
  // node keeps its line.
  const bool uv = s.u.size() >= at(s.nnode) && s.v.size() >= at(s.nnode);
  for (hxint n = 0; n < s.nnode; ++n)
    line(out, "%lld %f %f %f\n", ll(n + 1), uv ? s.u[at(n)] : 0.0, uv ? s.v[at(n)] : 0.0, 0.0);
  return out;
}

std::string psurfdump2delems(const Qmpsurf& s) {
  std::string out;
  for (hxint e = 0; e < s.nelem(); ++e) corners(out, "psurf", s.corners(e), 1);
  return out;
}

// Writes the sub-triangles of side -1, then floods from their free edges over whole elements,
// stopping at elements that have sub-triangles.
std::string trimdumpelems(const Qmpsurf& s, const std::vector<Subtri*>& subtab) {
  std::string out;
  const hxint ne = s.nelem();
  // queued stands for the marker in subtab: an element waiting in
  // (or taken from) the stack; only elements without sub-triangles enter.
  std::vector<char> queued(at(ne), 0);
  std::vector<hxint> stack;
  const auto has = [&](hxint e) { return at(e) < subtab.size() && subtab[at(e)] != nullptr; };
  const auto enqueue = [&](hxint e, hxint a, hxint b) {
    const hxint f = qmfindpair(s, e, a, b);
    // Marked when pushed, not when taken, so an element reached over several edges is written
    // once.
    if (f >= 0 && f != e && !has(f) && queued[at(f)] == 0) queued[at(f)] = 1, stack.push_back(f);
  };
  for (hxint e = 0; e < ne; ++e) {
    if (!has(e)) continue;
    for (Subtri* t : subtriset(subtab[at(e)])) {
      if (t->side != -1) continue;
      const hxint c[3] = {t->node[0], t->node[1], t->node[2]};
      corners(out, "psurf", c, 1);
      for (int k = 0; k < 3; ++k) {
        const hxint a = t->node[k], b = t->node[(k + 1) % 3];
        // nbr[k] lies across the edge from node k to node k + 1. Only an edge without such a link,
        // with both ends surface nodes, can lead to a neighbouring element.
        if (t->nbr[k] == nullptr && a < s.nnode && b < s.nnode) enqueue(e, a, b);
      }
    }
  }
  while (!stack.empty()) {
    const hxint e = stack.back();
    stack.pop_back();
    const auto c = s.corners(e);
    corners(out, "psurf", c, 1);
    for (std::size_t k = 0; k < c.size(); ++k) enqueue(e, c[k], c[(k + 1) % c.size()]);
  }
  return out;
}

std::string subtridumptext(hxint all, const Qmpsurf& s, Subtri* start, Cutpt* head, hxint group) {
  std::string out;
  line(out, "c Start new group of triangles %lld\n", ll(group));
  if (start == nullptr) return out;
  // The stack walk, its marks kept in a set of its own.
  std::unordered_set<const Subtri*> seen{start};
  std::vector<Subtri*> stack{start};
  const Subtri* last = nullptr;
  while (!stack.empty()) {
    Subtri* t = stack.back();
    stack.pop_back();
    last = t;
    // A nonzero all limits the output to side -1, yet the walk still passes through the other
    // triangles.
    if (all == 0 || t->side == -1) {
      Vec3 p[3];
      bool found = true;
      for (int k = 0; k < 3 && found; ++k) {
        const hxint n = t->node[k];
        if (n < s.nnode) {
          p[k] = s.pos(n);
        } else if (const Cutpt* c = cutptof(head, n)) {
          p[k] = c->p;
        } else {
          line(out, "c cut point %lld is not on the cut list\n", ll(n));
          found = false;
        }
      }
      if (found) {
        // The counter outlives the call, so curve numbers go on across groups; a triangle with a
        // missing cut point uses none.
        const hxint k = ++quadmesh::qmsettings.qmcurdno;
        line(out, "c %lld %lld %lld %lld\n", ll(k), ll(t->node[0]), ll(t->node[1]), ll(t->node[2]));
        line(out, "curd %lld lp3\n", ll(k));
        // Corners 0, 1, 2, 0: the first is repeated to close the curve.
        for (int q = 0; q < 4; ++q)
          line(out, " %f %f %f c %lld\n", p[q % 3].x, p[q % 3].y, p[q % 3].z, ll(t->node[q % 3]));
        Vec3 nrm = cross(p[1] - p[0], p[2] - p[0]);
        // A triangle without area keeps a zero normal instead of dividing by zero.
        if (norm(nrm) > 0.0) nrm = (1.0 / norm(nrm)) * nrm;
        line(out, ";;; c normal %f %f %f\n", nrm.x, nrm.y, nrm.z);
      }
    }
    for (Subtri* n : t->nbr)
      if (n != nullptr && seen.insert(n).second) stack.push_back(n);
  }
  if (all == 0 || (last != nullptr && last->side == -1)) out += " interrupt\n";
  return out;
}

void psurfdump(std::span<const Qmpsurf> chain) {
  if (!qmdumpsactive()) return;
  if (qmdumpwrite("vpsurf.nod", psurfdumpnodes(chain))) (void)qmdumpwrite("vpsurf.ele", psurfdumpelems(chain));
}

void psurfdump2d(const Qmpsurf& s) {
  if (!qmdumpsactive()) return;
  if (qmdumpwrite("vpsurf2d.nod", psurfdump2dnodes(s))) (void)qmdumpwrite("vpsurf2d.ele", psurfdump2delems(s));
}

void trimdump(const Qmpsurf& s, const std::vector<Subtri*>& subtab, Cutpt* head) {
  (void)head;  // the walk reads the cut list and writes nothing of it
  if (!qmdumpsactive()) return;
  // Empties the node file, which psurfdump also writes, before replacing the elements.
  if (qmdumpwrite("vpsurf.nod", "")) (void)qmdumpwrite("vpsurf.ele", trimdumpelems(s, subtab));
}

// Appends, so groups from successive calls collect in one file.
void subtridump(hxint all, const Qmpsurf& s, Subtri* start, Cutpt* head, hxint group) {
  if (!qmdumpsactive()) return;
  (void)qmdumpwrite("vpsurf.crv", subtridumptext(all, s, start, head, group), true);
}

}  // namespace hx
