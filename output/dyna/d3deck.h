// The DYNA3D deck (output code 5): the driver that writes the title card,
// the banner, the control cards, the material, node and element cards and
// the card groups after them, from the merged mesh of the view.
#pragma once

#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The writer of code 5.
void d3deck(const Mergedmesh& mesh, Deck& deck);

// The lines and blocks of the DYNA3D deck of the mesh, with the date of its banner as
// given (a "Www Mmm dd hh:mm:ss yyyy" text): what d3deck writes.
Cardgroup d3decklines(const Mergedmesh& mesh, const std::string& now);

// The current local date and time as a "Www Mmm dd hh:mm:ss yyyy" text.
std::string decknow();

// The version and date lines of the banner behind their comment marker
// ('*' or '$'): the program's version and its date, and the month, day,
// year and time of now.
std::vector<std::string> d3bannerdate(const std::string& now, char marker);

// The title card's 72 characters: the run's output title cut or padded to
// 72, every control character a blank; decktitleof the same in n columns
// (at most 80).
std::string decktitle72();
std::string decktitleof(std::size_t n);

// The program's version text and version date, eight characters each.
struct Versiontexts {
  std::string version = std::string(8, ' '), date = std::string(8, ' ');
};
Versiontexts versiontexts();

}  // namespace hx
