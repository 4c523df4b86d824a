// The output-format dispatcher: see outdispatch.h.
#include "main/outdispatch.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "analysis/materials/matkeep.h"
#include "analysis/materials/mattable.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/realguard.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "geometry/facets/mergeoct.h"
#include "gui/pictures/mrgpic.h"
#include "input/message.h"
#include "main/latechoice.h"
#include "merge/mesh/gather.h"
#include "output/ansys/ansdiscrete.h"
#include "output/beamsleft.h"
#include "output/blockgrid.h"
#include "output/centrenodes.h"
#include "output/condsleft.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/figurekeep.h"
#include "output/mpcgather.h"
#include "output/quadleft.h"
#include "output/symmtab.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

void markcode(const Mergedmesh& mesh, std::vector<hxint>& codes, hxint node, hxint mark) {
  const hxint m = mesh.nodes.merged(node);
  if (m >= 1 && m <= static_cast<hxint>(codes.size())) codes[static_cast<std::size_t>(m - 1)] |= mark;
}

// The symmetry set-up pass over every merged node once; the codes keep only
// the digits 0 and 1 after it.
void symmetry(const Mergedmesh& mesh, std::vector<hxint>& codes) {
  symmreset();
  const Mergednodes& nd = mesh.nodes;
  hxint taken = 0;
  const bool planes = symmplane(1) != 0;
  hxint digits = 0;
  for (int d = 0; d < 6; ++d) digits |= hxint{1} << (3 * d);
  for (hxint i = 1; i <= nd.n; ++i) {
    const hxint m = nd.merged(i);
    if (m <= taken) continue;
    ++taken;
    hxint& c = codes[static_cast<std::size_t>(m - 1)];
    // No symmetry plane: the set-up of the node changes nothing, and its
    // code keeps the digits 0 and 1 without reading its coordinates.
    if (!planes) {
      c &= digits;
      continue;
    }
    hxint flags[6];
    for (int d = 0; d < 6; ++d) flags[d] = (c >> (3 * d)) & 1;
    symmnodesetup(i, nd.x(i), nd.y(i), nd.z(i), flags);
    hxint nc = 0;
    for (int d = 0; d < 6; ++d)
      nc |= std::max<hxint>((c >> (3 * d)) & 1, flags[d] != 0 ? 1 : 0) << (3 * d);
    c = nc;
  }
}

}  // namespace

void markbeamnodes(const Mergedmesh& mesh, std::vector<hxint>& codes) {
  scrbm2rew();
  hxint rec[27];
  hxint grp[3];
  for (hxint k = 0; k < scrstate.bm2.count; ++k) {
    scrbm2get(rec, grp);
    if (rec[Bm2w::nodes] <= 0 || rec[Bm2w::mat] <= 0) continue;
    markcode(mesh, codes, rec[Bm2w::nodes], beammark);
    markcode(mesh, codes, rec[Bm2w::nodes + 1], beammark);
  }
}

void markshellnodes(const Mergedmesh& mesh, std::vector<hxint>& codes) {
  scrfc4rew();
  hxint rec[17];
  for (hxint k = 0; k < scrstate.fc4.count; ++k) {
    scrfc4get(rec);
    const hxint* node = rec + Fc4w::nodes;
    const hxint* node5 = rec + Fc4w::nodes5;
    if (rec[Fc4w::mat] <= 0 || node[0] <= 0) continue;
    const hxint kind = rec[Fc4w::kind] == 0 ? 1 : rec[Fc4w::kind];
    // Nodes 5 to 8 of an 8-node record follow the record's first real.
    const hxint nodes[8] = {node[0], node[1], node[2], node[3], node5[0], node5[1], node5[2], node5[3]};
    const hxint count = kind < 0 && node5[0] > 0 ? 8 : node[3] == 0 ? 3 : 4;
    if (kind == -1) continue;
    for (hxint j = 0; j < count; ++j) markcode(mesh, codes, nodes[j], shellmark);
  }
}

namespace {

// Whether some material of the mesh makes its bricks thick shells.
bool anytshells(const Mergedmesh& mesh) {
  for (hxint m = 1; m <= mesh.mats.count; ++m)
    if (mesh.mats.elclass(m) == matclass::tshell) return true;
  return false;
}

}  // namespace

