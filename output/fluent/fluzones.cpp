// The FLUENT file's zone and face tables: see fluzones.h.
#include "output/fluent/fluzones.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "input/warnlimit.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// Sorted by short name, not by code, so flubtype searches it from end to end. The default face
// zones DEFINTER and DEFEXTER are made with codes 2 and 3.
constexpr std::array<Flubtype, 20> btypes = {{
    {37, "axis", "axis", "(0 \"Axis Zone\")"},
    {51, "exhst-fn", "exhaust-fan", "(0 \"Pressure-outlet, Exhaust-fan, Outlet-vent Zone\")"},
    {14, "fan", "fan", "(0 \"Fan, Porous-jump, Radiator Zone\")"},
    {41, "inlt-vnt", "inlet-vent", "(0 \"Pressire-inlet, Inlet-vent, Intake-fan Zone\")"},
    {42, "intak-fn", "intake-fan", "(0 \"Pressire-inlet, Inlet-vent, Intake-fan Zone\")"},
    {24, "interfce", "interface", "(0 \"Interface Zone\")"},
    {2, "interior", "interior", "(0 \"Interior Zone\")"},
    {20, "ms-fl-in", "mass-flow-inlet", "(0 \"Mass-flow-inlet Zone\")"},
    {52, "otlt-vnt", "outlet-vent", "(0 \"Pressure-outlet, Exhaust-fan, Outlet-vent Zone\")"},
    {36, "outflow", "outflow", "(0 \"Outflow Zone\")"},
    {12, "periodic", "periodic", "(0 \"Periodic Zone\")"},
    {141, "pors-jmp", "porous-jump", "(0 \"Fan, Porous-jump, Radiator Zone\")"},
    {9, "pr-fr-fd", "pressure-far-field", "(0 \"Pressure-far-field Zone\")"},
    {4, "pr-inlet", "pressure-inlet", "(0 \"Pressire-inlet, Inlet-vent, Intake-fan Zone\")"},
    {5, "pr-outlt", "pressure-outlet", "(0 \"Pressure-outlet, Exhaust-fan, Outlet-vent Zone\")"},
    {142, "radiator", "radiator", "(0 \"Fan, Porous-jump, Radiator Zone\")"},
    {8, "shadow", "shadow", "(0 \"Periodic-shadow Zone\")"},
    {7, "symmetry", "symmetry", "(0 \"Symmetry Zone\")"},
    {10, "vlcty-in", "velocity-inlet", "(0 \"Velocity-inlet Zone\")"},
    {3, "wall", "wall", "(0 \"Wall Zone\")"},
}};

std::string pad8(std::string s) {
  s.resize(8, ' ');
  return s;
}

// The result is false in every case, so a caller can report the conflict and hand on its failure
// in one expression.
bool conflict(hxint id) {
  putmsgtext(" error - zone " + msgi(id, 8) + " has several conflicting meanings");
  return false;
}

// The first 8 characters of a node set's name, and whether they hold only
// digits and blanks (then the number they make).
bool numbered(const char name[8], hxint& id) {
  id = 0;
  bool digit = false;
  for (int c = 0; c < 8; ++c) {
    // Blanks are skipped wherever they stand, so "12" and "1 2" both make 12. A wholly blank name
    // leaves digit false and is not a number.
    if (name[c] == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(name[c]))) return false;
    id = 10 * id + (name[c] - '0');
    digit = true;
  }
  return digit;
}

}  // namespace

const Flubtype* flubtype(hxint code) {
  for (const Flubtype& t : btypes)
    if (t.code == code) return &t;
  return nullptr;
}

// The returned position stays good as the table grows, but a pointer from find may not, since
// push_back can move the zones. A second zone of the same identifier would take over its byid
// entry, so callers look with find or freeid first.
std::size_t Fluzones::add(Fluzone z) {
  byid[z.id] = zones.size();
  zones.push_back(std::move(z));
  return zones.size() - 1;
}

hxint Fluzones::freeid() const {
  hxint id = 1;
  while (byid.count(id) != 0) ++id;
  return id;
}

