// The POLY3D polygon file: see poly3d.h.
#include "output/deckcheck.h"
#include "output/smalldecks/poly3d.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "core/vec3.h"
#include "graphics/view/projscene.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/deckints.h"

namespace hx {

namespace {

// A polygon: its header (I1,2I8) and its vertices (3(E14.7,1X)), the
// coordinates as the mesh holds them.
void polygon(Textbuf& text, const Mergedmesh& mesh, const hxint* nodes, int count, hxint tag) {
  // A vertex line takes 3 * (14 + 1) + 1 = 46 bytes and the header 18, so 48 for each line covers
  // both. The header gives the count one character, so a polygon must stay below ten vertices.
  char* p = text.room(static_cast<std::size_t>(count + 1) * 48);
  *p++ = static_cast<char>('0' + count);
  p = deckputiw(p, rec6part(tag), 8, "the part field", "the polygon headers");
  p = deckputiw(p, rec6mat(tag), 8, "the material field", "the polygon headers");
  *p++ = '\n';
  for (int v = 0; v < count; ++v) {
    for (int a = 0; a < 3; ++a) {
      const std::string f = fmte(mesh.nodes.coord(nodes[v], a), 14, 7);
      std::memcpy(p, f.data(), f.size());
      p += f.size();
      *p++ = ' ';
    }
    *p++ = '\n';
  }
  text.done(p);
  // Full text goes to the deck in large pieces; clearing it keeps a polygon from being written
  // twice. The caller puts out the remainder.
  if (text.len > Deck::directbytes) {
    decktextput(text.text());
    text.clear();
  }
}

Vec3 point(const Mergedmesh& mesh, hxint i) { return {mesh.nodes.x(i), mesh.nodes.y(i), mesh.nodes.z(i)}; }

// Whether the corner normals of the quadrilateral all lie along the first
// one (either way round).
bool planar(const Vec3 p[4]) {
  Vec3 n[4];
  for (int c = 0; c < 4; ++c) n[c] = cross(p[(c + 1) % 4] - p[c], p[(c + 3) % 4] - p[c]);
  const double l0 = std::sqrt(dot(n[0], n[0]));
  // The bound 0.9999 lets the normals differ by about 0.8 degrees. The absolute value accepts a
  // reversed normal, as at a concave corner. A corner with a zero normal, as from a repeated node,
  // fails the strict comparison, so the face counts as not planar.
  for (int c = 1; c < 4; ++c)
    if (!(std::fabs(dot(n[0], n[c])) > 0.9999 * l0 * std::sqrt(dot(n[c], n[c])))) return false;
  return true;
}

}  // namespace

void poly3dwrite(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  putmsgtext(" creating 3-D polygon ascii deck");
  deckfigures(7, nullptr, "the 7 significant figures of the vertex lines, all their E14.7 fields hold, change by more than a tenth: the model lies too far from the origin for its size in this file");
  deckput(std::string(titles.output, 68) + "    ");
  Textbuf text;
  const Mergedpolys& pl = mesh.flow.polys;
  for (hxint k = 0; k < pl.beams; ++k) {
    const hxint* rec = pl.rec6.data() + 6 * k;
    // The quadrilaterals come first, up to shells; the segments follow up to beams, which is an
    // end index and not their number.
    if (k >= pl.shells) {
      polygon(text, mesh, rec, 2, rec[4]);
      continue;
    }
    Vec3 p[4];
    for (int c = 0; c < 4; ++c) p[c] = point(mesh, rec[c]);
    if (planar(p)) {
      polygon(text, mesh, rec, 4, rec[4]);
    } else {
      // Split along the diagonal from the first node to the third; both triangles keep the
      // quadrilateral's direction round.
      const hxint first[3] = {rec[0], rec[1], rec[2]}, second[3] = {rec[2], rec[3], rec[0]};
      polygon(text, mesh, first, 3, rec[4]);
      polygon(text, mesh, second, 3, rec[4]);
    }
  }
  decktextput(text.text());
}

}  // namespace hx
