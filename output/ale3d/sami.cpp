// The SAMI file: see sami.h.
#include "output/ale3d/sami.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/ale3d/ale3d.h"
#include "output/ale3d/alesets.h"
#include "output/lsdyna/initvel.h"
#include "output/cardtext.h"
#include "output/outfiles.h"
#include "output/writers.h"
#include "output/writersvc.h"

#if HX_HAVE_SILO
#include <silo.h>
#endif

namespace hx {

#if HX_HAVE_SILO

namespace {

// The Silo file of one write: every call checked, a failure said and the
// writer ended (the file then removed with its temporary name).
class Samifile {
 public:
  // DB_CLOBBER replaces a file already at the path. A failed create leaves db_ null, so ok() must
  // be tested before a write is tried.
  explicit Samifile(const std::string& path) {
    db_ = DBCreate(path.c_str(), DB_CLOBBER, DB_LOCAL, "NULLSTRING", DB_HDF5);
  }
  // Closes the file on the paths that return early. The status is dropped here because the failure
  // that led to the return has already been told.
  ~Samifile() {
    if (db_ != nullptr) (void)DBClose(db_);
  }
  // The object owns the handle; a copy would close it a second time.
  Samifile(const Samifile&) = delete;
  Samifile& operator=(const Samifile&) = delete;
  bool ok() const { return db_ != nullptr; }
  // Writes the whole vector as one array of one dimension, its length taken from the vector. Silo
  // returns 0 for success, which becomes true here.
  bool ints(const std::string& name, const std::vector<std::int32_t>& v) {
    const int dims[1] = {static_cast<int>(v.size())};
    return DBWrite(db_, name.c_str(), v.data(), dims, 1, DB_INT) == 0;
  }
  bool reals(const std::string& name, const std::vector<double>& v) {
    const int dims[1] = {static_cast<int>(v.size())};
    return DBWrite(db_, name.c_str(), v.data(), dims, 1, DB_DOUBLE) == 0;
  }
  bool mkdir(const std::string& name) { return DBMkDir(db_, name.c_str()) == 0; }
  bool setdir(const std::string& name) { return DBSetDir(db_, name.c_str()) == 0; }
  // The handle is cleared whatever the status, so that the destructor does not close it again
  // after a failed close.
  bool close() {
    const int st = DBClose(db_);
    db_ = nullptr;
    return st == 0;
  }