// The order of the passes matters: identifiers fixed by the mesh (set numbers, materials, face
// zones) are entered first and those from freeid last, so a generated identifier cannot take a
// number the mesh uses. After a false return z holds only part of the table.
bool fluzones(const Mergedmesh& mesh, Fluzones& z) {
  z = Fluzones{};
  // The node sets, their names' first 8 characters.
  struct Set {
    hxint n;
    char name[8];
  };
  std::vector<Set> sets;
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    Set s{n, {}};
    nsetname(n, s.name);
    if (s.name[0] != ' ') sets.push_back(s);
  }
  // Numbered node sets: node zones of their numbers.
  for (const Set& s : sets) {
    hxint id = 0;
    if (!numbered(s.name, id)) continue;
    // Two names can make the same number, as "7" and "07" do; that is a conflict even though both
    // are node zones.
    if (z.find(id) != nullptr) return conflict(id);
    z.add({.id = id, .kind = Zonekind::node, .name = std::string(s.name, 8)});
  }
  // Cell zones: one for each material of a brick.
  bool bad = false;
  // Bricks of one material often follow each other, and remembering the last one spares a lookup
  // for each. The callback has no way to end the walk, so once bad is set it passes over the
  // remaining bricks and only one conflict is reported.
  hxint lastmat = 0;
  mesh.forbricks8([&](hxint, const Brick8& b) {
    if (bad || b.mat <= 0 || b.mat == lastmat) return;
    lastmat = b.mat;
    if (const Fluzone* f = z.find(b.mat)) {
      // Only node and cell zones exist so far. A cell zone here is the material met earlier, while
      // a node zone means a numbered set has claimed the same identifier.
      if (f->kind != Zonekind::cell) bad = !conflict(b.mat);
      return;
    }
    // The zone's name: the material's number in five columns.
    (void)deckint(b.mat, 5, "the material number", "the zone names");
    // The last five of eight columns, with blanks made underscores: material 42 becomes
    // "MAT___42", which keeps the name at 8 characters.
    std::string name = fmti(b.mat, 8).substr(3);
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    z.add({.id = b.mat, .kind = Zonekind::cell, .name = "MAT" + name});
  });
  if (bad) return false;
  // Face zones of the FLUENT boundary faces.
  Warnlimit names;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != fc4fluent) continue;
    const hxint type = rec[Fc4fluentw::type];
    const hxint id = rec[Fc4fluentw::zone];
    const std::string name = unpackname8(&rec[Fc4fluentw::name], 1);
    if (flubtype(type) == nullptr) {
      putmsgtext(" error - zone " + msgi(id, 8) + " has the unknown FLUENT boundary type " + std::to_string(type));
      return false;
    }
    Fluzone* f = z.find(id);
    if (f == nullptr) {
      z.add({.id = id, .kind = Zonekind::face, .btype = type, .name = name});
      continue;
    }
    // Faces may share a zone only when their boundary types agree; a node set or a material with
    // this number is a conflict too.
    if (f->kind != Zonekind::face || f->btype != type) return conflict(id);
    const bool blank = f->name.find_first_not_of(' ') == std::string::npos;
    const bool given = name.find_first_not_of(' ') != std::string::npos;
    // The first name that is not blank stays with the zone. A later, different one leads at most
    // to a warning and changes nothing.
    if (blank && given) {
      f->name = name;
    } else if (!blank && given && f->name != name && names.take(id, "zones")) {
      names.say(" warning - inconsistant name " + name + " for zone " + msgi(id, 6) + " named " + f->name);
    }
  }
  // This waits until all faces are read, because a later face may still name the zone. A nameless
  // zone of type 3 becomes "wall" padded to 8 characters. Node and cell zones have type 0, which
  // the table lacks, and so keep their names.
  for (Fluzone& f : z.zones)
    if (f.name.find_first_not_of(' ') == std::string::npos)
      if (const Flubtype* t = flubtype(f.btype)) f.name = pad8(t->shortname);
  // Named node sets: node zones of free identifiers.
  for (const Set& s : sets) {
    // With identifiers 1, 2 and 5 taken, the first two named sets get 3 and 4.
    hxint id = 0;
    if (numbered(s.name, id)) continue;
    z.add({.id = z.freeid(), .kind = Zonekind::node, .name = std::string(s.name, 8)});
  }
  // The three members hold positions in zones, not identifiers.
  z.defnodes = z.add({.id = z.freeid(), .kind = Zonekind::node, .name = "DEFNODES"});
  z.definter = z.add({.id = z.freeid(), .kind = Zonekind::face, .btype = 2, .name = "DEFINTER"});
  z.defexter = z.add({.id = z.freeid(), .kind = Zonekind::face, .btype = 3, .name = "DEFEXTER"});
  names.close(" There were " + msgi(names.count(), 10) + " Fluent boundary condition warnings");
  return true;
}

