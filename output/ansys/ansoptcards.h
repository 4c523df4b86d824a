// The option cards of the ANSYS deck, written from the ANSYS option block
// right after the banner: the analysis and solution options (ANTYPE to the
// MPTEMP tables, ansanalysis), the nonlinear solution controls
// (anssolctl), the damping, harmonic, modal, transient and PSD cards
// (ansdamping), the mode combinations and spectrum curves (ansspectrum),
// then SVTYP and VDDAM (ansspectype). Every card but ANTYPE and CSYS is
// written only when its option was given.
#pragma once

#include <string>
#include <string_view>

#include "core/mergedmesh.h"

namespace hx {

// The text with every blank dropped and every "_" made a blank.
std::string ansblankless(std::string_view text);
// The squeezed card: every blank of text dropped and every "_" made a
// blank, then its first two characters (the ".." that stand for the two
// leading blanks) made blanks.
std::string anssqueeze(std::string_view text);

void ansanalysis();
void anssolctl();
void ansdamping();
// The spectrum curves are load curves of the merged mesh.
void ansspectrum(const Mergedcurves& curves);
void ansspectype();

}  // namespace hx
