// The STAR-CD files: see starcd.h.
#include "output/cfd/starcd.h"

#include <bit>
#include <cstring>
#include <string>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/flowsvc.h"
#include "output/outfiles.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The condition's kind word less one picks the entry, so kind 4 gives WALL. The order is therefore
// the numbering, the bound 17 in the boundary loop must follow the table's length, and each name
// needs exactly four letters because the record copies four bytes.
constexpr const char* typenames[] = {"INLE", "OUTL", "SYMP", "WALL", "CYCL", "STAG", "PRES", "BAFF", "FREE",
                                     "TRAN", "ATTA", "RADI", "DEGA", "RIEM", "INTE", "NPRE", "NRST"};

// A record's bytes: 8-byte integers and reals, little-endian, and text.
struct Rec {
  // The longest record below is a cell's, eleven words or 88 bytes. put and t append without
  // testing the room left, so a longer layout needs a larger array.
  unsigned char b[128];
  std::size_t n = 0;
  void put(std::uint64_t u) {
    for (int k = 0; k < 8; ++k) b[n++] = static_cast<unsigned char>((u >> (8 * k)) & 0xffu);
  }
  void i(hxint v) { put(static_cast<std::uint64_t>(v)); }
  void r(double v) { put(std::bit_cast<std::uint64_t>(v)); }
  void t(const char* s, std::size_t len) {
    std::memcpy(b + n, s, len);
    n += len;
  }
};

void begin(Outfile& f, const std::string& name, const char* said) {
  putmsgtext(said);
  putmsgtext("     " + name);
  f.open(name, Outsaid::quiet);
}

}  // namespace

void wrtstarcd(const Mergedmesh& mesh, Deck&) {
  const Mergednodes& nd = mesh.nodes;
  const double tol = coordtol.zerotol;
  {
    Outfile f;
    begin(f, sidename(".vrt"), " STARCD vertex binary file:");
    for (hxint k = 1; k <= nd.nmerged; ++k) {
      // Vertices go by merged number, the numbering that the cell corners and boundary faces refer
      // to.
      const hxint i = nd.first(k);
      Rec r;
      r.i(k);
      r.r(tolcoord(nd.x(i), tol));
      r.r(tolcoord(nd.y(i), tol));
      r.r(tolcoord(nd.z(i), tol));
      f.record(r.b, r.n);
    }
    f.close();
  }
  {
    Outfile f;
    begin(f, sidename(".cel"), " STARCD elements written to the binary file:");
    const Firstxyz xyz(nd);
    hxint cell = 0;
    mesh.forbricks8([&](hxint rno, const Brick8& b) {
      if (b.mat <= 0 || b.nodes[0] == 0) return;
      hxint c[8];
      outwardcorners(mesh, rno, b, xyz, c);
      const hxint type = mesh.mats.header(b.mat, Matint::model);
      Rec r;
      // The count advances only for bricks that passed the test above, so cells are numbered from
      // 1 without gaps and the last number is also the total tested after the loop.
      r.i(++cell);
      for (const hxint v : c) r.i(v);
      r.i(b.mat);
      r.i(type == 0 ? 1 : type);
      f.record(r.b, r.n);
    });
    f.close();
    // The cell file takes 8-node bricks alone (the dispatcher says which
    // quadratic solids it leaves out).
    if (cell == 0)
      putmsgtext(" warning - the STAR-CD cell file holds no cell: the mesh has no 8-node brick of a material");
  }
  {
    Outfile f;
    begin(f, sidename(".bnd"), " STARCD boundary conditions written to the binary file:");
    hxint number = 0;
    Warnlimit warns;
    hxint rec[17];
    for (hxint k = 1; k <= mesh.counts.face4recs; ++k) {
      mesh.face4(k, rec);
      if (rec[Fc4w::mat] != fc4starcd) continue;
      const hxint type = rec[Fc4w::kind];
      // A kind outside 1 to 17 gives four blanks, which keeps the boundary record at its fixed 60
      // bytes.
      const char* tn = type >= 1 && type <= 17 ? typenames[type - 1] : "    ";
      hxint c[4];
      // Corners become merged numbers before the degenerate-face test, since merging can turn two
      // corners of a face into one vertex.
      for (int q = 0; q < 4; ++q) c[q] = nd.merged(rec[Fc4w::nodes + q]);
      degenfacewarn(c, warns, "boundary condition(" + std::string(tn, 4) + ") on degenerate face with nodes");
      Rec r;
      r.i(++number);
      for (const hxint v : c) r.i(v);
      r.i(rec[Fc4w::kind + 1]);
      r.i(rec[Fc4w::kind + 2]);
      r.t(tn, 4);
      f.record(r.b, r.n);
    }
    warns.close(" There were " + msgi(warns.count(), 9) + " warning boundary conditions");
    f.close();
  }
}

}  // namespace hx
