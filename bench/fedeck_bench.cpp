// The files of the other FE writers for a merged block of 50^3, 100^3 and
// 150^3 cells: the PATRAN neutral file, the three COSIM files and the
// TASCflow GRD and BCF files, each against the time that writing their own
// byte count takes with nothing to make; the EXODUS II file against a plain
// program making the same ExodusII calls (create, init, coordinates, the
// block and its connectivity, the sets, close) from arrays made before the
// clock starts (best of three each, every file opened as the program opens
// its files). With each writer's peak memory beyond the view, in bytes a
// node and an element (the growth of the resident set while it runs, its
// file buffers and the library's arrays included: an upper bound).
#include <exodusII.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchmat.h"
#include "bench/besttime.h"
#include "bench/deckwrite.h"
#include "bench/hxrun.h"
#include "core/settings.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "output/cosim/cosimwrite.h"
#include "output/exodus/exodeck.h"
#include "output/neutral/neutdeck.h"
#include "output/outfiles.h"
#include "output/tascflow/tascwrite.h"
#include "output/writers.h"
#include "partphase/build/brickmake.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxbench::Deckfile;

// The resident set now and its peak since the last reset, in bytes.
long statusfield(const char* name) {
  std::ifstream f("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(name);
  while (std::getline(f, line))
    if (line.compare(0, n, name) == 0) return std::atol(line.c_str() + n + 1) * 1024;
  return 0;
}
void resetpeak() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
}
// The growth of the resident set while f runs once.
template <class F>
double peakgrowth(F&& f) {
  resetpeak();
  const long before = statusfield("VmRSS");
  f();
  return static_cast<double>(statusfield("VmHWM") - before);
}

double bytesof(const std::vector<std::string>& names) {
  double b = 0.0;
  for (const std::string& n : names) b += hxbench::filesize(n.c_str());
  return b;
}

// Writing the files' own byte counts with nothing to make.
double bytesalone(const std::vector<std::string>& names, const std::string& floor) {
  std::vector<std::size_t> sizes;
  for (const std::string& n : names) sizes.push_back(static_cast<std::size_t>(hxbench::filesize(n.c_str())));
  const double t = hxbench::seconds([&] {
    for (const std::size_t b : sizes) hxbench::writebytes(floor.c_str(), b, 2048 * 80, Deckfile::asprogram);
  });
  std::remove(floor.c_str());
  return t;
}

void ownfiles(const std::string& base, void (*writer)(const Mergedmesh&, Deck&)) {
  setoutname(base, base);
  output::deckstate.failed = 0;
  Deck none(deckunit);
  writer(mrgview(), none);
}

// What the EXODUS II file holds, read back before the clock starts.
struct Exoarrays {
  int nodes = 0, elems = 0, blocks = 0, nsets = 0, ssets = 0;
  std::vector<double> x, y, z;
  std::vector<int> conn;
  int perelem = 0;
  char type[MAX_STR_LENGTH + 1] = {};
  bool read(const std::string& name) {
    int comp = 8, io = 8;
    float version = 0;
    const int id = ex_open(name.c_str(), EX_READ, &comp, &io, &version);
    if (id < 0) return false;
    char title[MAX_LINE_LENGTH + 1] = {};
    int dim = 0;
    bool ok = ex_get_init(id, title, &dim, &nodes, &elems, &blocks, &nsets, &ssets) >= 0 && blocks == 1;
    x.resize(static_cast<std::size_t>(nodes));
    y.resize(x.size());
    z.resize(x.size());
    ok = ok && ex_get_coord(id, x.data(), y.data(), z.data()) >= 0;
    int ids[1] = {0}, count = 0, attrs = 0;
    ok = ok && ex_get_elem_blk_ids(id, ids) >= 0 && ex_get_elem_block(id, ids[0], type, &count, &perelem, &attrs) >= 0;
    conn.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(perelem));
    ok = ok && ex_get_elem_conn(id, ids[0], conn.data()) >= 0;
    ex_close(id);
    return ok && nsets == 0 && ssets == 0;
  }
  // The plain program: the same calls of the library.
  void write(const std::string& name) const {
    int comp = 8, io = 8;
    const int id = ex_create(name.c_str(), EX_CLOBBER, &comp, &io);
    if (id < 0 || ex_put_init(id, "plain", 3, nodes, elems, 1, 0, 0) < 0 ||
        ex_put_coord(id, x.data(), y.data(), z.data()) < 0 ||
        ex_put_elem_block(id, 1, type, elems, perelem, 0) < 0 || ex_put_elem_conn(id, 1, conn.data()) < 0 ||
        ex_close(id) < 0)
      std::abort();
  }
};

}  // namespace

