// The REFLEQS deck and grid file: see refleqs.h.
#include "output/cfd/refleqs.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/comments.h"
#include "input/message.h"
#include "input/params.h"
#include "input/picstate.h"
#include "output/blockgrid.h"
#include "output/cfd/plot3d.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "output/outfiles.h"
#include "output/writers.h"

namespace hx {

namespace {

// Values of a record's material word that tell what the record holds. A record with any other
// value is passed over by the loops below.
constexpr hxint coderegion = -30, codeporosity = -31, codesource = -32, codezone = -33;

// These tables are read through named() with numbers from 1. The names of a table are padded to
// one width, which the caller passes as w, so that an unknown number leaves the later columns in
// place.
constexpr const char* variables[16] = {"NVU  ", "NVV  ", "NVW  ", "NVPP ", "NVK1 ", "NVK2 ", "NVD1 ", "NVD2 ",
                                       "NVH  ", "NVRX ", "NVRY ", "NVRZ ", "NARHO", "NAP  ", "NAT  ", "LEN  "};
constexpr const char* valuesets[8] = {"VA", "VB", "VC", "VD", "VE", "VF", "VU", "VI"};
constexpr const char* porosities[6] = {"VOL  ", "VOL  ", "VOL  ", "WEST ", "SOUTH", "LOW  "};
constexpr const char* sides[6] = {"NORTH ", "SOUTH ", "EAST  ", "WEST  ", "LOW   ", "HIGH  "};
constexpr const char* btypes[5] = {"WALL", "FIXP", "FIXM", "MDOT", "SYMM"};
constexpr const char* bsets[5] = {"VA", "VB", "VC", "VD", "VE"};

// Entry v (from 1) of a table of n names, blanks of width w outside it.
std::string named(const char* const* table, hxint n, hxint v, std::size_t w) {
  return v >= 1 && v <= n ? std::string(table[v - 1]) : std::string(w, ' ');
}

std::string field8(std::string s) {
  // This cuts a longer string as well as padding a shorter one.
  s.resize(8, ' ');
  return s;
}

// The region of a condition record: i1, i2, j1, j2, k1, k2.
std::array<hxint, 6> region(const hxint rec[17]) {
  // The record holds the three low indices in words 5 to 7 and the three high ones in 8 to 10.
  // Here they are paired, so that axis a has its range at 2a and 2a + 1, as the functions below
  // expect.
  return {rec[5], rec[8], rec[6], rec[9], rec[7], rec[10]};
}
// The word carries the bits of a double; a plain conversion would give another number.
double real(hxint w) { return std::bit_cast<double>(w); }

// A face of constant i, j or k (0, 1, 2), or a volume (3).
int facekind(const std::array<hxint, 6>& r) {
  // The first axis with equal indices decides, so a range closed in both i and j counts as a face
  // of constant i.
  if (r[0] == r[1]) return 0;
  if (r[2] == r[3]) return 1;
  if (r[4] == r[5]) return 2;
  return 3;
}
// The cell indices of a face or volume: the high indices of the open axes
// less one.
void tocells(std::array<hxint, 6>& r, int kind) {
  // Nodes 1 to 5 of an open axis bound cells 1 to 4. The closed axis of a face keeps its node
  // index; a volume (3) matches no axis, so all three are lowered.
  for (int a = 0; a < 3; ++a)
    if (a != kind) --r[static_cast<std::size_t>(2 * a + 1)];
}
// The six indices of a box in fields of w columns of card's lines.
char* put6(char* p, const std::array<hxint, 6>& r, int w, std::string_view card) {
  for (const hxint v : r) p = deckputiw(p, v, w, "an index field", card);
  return p;
}
char* puts(char* p, std::string_view s) {
  for (const char c : s) *p++ = c;
  return p;
}

// "iuserN" and "ruserN": N from the sixth character on, one to three
// digits ended by a blank; 0 for any other name.
hxint usernumber(const char name[16], bool& integer) {
  const std::string_view n(name, 16);
  if (n.substr(0, 5) != "iuser" && n.substr(0, 5) != "ruser") return 0;
  // Set before the digits are checked, so it means something only when the result is not 0. As 0
  // also says "no user name", "iuser0" is passed over too.
  integer = n[0] == 'i';
  if (n[5] < '0' || n[5] > '9') return 0;
  hxint v = n[5] - '0';
  for (std::size_t k = 6; k < 8; ++k) {
    // "iuser7 " ends here with 7, and "ruser12 " with 12; a character that is neither digit nor
    // blank makes the name no user name.
    if (n[k] == ' ') return v;
    if (n[k] < '0' || n[k] > '9') return 0;
    v = 10 * v + (n[k] - '0');
  }
  return v;
}

}  // namespace

void wrtrefleqs(const Mergedmesh& mesh, Deck& deck) {
  if (mesh.counts.nbrick8 <= 0) return;
  const auto blocks = blocklines();
  hxint points = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (ni < 1 || nj < 1 || nk < 1) {
      putmsgtext(badgridcount);
      setdeckfailed(1);
      return;
    }
    points += ni * nj * nk;
  }
  // No block at all is refused too: the L line below reads the first one.
  if (blocks.empty() || points > mesh.nodes.n) {
    blockgridmisfit("REFLEQS", "nodes", points, mesh.nodes.n);
    return;
  }
  // A user integer takes 8 columns of its IUSER line: one that does not fit
  // refuses the file before any file is opened.
  for (const Paramentry& e : paramtab.entry) {
    bool integer = false;
    if (usernumber(e.name, integer) != 0 && integer && !deckint(e.integer, 8, "the value field", "the IUSER lines"))
      return;
  }
  putmsgtext(" creating REFLEQS file");