bool flucanon(const std::int32_t in[4], std::int32_t out[4], int& flag) {
  const std::int32_t p = in[0], q = in[1], r = in[2], s = in[3];
  // Only neighbouring corners are compared, so a face whose opposite corners coincide is still
  // handled as a quadrilateral.
  if (p != q && q != r && r != s && s != p) {
    int top = 0;
    for (int k = 1; k < 4; ++k)
      if (in[k] > in[top]) top = k;
    // Starting at the largest corner and putting its larger neighbour second gives both cells of a
    // face the same key. {3, 9, 4, 7} has next 4 and prev 3, giving {9, 4, 7, 3} with flag 0; the
    // reversed order {7, 4, 9, 3} gives the same corners with flag 1.
    const std::int32_t next = in[(top + 1) % 4], prev = in[(top + 3) % 4];
    out[0] = in[top];
    out[2] = in[(top + 2) % 4];
    out[1] = std::max(next, prev);
    out[3] = std::min(next, prev);
    // Equal neighbours show no direction, so the position of the largest corner decides the flag
    // instead.
    if (next == prev) flag = top == 0 || top == 3 ? 1 : 0;
    else flag = next > prev ? 0 : 1;
    return true;
  }
  // One of the two equal neighbours is dropped and the other three keep their cyclic order: {5, 5,
  // 8, 6} becomes {5, 8, 6}, and then {8, 6, 5, 5} with flag 0.
  std::int32_t t[3];
  if (p == q) t[0] = p, t[1] = r, t[2] = s;
  else if (q == r) t[0] = p, t[1] = q, t[2] = s;
  else t[0] = p, t[1] = q, t[2] = r;
  // A second coincidence leaves no triangle: {4, 4, 6, 6} reduces to {4, 6, 6} and is rejected
  // with out and flag untouched.
  if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) return false;
  int top = 0;
  for (int k = 1; k < 3; ++k)
    if (t[k] > t[top]) top = k;
  const std::int32_t next = t[(top + 1) % 3], prev = t[(top + 2) % 3];
  out[0] = t[top];
  out[1] = std::max(next, prev);
  // The repeated last corner also keeps triangles apart from quadrilaterals in the face table,
  // since a quadrilateral's last two canonical corners always differ.
  out[2] = out[3] = std::min(next, prev);
  flag = next > prev ? 0 : 1;
  return true;
}

std::size_t Flufaces::Keyhash::operator()(const std::array<std::int32_t, 4>& c) const {
  // The casts through unsigned 32-bit values stop a negative corner's sign from spreading over the
  // other half of the word.
  const auto a = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c[0])) |
                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(c[1])) << 32;
  const auto b = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c[2])) |
                 static_cast<std::uint64_t>(static_cast<std::uint32_t>(c[3])) << 32;
  std::uint64_t h = a * 0x9e3779b97f4a7c15ull ^ (b + 0x632be59bd9b4e019ull) * 0xbf58476d1ce4e5b9ull;
  return static_cast<std::size_t>(h ^ (h >> 31));
}

void Flufaces::room(const std::vector<std::int32_t>& count) {
  start_.assign(count.size() + 1, 0);
  // Running sums: counts {2, 0, 3} give starts 0, 2, 2, 5 and five slots, with node 2's range
  // empty.
  for (std::size_t k = 0; k < count.size(); ++k) start_[k + 1] = start_[k] + std::max<std::int32_t>(count[k], 0);
  slots_.assign(static_cast<std::size_t>(start_.back()), 0);
}