void countbricks(const Mergedmesh& mesh, std::vector<hxint>& codes, Outcode code) {
  Outcounts& c = outcounts;
  c.tshellcount = 0;
  // Without a thick-shell material every brick is a solid: the file is not
  // read to tell them apart.
  const bool thick = codehas(code, Cap::thickshells) && anytshells(mesh);
  const bool rotations = codehas(code, Cap::brickrotfixed);
  if (!thick && !rotations) {
    c.solidcount = mesh.counts.nbrick8;
    return;
  }
  c.solidcount = 0;
  auto fixrotation = [&](hxint node) {
    const hxint t = mesh.nodes.merged(node);
    if (t < 1 || t > static_cast<hxint>(codes.size())) return;
    hxint& cd = codes[static_cast<std::size_t>(t - 1)];
    if ((cd & (beammark | shellmark)) == 0) cd |= rotfixed;
  };
  // The element file in batches: the counts and the node marks depend only
  // on each brick's material and its set of nodes.
  mesh.forbricks8([&](hxint, const Brick8& b) {
    if (b.mat <= 0) return;
    if (thick && mesh.mats.elclass(b.mat) == matclass::tshell) ++c.tshellcount;
    else ++c.solidcount;
    if (!rotations) return;
    for (const hxint node : b.nodes) fixrotation(node);
  });
  // The nodes of the 20- and 27-node bricks of a deck that takes them, as
  // those of the 8-node ones.
  if (!rotations || mesh.counts.nbrick20 <= 0 || codehas(code, Cap::linearsolids)) return;
  constexpr hxint batch = 1024;
  const hxint total = mesh.counts.brick20recs;
  std::vector<hxint> recs(static_cast<std::size_t>(29 * std::min(batch, total)));
  for (hxint r0 = 1; r0 <= total; r0 += batch) {
    const hxint k = std::min(batch, total - r0 + 1);
    mesh.bricks20(r0, k, recs.data());
    for (hxint q = 0; q < k; ++q) {
      const hxint* rec = recs.data() + 29 * q;
      if (rec[Br20w::mat] <= 0) continue;
      for (int w = 0; w < 20; ++w) fixrotation(rec[Br20w::nodes + w]);
      for (int w = 22; w < 29; ++w) fixrotation(rec[w]);
    }
  }
}

namespace {

// The materials as the deck of code sees them: a slot that another code's
// material command placed by a search of its own (the NASTRAN family) reads
// as a slot no command defined, all zero, so that no other deck writes it as
// a material of its own; but the NE/NASTRAN deck takes the materials the
// NASTRAN reader made, in the layout of its own command. The tables are
// copied only when such a slot is there.
void ownmaterials(Mergedmats& mats, Outcode code, std::vector<hxint>& headers, std::vector<std::int64_t>& params,
                  std::vector<Outcode>& codes, Keptitles& titles) {
  // A number another code's command defined last takes the definition that
  // a command of the deck's own codes left aside (analysis/materials/matkeep).
  const bool dyna = std::find(std::begin(dynamatcodes), std::end(dynamatcodes), code) != std::end(dynamatcodes);
  (void)matkeptview(mats, code, dyna ? std::span<const Outcode>(dynamatcodes) : std::span<const Outcode>(), headers,
                    params, codes, &titles);
  // (A read material whose number the deck's own command gave a slot of
  // too is that slot's.)
  std::vector<hxint> ownids;
  for (hxint m = 1; m <= mats.count && code == Outcode::nenastran; ++m)
    if (mats.owner(m) == code) ownids.push_back(mats.header(m, Matint::nastid));
  std::sort(ownids.begin(), ownids.end());
  auto shared = [&](hxint m) {
    return code == Outcode::nenastran && mats.nastranread(m) &&
           !std::binary_search(ownids.begin(), ownids.end(), mats.header(m, Matint::nastid));
  };
  auto foreign = [&](hxint m) { return mats.owner(m) != Outcode::none && mats.owner(m) != code && !shared(m); };
  bool any = false;
  for (hxint m = 1; m <= mats.count && !any; ++m) any = foreign(m);
  if (!any) return;
  if (headers.empty()) {
    headers.assign(mats.headers.begin(), mats.headers.end());
    params.assign(mats.params.begin(), mats.params.end());
  }
  for (hxint m = 1; m <= mats.count; ++m) {
    if (!foreign(m)) continue;
    const auto h = static_cast<std::size_t>(matheaderwords * (m - 1)), p = static_cast<std::size_t>(matparamwords * (m - 1));
    if (h + matheaderwords <= headers.size()) std::fill_n(headers.begin() + static_cast<std::ptrdiff_t>(h), matheaderwords, 0);
    if (p + matparamwords <= params.size()) std::fill_n(params.begin() + static_cast<std::ptrdiff_t>(p), matparamwords, 0);
  }
  mats.headers = headers;
  mats.params = params;
}

}  // namespace