int main(int argc, char** argv) {
  hookinit();
  const std::string dir = hxbench::deckdir();
  const std::string base = dir + "/hx_bench_fe";
  const std::string floor = base + ".bytes", exoname = base + ".exo", plainexo = base + ".plain.exo";
  const std::string neuname = base + ".neu";
  const std::vector<std::string> cosimfiles = {base + ".fe", base + ".geo", base + ".int"};
  const std::vector<std::string> tascfiles = {base + ".grd", base + ".bcf"};
  for (const int n : hxbench::blocksizes(argc, argv, {50, 100, 150})) {
    hxtest::Meshfixture m;
    hxbench::elasticmaterial();
    m.block(n, n, n, {0, 0, 0}, 1.0 / n, 1);
    // The block's index box, as the part build saves it.
    gridcomment(1, n + 1, 1, n + 1, 1, n + 1);
    hxtest::Meshfixture::load();
    hxbench::tol(1e-6);
    const double nodes = static_cast<double>(n + 1) * (n + 1) * (n + 1), cells = static_cast<double>(n) * n * n;
    const double unit = nodes + cells;
    (void)mrgview();
    hxbench::Quiet quiet;  // the writers' terminal lines

    parmset(parm::outcode, Outcode::neutral);
    const double mn = peakgrowth([&] { hxbench::writedeck(neuname.c_str(), neutralwrite, Deckfile::asprogram); });
    const double tn = hxbench::seconds([&] { hxbench::writedeck(neuname.c_str(), neutralwrite, Deckfile::asprogram); });
    const double sn = bytesof({neuname});
    const double bn = bytesalone({neuname}, floor);

    parmset(parm::outcode, Outcode::cosim);
    const double mc = peakgrowth([&] { ownfiles(base, cosimwrite); });
    const double tc = hxbench::seconds([&] { ownfiles(base, cosimwrite); });
    const double sc = bytesof(cosimfiles);
    hxbench::check(hxbench::filesize(cosimfiles[0].c_str()) > nodes * 20, "block %d^3: the COSIM files are short", n);
    const double bc = bytesalone(cosimfiles, floor);

    parmset(parm::outcode, Outcode::tascflow);
    const double mt = peakgrowth([&] { ownfiles(base, tascflowwrite); });
    const double tt = hxbench::seconds([&] { ownfiles(base, tascflowwrite); });
    const double st = bytesof(tascfiles);
    hxbench::check(hxbench::filesize(tascfiles[0].c_str()) > nodes * 20, "block %d^3: the GRD file is short", n);
    const double bt = bytesalone(tascfiles, floor);

    parmset(parm::outcode, Outcode::exodus);
    const double me = peakgrowth([&] { ownfiles(exoname, exowrite); });
    const double te = hxbench::seconds([&] { ownfiles(exoname, exowrite); });
    Exoarrays a;
    const bool got = a.read(exoname);
    hxbench::check(got && a.nodes == static_cast<int>(nodes) && a.elems == static_cast<int>(cells),
                   "block %d^3: the EXODUS II file holds %d nodes and %d elements", n, a.nodes, a.elems);
    const double tp = hxbench::seconds([&] { a.write(plainexo); });

    quiet.end();
    std::printf("block %d^3: NEUTRAL %.3f s against its bytes alone %.3f s (%.1f MB): %.2fx; COSIM %.3f s against"
                " %.3f s (%.1f MB): %.2fx; TASCflow %.3f s against %.3f s (%.1f MB): %.2fx; EXODUS II %.3f s against"
                " the plain program %.3f s: %.2fx (the bar 1.3x)\n",
                n, tn, bn, sn / 1e6, tn / bn, tc, bc, sc / 1e6, tc / bc, tt, bt, st / 1e6, tt / bt, te, tp, te / tp);
    std::printf("block %d^3: peak growth a node and an element (bar 16 + 16 = 32 beyond the view and the library's"
                " arrays; file buffers included): NEUTRAL %.1f, COSIM %.1f, TASCflow %.1f, EXODUS II %.1f bytes\n",
                n, mn / unit, mc / unit, mt / unit, me / unit);
  }
  for (const std::string& f : {neuname, exoname, plainexo}) std::remove(f.c_str());
  for (const std::string& f : cosimfiles) std::remove(f.c_str());
  for (const std::string& f : tascfiles) std::remove(f.c_str());
  return hxbench::answerstatus();
}
