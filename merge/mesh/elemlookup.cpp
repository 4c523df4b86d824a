// The element lookups of the label options: see elemlookup.h.
#include "merge/mesh/elemlookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "partphase/sets/nearelem.h"
#include "partphase/sets/setscan.h"

namespace hx {

std::vector<hxint> shapecoornodes(const hxint rec[29]) {
  const hxint* rows = rec + Br20w::nodes;
  // The shape by merged node: each node as its merged number's first row.
  const Setmesh m = setmesh();
  hxint reps[20] = {}, shape[20] = {};
  for (int q = 0; q < 20; ++q) reps[q] = m.repof(rows[q]);
  const hxint count = brickshape(m, reps, 2, shape);
  // The 27-node form: the 20 nodes, then the centres of the faces and of
  // the body (record words 23-29).
  if (elemorder.kind == 3 && (count == 13 || count == 20)) {
    std::vector<hxint> all(rows, rows + 20);
    all.insert(all.end(), rec + Br20w::flags + 1, rec + Br20w::flags + 8);
    return all;
  }
  // A pyramid, wedge or tetrahedron: its own nodes in its own order.
  if (count == 13 || count == 15 || count == 10) return std::vector<hxint>(shape, shape + count);
  return std::vector<hxint>(rows, rows + 20);
}

hxint writeshapecoor(hxint n) {
  if (n < 1 || n > mesh.nbrick20) return 1;
  const Mergednodes& nodes = mrgview().nodes;
  hxint rec[29] = {};
  hxint seen = 0;
  bool found = false;
  scrbr20rew();
  for (hxint r = 1; r <= scrstate.br20.count && !found; ++r) {
    scrbr20get(rec);
    found = rec[Br20w::mat] > 0 && ++seen == n;
  }
  if (!found) return 1;
  const std::vector<hxint> list = shapecoornodes(rec);
  std::string text;
  for (const hxint i : list) {
    for (int a = 0; a < 3; ++a)
      text += " " + fmtpe(i >= 1 && i <= nodes.n ? nodes.coord(i, a) : 0.0, 13, 6);
    text += '\n';
  }
  // A new file beside the final name, put in place whole by the rename.
  char tmp[] = "shape.coor.XXXXXX";
  const int fd = ::mkstemp(tmp);
  if (fd < 0) return 3;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w <= 0) ok = false;
    else done += static_cast<std::size_t>(w);
  }
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp, "shape.coor") != 0) ok = false;
  if (!ok) {
    ::unlink(tmp);
    return 2;
  }
  return 0;
}

}  // namespace hx