  // The grid file: the first free name of grid.000 on, written whole
  // before the deck names it.
  Outfile grid;
  if (!grid.opennumbered([](hxint n) { return fixedname("grid." + fmtiz(n, 3)); }, 0, 999)) {
    putmsgtext(" error - cannot open file " + fixedname("grid.999").substr(0, 40));
    setdeckfailed(1);
    return;
  }
  {
    // The count and the sizes go out as 8-byte integers, each set in a record of its own.
    const std::int64_t nb = static_cast<std::int64_t>(blocks.size());
    grid.record(&nb, 8);
    hxint at = 0;
    std::vector<double> v;
    for (const auto& b : blocks) {
      const std::int64_t dims[3] = {b[1] - b[0] + 1, b[3] - b[2] + 1, b[5] - b[4] + 1};
      grid.record(dims, sizeof dims);
      const hxint n = dims[0] * dims[1] * dims[2];
      v.resize(static_cast<std::size_t>(n));
      // One record for each axis, i running fastest: a block of 3 by 4 by 5 nodes gives three
      // records of 60 doubles, 480 bytes each. The coordinates are written as stored, without the
      // zero tolerance of the PLOT3D grid.
      for (int a = 0; a < 3; ++a) {
        for (hxint q = 0; q < n; ++q) v[static_cast<std::size_t>(q)] = mesh.nodes.coord(at + q + 1, a);
        grid.record(v.data(), v.size() * sizeof(double));
      }
      at += n;
    }
  }
  std::string gridname = grid.name();
  // The deck names the file without its folder. With no slash, find_last_of gives npos, and npos +
  // 1 wraps to 0, which keeps the whole name.
  gridname = gridname.substr(gridname.find_last_of('/') + 1);
  grid.close();

  deck.line("AUTO");
  deck.line("TITLE " + std::string(titles.output, 72));
  {
    const auto& b = blocks[0];
    // A high index of 11 gives 10 cells; an index of 1 stays 1, so the line never says 0 for it.
    // Only the first block goes into this line.
    auto cells = [](hxint n) { return n == 1 ? n : n - 1; };
    deck.line("L" + deckfmti(cells(b[1]), 6, "the L field", "the L line") + " ; M" +
              deckfmti(cells(b[3]), 6, "the M field", "the L line") + " ; N" +
              deckfmti(cells(b[5]), 6, "the N field", "the L line"));
  }
  deck.line("ORTHOG F ; BFCXY F ; POLAR F ; BFC T");
  deck.line("GRID FROM " + field8(gridname.substr(0, 8)) + " PLOT3D");
  makerblock(deck, '*');
  deck.line("* Hexmaker version " + versiontext() + " dated " + versiondate());
  {
    std::string when = clocktext();
    // The fixed positions below need 24 characters: substr throws when its start lies past the end
    // of the string.
    when.resize(24, ' ');
    deck.line("*    generated on " + when.substr(4, 6) + " " + when.substr(20, 4) + " at " + when.substr(11, 8));
  }
  deck.line("*");
  for (const Paramentry& e : paramtab.entry) {
    bool integer = false;
    const hxint n = usernumber(e.name, integer);
    if (n == 0) continue;
    deck.line(integer ? "IUSER " + deckfmti(n, 3, "the number field", "the IUSER lines") + " " + fmti(e.integer, 8)
                      : "RUSER " + deckfmti(n, 3, "the number field", "the RUSER lines") + " " + fmtpe(e.real, 13, 6));
  }