 private:
  DBfile* db_ = nullptr;
};

// Returns false so that a caller can tell the failure, mark the deck failed and leave in one
// statement.
bool fail(const char* text) {
  putmsgtext(std::string(" warning - trouble ") + text);
  setdeckfailed(1);
  return false;
}

// Gathers the interface faces and the solids first, since mesh_data holds their counts and is
// written ahead of their arrays. The first failed call ends the work, except for the velocities;
// true comes only after a good close.
bool write(const Mergedmesh& mesh, Samifile& f) {
  const Mergednodes& nd = mesh.nodes;
  const hxint nout = nd.nmerged;
  // The sliding interfaces with faces on a side, types 0 to 11.
  const hxint ifaces = mesh.interfaces;
  // Two lists for each interface, at 2 * n + side. Interfaces count from 1, so lists 0 and 1 stay
  // empty: 3 interfaces make 8 lists, and side 1 of the last is list 7.
  std::vector<std::vector<std::array<std::int32_t, 4>>> sides(static_cast<std::size_t>(2 * (ifaces + 1)));
  {
    hxint rec[17];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, rec);
      if (rec[Fc4w::mat] != fc4slideseg) continue;
      const hxint n = rec[Fc4w::siface], side = rec[Fc4w::siside] != 0 ? 1 : 0;
      // A number outside the range would index past the lists.
      if (n < 1 || n > ifaces) continue;
      std::int32_t c[4];
      for (int q = 0; q < 4; ++q) c[q] = static_cast<std::int32_t>(nd.merged(rec[Fc4w::nodes + q]));
      // A face collapsed on one edge: its repeated node in the last two places.
      std::array<std::int32_t, 4> t = {c[0], c[1], c[2], c[3]};
      // The turn keeps the cyclic order of the corners: 5 5 6 7 becomes 6 7 5 5, and 5 6 6 7
      // becomes 7 5 6 6. A face with its last two corners equal is already in this form and
      // matches none of the tests.
      if (c[0] == c[1]) t = {c[2], c[3], c[0], c[0]};
      else if (c[1] == c[2]) t = {c[3], c[0], c[1], c[1]};
      else if (c[3] == c[0]) t = {c[1], c[2], c[3], c[3]};
      sides[static_cast<std::size_t>(2 * n + side)].push_back(t);
    }
  }
  std::vector<hxint> active;
  for (hxint n = 1; n <= ifaces; ++n) {
    const double type = mesh.interfaceword(n, 1);
    // Faces on one side are enough to make an interface active.
    if (type >= 0 && type <= 11 && (!sides[static_cast<std::size_t>(2 * n)].empty() || !sides[static_cast<std::size_t>(2 * n + 1)].empty()))
      active.push_back(n);
  }
  const std::vector<Alesolid> solids = alesolids(mesh);
  if (!f.ints("version", {110})) return fail("writing version number");
  if (!f.ints("mesh_data", {static_cast<std::int32_t>(solids.size()), 0, 0, static_cast<std::int32_t>(nout),
                            static_cast<std::int32_t>(mesh.mats.count), static_cast<std::int32_t>(active.size()), 1}))
    return fail("writing mesh_data");
  const double tol = coordtol.zerotol;
  for (int a = 0; a < 3; ++a) {
    std::vector<double> v(static_cast<std::size_t>(nout));
    // Merged numbers run from 1 and the array from 0, so node k lies at k - 1.
    for (hxint k = 1; k <= nout; ++k) v[static_cast<std::size_t>(k - 1)] = tolcoord(nd.coord(nd.first(k), a), tol);
    static constexpr const char* names[] = {"x", "y", "z"};
    if (!f.reals(names[a], v)) return fail((std::string("writing ") + "xyz"[a] + "-coordinates").c_str());
  }
  // The initial velocities: a failed array is said, and the file goes on
  // without the rest of them.
  if (mesh.velocities) {
    const Initvels iv = gatherinitvel(mesh);
    std::vector<double> v(static_cast<std::size_t>(nout));
    for (int a = 0; a < 3; ++a) {
      // The velocities lie three to a node: the y part of the third node (k = 2, a = 1) is word 7.
      for (hxint k = 0; k < nout; ++k) v[static_cast<std::size_t>(k)] = iv.v[static_cast<std::size_t>(3 * k + a)];
      static constexpr const char* names[] = {"xd", "yd", "zd"};
      // This does not go through fail(), so the deck is not marked failed and the file can still
      // be completed.
      if (!f.reals(names[a], v)) {
        putmsgtext(std::string(" warning - trouble writing initial ") + "xyz"[a] + "-velocity");
        break;
      }
    }
  }
  if (!solids.empty()) {
    std::vector<std::int32_t> col(solids.size());
    // One array for each corner, then one for the material. Entry e is the same solid in all nine,
    // so the order of solids must not change between passes.
    for (int c = 0; c <= 8; ++c) {
      for (std::size_t e = 0; e < solids.size(); ++e)
        col[e] = static_cast<std::int32_t>(c < 8 ? solids[e].n[c] : solids[e].mat);
      const std::string name = c < 8 ? "brick_nd" + std::to_string(c) : "brick_material";
      if (!f.ints(name, col)) return fail("writing brick node numbers");
    }
  }
  // The nodes of a fixed translation, by direction.
  std::vector<std::int32_t> fixed[3];
  for (hxint k = 1; k <= nout; ++k)
    for (int c = 0; c < 3; ++c)
      if (((nd.code(k) >> (3 * c)) & 7) != 0) fixed[c].push_back(static_cast<std::int32_t>(k));
  // The labelled node sets, each an array named by its label: a label
  // that would name a directory, or one that an earlier set took, is
  // passed over with a warning.
  std::vector<Labelledset> labelled = labellednodesets(mesh);
  {
    // The three fixed names are reserved even when no node is fixed in that direction.
    std::vector<std::string> taken = {"symm_bcx", "symm_bcy", "symm_bcz"};
    std::erase_if(labelled, [&](const Labelledset& l) {
      const bool bad = l.text.find('/') != std::string::npos || std::find(taken.begin(), taken.end(), l.text) != taken.end();
      if (bad) putmsgtext(" warning - the node set labelled " + l.text + " is left out: its label cannot name an array");
      else taken.push_back(l.text);
      return bad;
    });
  }
  if (!fixed[0].empty() || !fixed[1].empty() || !fixed[2].empty() || !labelled.empty()) {
    if (!f.mkdir("nodesets")) return fail("making nodesets directory");
    if (!f.setdir("nodesets")) return fail("setting currect directory to nodesets");
    static constexpr const char* names[] = {"symm_bcx", "symm_bcy", "symm_bcz"};
    for (int c = 0; c < 3; ++c)
      if (!fixed[c].empty() && !f.ints(names[c], fixed[c])) return fail("writing node sets");
    for (const Labelledset& l : labelled)
      if (!f.ints(l.text, std::vector<std::int32_t>(l.nodes.begin(), l.nodes.end()))) return fail("writing node sets");
    // Later names are relative to the current directory, so it must be the top one again before
    // the next section.
    if (!f.setdir("..")) return fail("setting currect directory from nodesets");
  }
  if (mesh.curves.count >= 1) {
    if (!f.mkdir("loadcurves")) return fail("making nodesets directory");
    if (!f.setdir("loadcurves")) return fail("setting currect directory to nodesets");
    for (hxint n = 1; n <= mesh.curves.count; ++n) {
      const hxint points = mesh.curves.word(n, Lcw::points), start = mesh.curves.word(n, Lcw::start);
      // A curve without points is passed over, but the others keep their own numbers as names, so
      // the names can have gaps.
      if (points < 1) continue;
      std::vector<double> v(static_cast<std::size_t>(2 * points));
      // Each point is two consecutive values: 3 points fill 6 reals.
      for (hxint k = 0; k < 2 * points; ++k) v[static_cast<std::size_t>(k)] = mesh.curves.point(start + k);
      if (!f.reals(std::to_string(n), v)) return fail("writing load curves");
    }
    if (!f.setdir("..")) return fail("setting currect directory from nodesets");
  }
  for (const hxint n : active) {
    // Directories count from 0 by the interface's own number, not its place in the active list:
    // with 1 and 3 active they are slide_0 and slide_2.
    const std::string dir = "slide_" + std::to_string(n - 1);
    if (!f.mkdir(dir)) return fail("making slide directory");
    const double type = mesh.interfaceword(n, 1);
    // Other active types keep an empty directory, matching their place in the count of mesh_data.
    if (type < 1 || type > 4) continue;
    for (int side = 0; side < 2; ++side) {
      const auto& faces = sides[static_cast<std::size_t>(2 * n + side)];
      if (faces.empty()) continue;
      const std::string sub = dir + (side == 0 ? "/slave" : "/master");
      if (!f.mkdir(sub)) return fail(side == 0 ? "making slave directory" : "making master directory");
      if (!f.setdir(sub))
        return fail(side == 0 ? "setting currect directory to slave" : "setting currect directory to master");
      std::vector<std::int32_t> col(faces.size());
      for (int q = 0; q < 4; ++q) {
        for (std::size_t e = 0; e < faces.size(); ++e) col[e] = faces[e][static_cast<std::size_t>(q)];
        if (!f.ints("face_node" + std::to_string(q), col)) return fail("writing sliding interface nodes");
      }
      // The path entered has two levels, such as slide_0/slave, so two steps lead back to the top,
      // where the next path starts.
      if (!f.setdir("../..")) return fail("setting currect directory");
    }
  }
  // Only the interfaces of types 1 to 4 have their faces in the file.
  uncarriedinterfaces("SAMI", [](hxint type) { return type >= 1 && type <= 4; });
  // Closed here and not left to the destructor, so that an error on closing stops the commit.
  if (!f.close()) return fail("closing the SAMI output file");
  return true;
}

}  // namespace

void wrtsami(const Mergedmesh& mesh, Deck& deck) {
  // The services the file shares with the decks read the view of its
  // scope.
  const Deckscope scope(deck, mesh);
  putmsgtext(" creating SILO input deck");
  // Silo writes a temporary name beside the output name; it takes that
  // name only when the file is complete.
  const std::string name = outname();
  Libfile file(name);
  {
    // The inner block ends this object's life before the commit, so Silo no longer holds the file
    // when it takes its final name. A return from inside skips the commit.
    Samifile f(file.path());
    if (!f.ok()) {
      (void)fail("creating the SAMI output file");
      return;
    }
    if (!write(mesh, f)) return;
  }
  file.commit();
  putmsgtext(" output file name is " + name);
}

#else

void wrtsami(const Mergedmesh&, Deck&) {
  putmsgtext(" error - the SAMI writer is not built: the program was built without Silo");
  setdeckfailed(1);
}

#endif

}  // namespace hx