std::int32_t Flufaces::enter(const std::int32_t c[4]) {
  const auto add = [&] {
    Fluface f;
    for (int k = 0; k < 4; ++k) f.c[k] = c[k];
    faces.push_back(f);
    return static_cast<std::int32_t>(faces.size() - 1);
  };
  const std::array<std::int32_t, 4> key = {c[0], c[1], c[2], c[3]};
  // A first corner outside the table, such as 0, has no range, and before room is called no corner
  // has one; such faces are sought in more_ alone.
  if (c[0] >= 1 && static_cast<std::size_t>(c[0]) < start_.size()) {
    const std::int64_t end = start_[static_cast<std::size_t>(c[0])];
    for (std::int64_t at = start_[static_cast<std::size_t>(c[0] - 1)]; at < end; ++at) {
      std::int32_t& s = slots_[static_cast<std::size_t>(at)];
      // Slots fill from the front and are never freed, so the first free one proves the face is
      // new. It cannot be in more_ either, as faces of this node go there only when its range is
      // full.
      if (s == 0) {
        // Not met before: a node's faces go to the table of their own
        // only once its room is full.
        s = add() + 1;
        return s - 1;
      }
      const Fluface& f = faces[static_cast<std::size_t>(s - 1)];
      // All faces in this range share the first corner, so comparing the other three is enough.
      if (f.c[1] == c[1] && f.c[2] == c[2] && f.c[3] == c[3]) return s - 1;
    }
  }
  const auto [it, fresh] = more_.try_emplace(key, 0);
  if (fresh) it->second = add();
  return it->second;
}

void Flufaces::done() {
  // Swapping with an empty container gives the memory back, which clear would not do for a vector.
  // The faces themselves stay.
  std::vector<std::int64_t>().swap(start_);
  std::vector<std::int32_t>().swap(slots_);
  decltype(more_)().swap(more_);
}

std::size_t Flufaces::bytes() const {
  // An entry of the table of its own: the key, the entry and the node's
  // two links, besides its share of the buckets.
  return faces.capacity() * sizeof(Fluface) + start_.capacity() * sizeof(std::int64_t) +
         slots_.capacity() * sizeof(std::int32_t) + more_.size() * (sizeof(std::array<std::int32_t, 4>) + 4 + 16) +
         more_.bucket_count() * sizeof(void*);
}

void flubfaces(const Mergedmesh& mesh, const std::vector<std::int32_t>& fidx, const std::vector<std::int32_t>& cellidx,
               Flufaces& faces) {
  const Mergednodes& nd = mesh.nodes;
  const Firstxyz xyz(nd);
  const hxint nodes = static_cast<hxint>(fidx.size());
  // Each face of a cell, in canonical order with its flag, cell by cell.
  const auto each = [&](auto&& fn) {
    // Counts the bricks of positive material, so it must advance exactly once for each to stay in
    // step with cellidx. It starts again from 0 in each of the two passes.
    std::size_t k = 0;
    mesh.forbricks8([&](hxint r, const Brick8& b) {
      if (b.mat <= 0) return;
      hxint c[8];
      // The flag only tells the sides apart if the corners run in outward order, which is why they
      // are reordered before the faces are taken.
      outwardcorners(mesh, r, b, xyz, c);
      std::int32_t f[8];
      // A corner outside the merged numbers gets index 0, which no slot range covers.
      for (int q = 0; q < 8; ++q) f[q] = c[q] >= 1 && c[q] <= nodes ? fidx[static_cast<std::size_t>(c[q] - 1)] : 0;
      const std::int32_t cell = cellidx[k++];
      for (const auto& side : brickfacesout) {
        const std::int32_t in[4] = {f[side[0]], f[side[1]], f[side[2]], f[side[3]]};
        std::int32_t canon[4];
        int flag = 0;
        if (flucanon(in, canon, flag)) fn(canon, flag, cell);
      }
    });
  };
  // Room for the faces of each first corner, then the faces.
  {
    std::vector<std::int32_t> count(static_cast<std::size_t>(nodes), 0);
    each([&](const std::int32_t canon[4], int, std::int32_t) {
      // A face between two cells is counted once from each, so the room is an upper bound on the
      // distinct faces of a node.
      if (canon[0] >= 1 && canon[0] <= nodes) ++count[static_cast<std::size_t>(canon[0] - 1)];
    });
    faces.room(count);
  }
  each([&](const std::int32_t canon[4], int flag, std::int32_t cell) {
    // Two cells that meet at a face see it in opposite orders, so one fills fwd and the other rev.
    // A face met from one cell only keeps 0 on its other side.
    Fluface& e = faces.faces[static_cast<std::size_t>(faces.enter(canon))];
    (flag == 0 ? e.fwd : e.rev) = cell;
  });
}

}  // namespace hx
