// The deck writing of the deck benchmarks: the merge tolerance, a deck
// written to a file by one writer, and the node and solid cards counted.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/besttime.h"
#include "bench/hxrun.h"
#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/units.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tolerance.h"
#include "output/writers.h"
#include "part/meshcounts.h"

namespace hxbench {

using namespace hx;

inline void tol(double t) {
  char w[8] = {'t', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  tolapply(w, t, false);
}

// How a deck's file is opened: cut to nothing and written in place, or as
// the program's "write" opens it (written under a temporary name beside it
// and renamed into place when complete; the version it replaces is freed
// away from the run, never cut within the open).
enum class Deckfile { inplace, asprogram };
inline Fopen deckopen(Deckfile how) {
  Fopen f;
  f.status = how == Deckfile::asprogram ? Fstatus::unknown : Fstatus::replace;
  f.atomic = how == Deckfile::asprogram;
  return f;
}

inline void writedeck(const char* name, void (*writer)(const Mergedmesh&, Deck&), Deckfile how = Deckfile::inplace) {
  if (unitopen(deckunit, name, deckopen(how)) != 0) std::abort();
  output::deckstate.failed = 0;
  {
    hx::Deck d(deckunit);
    writer(mrgview(), d);
    d.flush();
  }
  if (unitclose(deckunit) != 0) std::abort();
}

// The folder the decks go to: the one HXBENCH_DECKDIR names (a memory file
// system when the disk is short), else the temporary directory ($TMPDIR,
// else /tmp).
inline std::string deckdir() {
  const char* d = std::getenv("HXBENCH_DECKDIR");
  return d != nullptr && *d != '\0' ? d : tmpdir();
}

// As many bytes as a deck holds written through the deck's unit in texts
// of the given size, with nothing to make: the floor the file system sets.
inline void writebytes(const char* name, std::size_t bytes, std::size_t piece, Deckfile how = Deckfile::inplace) {
  const std::string text(piece, ' ');
  if (unitopen(deckunit, name, deckopen(how)) != 0) std::abort();
  for (std::size_t at = 0; at < bytes; at += piece) {
    if (unitwritetext(deckunit, std::string_view(text).substr(0, std::min(piece, bytes - at))) != 0) std::abort();
  }
  if (unitclose(deckunit) != 0) std::abort();
}

// As many bytes as the deck name holds written to the file floor through
// the deck's unit, in texts of about a chunk's size (2048 cards of 80
// columns) with nothing to make, as the program opens a deck: the best of
// three, in seconds.
inline double bytesalone(const char* name, const char* floor) {
  const auto bytes = static_cast<std::size_t>(filesize(name));
  const double t = seconds([&] { writebytes(floor, bytes, 2048 * 80, Deckfile::asprogram); });
  std::remove(floor);
  return t;
}

// The card lines of the node and solid groups of a deck: in the keyword
// deck those after "*NODE" and "*ELEMENT_SOLID" up to the next keyword; in
// the DYNA3D deck those after the "NODE DEFINITIONS" and "ELEMENT CARDS
// FOR SOLID ELEMENTS" headings up to the next heading ("*" comment lines;
// mark '$' those of the fixed-format LS-DYNA deck).
inline void deckcounts(const char* name, bool keyword, long& nodes, long& solids, char mark = '*') {
  nodes = solids = 0;
  FILE* f = std::fopen(name, "r");
  if (f == nullptr) return;
  char line[256];
  long* group = nullptr;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (keyword && line[0] == '*') {
      group = std::strncmp(line, "*NODE", 5) == 0            ? &nodes
              : std::strncmp(line, "*ELEMENT_SOLID", 14) == 0 ? &solids
                                                              : nullptr;
    } else if (!keyword && line[0] == mark) {
      if (std::strstr(line, "NODE DEFINITIONS") != nullptr)
        group = &nodes;
      else if (std::strstr(line, "ELEMENT CARDS FOR SOLID ELEMENTS") != nullptr)
        group = &solids;
      else if (std::strncmp(line + 1, "---", 3) == 0)
        group = nullptr;
    } else if (line[0] != '$' && line[0] != mark && group != nullptr) {
      ++*group;
    }
  }
  std::fclose(f);
}

}  // namespace hxbench