  // The condition records: the blockages and sources, then the regions,
  // each counted as it is written.
  const hxint records = mesh.counts.face4recs;
  hxint blockages = 0, regions = 0;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[17];
    mesh.face4(r, rec);
    // A pass of its own, because the NBLOCK and NREG lines stand ahead of the lines they count.
    // Sources and zones enter neither count.
    blockages += rec[Fc4w::mat] == codeporosity ? 1 : 0;
    regions += rec[Fc4w::mat] == coderegion ? 1 : 0;
  }
  if (blockages > 0) deck.line("NBLOCK " + fmti(blockages, 8));
  // One flag for each stored comment line, numbered from 1, hence the extra place. A comment
  // shared by several blockages is written once, before the first of them.
  std::vector<char> commented(commentstore.line.size() + 1, 0);
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[17];
    mesh.face4(r, rec);
    const hxint code = rec[Fc4w::mat];
    if (code != codeporosity && code != codesource && code != codezone) continue;
    std::array<hxint, 6> g = region(rec);
    // The kind must be taken before tocells: a volume one cell thick, nodes 1 to 2, becomes 1 to 1
    // there and would then pass for a face.
    const int kind = facekind(g);
    tocells(g, kind);
    char* p = deck.room(160);
    if (code == codeporosity) {
      const hxint c = rec[14];
      if (c > 0 && c < static_cast<hxint>(commented.size()) && commented[static_cast<std::size_t>(c)] == 0) {
        char text[80];
        commentline(c, text);
        deck.line("* " + std::string(trimmed(text, 78)));
        commented[static_cast<std::size_t>(c)] = 1;
        // The comment line has gone to the deck since room was last asked for, so the place for
        // the POROS line is asked for anew.
        p = deck.room(160);
      }
      static constexpr const char* facenames[3] = {"WEST ", "SOUTH", "LOW  "};
      p = puts(p, "POROS ");
      // For a face the name follows from its direction; the number in word 0 picks the name of a
      // volume only.
      p = puts(p, kind < 3 ? std::string(facenames[kind]) : named(porosities, 6, rec[0], 5));
      *p++ = ' ';
      p = putpe(p, real(rec[2]), 12, 5);
      *p++ = ' ';
      p = put6(p, g, 6, "the POROS lines");
      if (rec[0] == 2 || rec[0] == 3) p = puts(p, " WALLS");
      // Type 3 has a second real after WALLS, from word 3; type 2 ends at the word itself.
      if (rec[0] == 3) {
        *p++ = ' ';
        p = putpe(p, real(rec[3]), 12, 5);
      }
    } else if (code == codesource) {
      p = puts(p, "SETSOR ");
      p = puts(p, named(variables, 16, rec[1], 5));
      *p++ = ' ';
      p = put6(p, g, 5, "the SETSOR lines");
      *p++ = ' ';
      p = putpe(p, real(rec[2]), 13, 6);
      *p++ = ' ';
      p = putpe(p, real(rec[3]), 13, 6);
    } else {
      p = puts(p, "INIZONE SET ");
      p = puts(p, named(variables, 16, rec[1], 5));
      *p++ = ' ';
      p = put6(p, g, 5, "the INIZONE lines");
      *p++ = ' ';
      // For a zone, word 2 is a number into the table of value sets, not the bits of a real as for
      // blockages and sources.
      p = puts(p, named(valuesets, 8, rec[2], 2));
    }
    *p++ = '\n';
    deck.done(p);
  }
  if (regions > 0) deck.line("NREG " + fmti(regions, 8));
  hxint n = 0;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[17];
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != coderegion) continue;
    std::array<hxint, 6> g = region(rec);
    const int kind = facekind(g);
    if (kind < 3) {
      tocells(g, kind);
      // A face on the high side of its axis is the low face of the cell
      // below it.
      static constexpr hxint highside[3] = {3, 1, 6};
      // The numbers are those of the sides table: 3 is EAST, 1 NORTH and 6 HIGH. An EAST face at
      // node 5 bounds cells 1 to 4, so both its indices go from 5 to 4; a WEST face at node 1
      // stays at cell 1.
      if (rec[0] == highside[kind]) {
        --g[static_cast<std::size_t>(2 * kind)];
        --g[static_cast<std::size_t>(2 * kind + 1)];
      }
    }
    char* p = deck.room(96);
    p = puts(p, "REGION ");
    // Regions are numbered in record order. The BC SET loop below starts again from 0 with the
    // same test, and so gives each region the same number; a change to one loop's test must be
    // made in the other.
    p = deckputiw(p, ++n, 8, "the region number", "the REGION lines");
    *p++ = ' ';
    p = puts(p, named(sides, 6, rec[0], 6));
    p = puts(p, named(btypes, 5, rec[1], 4));
    *p++ = ' ';
    p = put6(p, g, 6, "the REGION lines");
    *p++ = '\n';
    deck.done(p);
  }
  // Fixed text, the same for every mesh; Uout and Uinit go out as words, not as numbers.
  deck.line("uvela  0.0  ; presa  0.0   ; tema  0.0");
  deck.line("uvelb  0.0  ; presb  0.0   ; temb  0.0");
  deck.line("uvelc  Uout ; presc  0.0   ; temc  0.0");
  deck.line("uin   Uinit ; presin 0.0   ; temin 0.0");
  n = 0;
  for (hxint r = 1; r <= records; ++r) {
    hxint rec[17];
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != coderegion) continue;
    // Word 1 picks the value set as it picked the type on the REGION line: WALL goes with VA, FIXP
    // with VB, and so on to SYMM with VE. An unknown type leaves two blanks.
    deck.line("BC SET " + fmti(++n, 8) + " " + named(bsets, 5, rec[1], 2));
  }
  // Written even when the mesh has no region.
  deck.line("BC SET     5000 VA");
  deck.line("end");
}

}  // namespace hx