void outdispatch(const Mergedmesh& merged, Deck& deck) {
  const Outcode code = parmget(parm::outcode);
  if (code == Outcode::none) {
    putmsgtext(" warning - no output option was specified");
    return;
  }
  const Codedesc* d = codedesc(code);
  constraintdeckreset();
  // A deck that takes triquadratic elements in lower forms (all of them, or
  // the collapsed ones) numbers no centre node that none of its elements
  // holds: its view is made without them first, and everything after reads
  // that view.
  Centreless centres;
  if (d != nullptr) centres = centreless(merged, *d);
  Mergedmesh lower = merged;
  centrelessview(lower, centres);
  const Mergedmesh& mesh = lower;
  const hxint n = mesh.nodes.n;
  // The codes of the writer: the merge phase's codes, merged into each
  // merged node, marked and normalised.
  // The copy's pages are brought in on the work threads first: one thread
  // faulting in the fresh pages of a large mesh's codes takes longer than
  // the copy.
  // Room for every merged number: part ranges that overlap (taken from a
  // deck's comments) number a node once for each range that holds it, past
  // the node count. The codes are read from the mesh, not from the copy,
  // which a merged number above its node's own place would overwrite first.
  std::vector<hxint> codes;
  spreadassign(codes, mesh.nodes.codes.begin(), mesh.nodes.codes.end());
  codes.resize(static_cast<std::size_t>(std::max<hxint>(n, mesh.nodes.nmerged)), 0);
  if (n > 0)
    mergeoctmax(mesh.nodes.mergeds.data(), mesh.nodes.codes.data(), n, codes.data(),
                static_cast<hxint>(codes.size()));
  if (mesh.counts.nbeam2 > 0) markbeamnodes(mesh, codes);
  if (mesh.counts.nshell4 > 0) markshellnodes(mesh, codes);
  if (mesh.counts.nbrick8 > 0 || mesh.counts.nbrick20 > 0) countbricks(mesh, codes, code);
  symmetry(mesh, codes);
  Mergedmesh view = mesh;
  view.nodes.codes = codes;
  std::vector<hxint> matheaders;
  std::vector<std::int64_t> matparams;
  std::vector<Outcode> matcodes;
  // (The kept definitions' titles while the deck is written.)
  Keptitles keptitles;
  ownmaterials(view.mats, code, matheaders, matparams, matcodes, keptitles);
  view.brickgate = mesh.counts.nbrick8 > 0 ? outcounts.solidcount : 0;
  if (d != nullptr && !d->caps.has(Cap::nodeck) && !chosenlate(view, *d)) {
    if (const Writefn write = codewriter(code); write != nullptr) {
      // A grid code's refusal of a quadratic part first: its deck would
      // leave the part's quadratic solids out otherwise, and say only that.
      if (gridslinear(view, *d) && quadleftwrite(view, *d)) {
        {
          // No real of the deck is no number: a field that meets one
          // refuses the deck.
          const Realguard guard;
          write(view, deck);
        }
        quadleftwarn(view, *d);
        // A deck refused for a number past its field, or for a real that is
        // no number, is not written: what it leaves out is not said.
        if (deckstate.failed == 0 && !deckintrefused() && !realrefused()) {
          condsleftwarn(view, *d);
          beamsleftwarn(view, *d);
          figurewarn(d->title);
        }
        figurereset();
        centrelesswarn(*d, centres);
        deckcheck(view);
      }
    } else {
      // Every code that names a deck has its writer attached at start-up;
      // a code without one is a fault of the program, and its deck is not
      // left behind empty.
      setdeckfailed(1);
      putmsgtext(" internal error - output code " + std::to_string(codenum(code)) +
                 " has no deck writer: no deck is written");
    }
  }
  // The ANSYS deck's own materials (added with its view, outview) live
  // only while its writer runs.
  ansysdropmats();
  mrgpicsetup();
}

const Mergedmesh& outview(Outcode code) {
  if (code == Outcode::ansys) {
    // The spring materials that the spring conditions of the parts ask for
    // (translational, torsional), and those the model's springs need, of
    // whatever command or reader they came: a spring of one freedom takes
    // a material of that freedom.
    if (runflags.transspring != 0) setansysreq(0, 1);
    if (runflags.rotspring != 0) setansysreq(1, 1);
    ansysaddmats(ansspringneeds(mrgview()));
  }
  // The display lists are gathered where no picture asked for them yet.
  if (codehas(code, Cap::displaylists)) mrgpicgather();
  return mrgview();
}

void outdispatchreset() {
  outcounts = Outcounts{};
}

}  // namespace hx
