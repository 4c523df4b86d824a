// The sliding-interface segment directory (slideif9): for every interface
// the distinct nodes of its slave and master sides, sorted, with the segment
// counts; the shell-to-solid bit vectors (shellsolidbits); and the answers
// they give the node merge about pairs of nodes.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Words of a directory record (slideif9, integers; nslide + 1 records
// from sitaboff, record nslide + 1 holding only the two starts).
struct Sirw {
  static constexpr hxint words = 8;
  static constexpr hxint snodes = 1, mnodes = 2;  // distinct nodes of each list
  static constexpr hxint sseg4 = 3, mseg4 = 4;    // 4-node segments of each side
  static constexpr hxint sstart = 5, mstart = 6;  // start of each list in its area (from 1)
  static constexpr hxint sseg8 = 7, mseg8 = 8;    // 8-node segments of each side
};

struct Slidedir {
  bool sidirok = false;  // the directory is current
  hxint sitaboff = 0, silistoff = 0, simstoff = 0;  // the table and the two areas in slideif9
  hxint built = 0;       // interfaces the table was built for
  // The record counts of the face and nodal-condition files at the last
  // rebuild: records added since make the directory stale.
  hxint fc4 = 0, fc8 = 0, nc = 0;
  hxint bitnodes = 0;    // nodes the shell-to-solid bits were built for (0: none)
};
namespace analysis {
inline Slidedir slidedir;  // the mutable instance: analysis/ only
}
inline const Slidedir& slidedir = analysis::slidedir;

// Marks the directory stale: "sid" and every raising of the interfaces'
// count call it.
void sidirclear();
// Brings the directory (and the shell-to-solid bits, when shell-to-solid
// nodes exist) up to date.
void slideindex();
// Rebuilds the directory from the face and nodal-condition files, with the
// table at offset tab and the slave area after word list of slideif9.
void sidirbuild(hxint tab, hxint list);
// Rebuilds the shell-to-solid bit vectors.
void shsolbits();

// flags[v - 1] = 1 for every node v of an interface whose sides the merge
// must keep apart.
void simarknodes(std::vector<char>& flags);
// flags[v - 1] = 1 for the first n entries v > 0 of list.
void markflags(std::vector<char>& flags, const hxint* list, hxint n);
// Whether p and q lie on opposite sides of one interface.
[[nodiscard]] bool sioppside(hxint p, hxint q);
// flags[k - 1] = 1 for every shell-to-solid node k (fields 2 and 3).
void shsolmark(std::vector<char>& flags);
// False when p is a shell-to-solid edge node and q no shell node, or the
// other way round.
[[nodiscard]] bool shsolpairok(hxint p, hxint q);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void slidedirreset();

}  // namespace hx
