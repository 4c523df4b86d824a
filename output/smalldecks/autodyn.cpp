// The AUTODYN structured-grid file: see autodyn.h.
#include "output/deckcheck.h"
#include "output/smalldecks/autodyn.h"

#include <cstring>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockgrid.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The node lines of one block: i outermost, k innermost.
void blocknodes(const Mergedmesh& mesh, const Blockgrid& g, Textbuf& text) {
  const double tol = coordtol.zerotol;
  for (hxint i = 1; i <= g.ni; ++i)
    for (hxint j = 1; j <= g.nj; ++j)
      for (hxint k = 1; k <= g.nk; ++k) {
        const hxint node = g.at(i, j, k);
        char* p = text.room(64);
        if (mesh.nodes.x(node) >= bigreal) {
          static constexpr char absent[] = " 1.01D11          1.01D11          1.01D11\n";
          std::memcpy(p, absent, sizeof absent - 1);
          p += sizeof absent - 1;
        } else {
          const hxint at = mesh.nodes.first(mesh.nodes.merged(node));
          const hxint from = at > 0 ? at : node;
          for (int a = 0; a < 3; ++a) {
            *p++ = ' ';
            p = putpe(p, tolcoord(mesh.nodes.coord(from, a), tol), 16, 8);
          }
          *p++ = '\n';
        }
        text.done(p);
        if (text.len > Deck::directbytes) {
          decktextput(text.text());
          text.clear();
        }
      }
}

}  // namespace

void autodynwrite(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  // Every block read and checked before the first line: a block that its
  // part does not hold writes no file. The box lines are those of the parts
  // built as task blocks, in their order; a part of another kind (an aquad
  // region, a mesh read from a file) has none, and its nodes are said left
  // out before the writer.
  std::vector<Blockgrid> blocks;
  if (mesh.counts.nbrick8 > 0 || mesh.counts.nshell4 > 0) {
    hxint line = 0;
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      if (mesh.part(p).taskstep <= 0) continue;
      if (!hasgridline(++line)) break;
      Blockgrid g;
      if (!blockgridof(mesh, line, p, g)) {
        putmsgcounted(badgridcount);
        setdeckfailed(1);
        return;
      }
      blocks.push_back(g);
    }
  }
  if (!deckint(static_cast<hxint>(blocks.size()), 5, "the block number", "the block names")) return;
  putmsgtext(" creating AUTODYN file");
  deckfigures(9, nullptr, "the 9 significant figures of the grid lines change by more than a tenth: the model lies too far from the origin for its size");
  deckput("IMPLICIT");
  Textbuf text;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Blockgrid& g = blocks[b];
    char name[16];
    std::memcpy(name, "BLK", 3);
    const std::string digits = fmtiz(static_cast<hxint>(b) + 1, 5);
    std::memcpy(name + 3, digits.data(), 5);
    decktextput(text.text());
    text.clear();
    deckput(std::string_view(name, 8));
    hxint dims[6] = {1, g.ni, 1, g.nj, 1, g.nk};
    if (g.ni == 1) {
      const hxint d[6] = {1, 1, 1, g.nj, 1, g.nk};
      std::copy(d, d + 6, dims);
    } else if (g.nj == 1) {
      const hxint d[6] = {1, 1, 1, g.ni, 1, g.nk};
      std::copy(d, d + 6, dims);
    } else if (g.nk == 1) {
      const hxint d[6] = {1, 1, 1, g.ni, 1, g.nj};
      std::copy(d, d + 6, dims);
    }
    std::string line;
    for (const hxint v : dims) line += deckfmti(v, 8, "an index field", "the block index lines");
    deckput(line);
    blocknodes(mesh, g, text);
  }
  decktextput(text.text());
  deckput("END");
}

}  // namespace hx
