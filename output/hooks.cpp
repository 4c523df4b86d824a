// What the deck writers register at start-up: see hooks.h.
#include "output/hooks.h"

#include "core/codetable.h"
#include "core/realguard.h"
#include "core/runreset.h"
#include "core/settings.h"
#include "graphics/wireframe/setviews.h"
#include "output/abaqus/abqdeck.h"
#include "output/abaqus/abqsolids.h"
#include "output/ansys/ansbeams.h"
#include "output/ansys/ansdeck.h"
#include "output/ale3d/ale3d.h"
#include "output/ale3d/sami.h"
#include "output/blockglue.h"
#include "output/cardtext.h"
#include "output/centrenodes.h"
#include "output/cfx4/cfxgrid.h"
#include "output/cosim/cosimmesh.h"
#include "output/cosim/cosimwrite.h"
#include "output/degen.h"
#include "output/cfd/cf3d.h"
#include "output/cfd/cfdace.h"
#include "output/cfd/crc.h"
#include "output/cfd/cfx5.h"
#include "output/cfd/fidap.h"
#include "output/cfd/gila.h"
#include "output/cfd/grdgrp.h"
#include "output/cfd/gridgen.h"
#include "output/cfd/plot3d.h"
#include "output/cfd/refleqs.h"
#include "output/cfd/starcd.h"
#include "output/cfd/univ.h"
#include "output/deckcheck.h"
#include "output/dyna/d3deck.h"
#include "output/dyna/lsfixdeck.h"
#include "output/figurekeep.h"
#include "output/fluent/fluent.h"
#include "output/kiva/kiva3v.h"
#include "output/kiva/kiva4.h"
#include "output/exodus/exodeck.h"
#include "output/lsdyna/dynaindeck.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"
#include "output/marc/marcbeams.h"
#include "output/marc/marcdeck.h"
#include "output/nastran/nasbeams.h"
#include "output/nastran/nasshells.h"
#include "output/nastran/nasdeck.h"
#include "output/mpact/mpact.h"
#include "output/mpact/mpacta.h"
#include "output/nekton/nek5000.h"
#include "output/nekton/nekton.h"
#include "output/nenastran/nendeck.h"
#include "output/nenastran/nensections.h"
#include "output/neutral/neutdeck.h"
#include "output/nike/nkdeck.h"
#include "output/outfiles.h"
#include "output/surface/stl.h"
#include "output/surface/viewpoint.h"
#include "output/smalldecks/autodyn.h"
#include "output/smalldecks/gemini.h"
#include "output/smalldecks/icfep.h"
#include "output/sap2000/sapentities.h"
#include "output/sap2000/sapwrite.h"
#include "output/smalldecks/poly3d.h"
#include "output/symmtab.h"
#include "output/topaz/tzdeck.h"
#include "output/tascflow/tascwrite.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Why the NASTRAN decks leave out a collapsed shell of a shear panel
// material.
constexpr std::string_view sheardeckwhy = "a shell of a shear panel material (\"pshear\") is a CSHEAR, of four distinct corners";
// The rule of a deck that leaves out 4-node shells by one rule and beams by
// another.
template <Leftrule shells, Leftrule beams>
bool shellsbeams(const Leftelem& e) {
  return e.kind == Leftkind::shell4 ? shells(e) : beams(e);
}

}  // namespace

void outputhooks() {
  runreset(cardtextreset);
  runreset(deckcheckreset);
  runreset(figurereset);
  runreset(kwdeckreset);
  runreset(outfilesreset);
  runreset(grdgrpreset);
  runreset(setcardsreset);
  runreset(symmtabreset);
  runreset(writersreset);
  runreset(writersvcreset);
  setbrickfacehook(facecodeonshape);
  // The refusal of a real that is no number names the card being written,
  // in the decks whose keyword lines begin with "*" (deckcard).
  setrealcardname([] {
    const Outcode c = parmget(parm::outcode);
    const bool keyworded = c == Outcode::abaqus || c == Outcode::lsdyna_keyword || c == Outcode::dynain;
    return keyworded ? std::string(deckcard()) : std::string();
  });
  setblockgluehook(blockglue);
  // The writers that are built.
  attachwriter(Outcode::lsdyna_keyword, kwdeck);
  attachwriter(Outcode::dynain, dynaindeck);
  attachwriter(Outcode::abaqus, abqdeck);
  // Its 27-node bricks take the 20-node form where their element type has no 27-node one.
  attachpartial(Outcode::abaqus, abqpartial27);
  attachwriter(Outcode::dyna3d, d3deck);
  attachwriter(Outcode::lsdyna_fixed, lsfixdeck);
  attachwriter(Outcode::nastran, nasdeck);
  attachwriter(Outcode::ansys, ansdeck);
  attachwriter(Outcode::marc, marcdeck);
  // The flow and surface-mesh writers.
  attachwriter(Outcode::fluent, wrtfluent);
  attachwriter(Outcode::universal, wrtuniv);
  attachwriter(Outcode::starcd, wrtstarcd);
  attachwriter(Outcode::plot3d, wrtplot3d);
  attachwriter(Outcode::refleqs, wrtrefleqs);
  attachwriter(Outcode::cfdace, wrtcfdace);
  attachwriter(Outcode::fidap, wrtfidap);
  attachwriter(Outcode::viewpoint, wrtviewpt);
  attachwriter(Outcode::gridgen, wrtvolgrid);
  attachwriter(Outcode::iri, wrtiri);
  attachwriter(Outcode::crc, wrtcrc);
  attachwriter(Outcode::cf3d, wrtcf3d);
  attachwriter(Outcode::gila, wrtgila);
  attachwriter(Outcode::cfx5, wrtcfx5);
  attachwriter(Outcode::cfx5b, wrtcfx5);
  attachwriter(Outcode::kiva, wrtkiva4);
  attachwriter(Outcode::kiva3v, wrtkiva3v);
  attachwriter(Outcode::nekton3d, wrtnek3d);
  attachwriter(Outcode::nekton2d, wrtnek2d);
  attachwriter(Outcode::nek5000, wrtnek5000);
  attachwriter(Outcode::ale3d, wrtale3d);
  attachwriter(Outcode::sami, wrtsami);
  for (const Outcode c : {Outcode::stl1, Outcode::stl2, Outcode::stl3, Outcode::stl4}) attachwriter(c, wrtstl);
  // The NIKE-family, TOPAZ-family and NE/NASTRAN decks.
  nkattach();
  tzattach();
  nenattach();
  // The other FE writers and the flow grid writers.
  attachwriter(Outcode::neutral, neutralwrite);
  attachwriter(Outcode::gemini, geminiwrite);
  attachwriter(Outcode::icfep, icfepwrite);
  attachwriter(Outcode::autodyn, autodynwrite);
  attachwriter(Outcode::poly3d, poly3dwrite);
  attachwriter(Outcode::exodus, exowrite);
  attachwriter(Outcode::tascflow, tascflowwrite);
  attachwriter(Outcode::cfx4, cfx4write);
  attachwriter(Outcode::cosim, cosimwrite);
  attachwriter(Outcode::mpacta, wrtmpacta);
  attachwriter(Outcode::mpact, wrtmpact);
  // The elements of shapes a deck has no element for, which its writer
  // leaves out: their nodes go with them.
  using L = Leftkind;
  attachleftrule(Outcode::mpact, mpactleft, {L::brick8, L::shell8});
  attachleftrule(Outcode::cosim, mpactleft, {L::brick8, L::shell8});
  attachleftrule(Outcode::mpacta, mpactaleft, {L::shell8});
  attachleftrule(Outcode::exodus, exoshapeleft, {L::shell4, L::shell8});
  attachleftrule(Outcode::icfep, icfepshapeleft, {L::brick20, L::shell8, L::beam2, L::beam3});
  attachleftrule(Outcode::sap2000, sapshapeleft, {L::shell4});
  // (The NASTRAN decks' shells of a shear panel material are CSHEAR
  // panels, of four distinct corners.)
  attachleftrule(Outcode::nastran, shellsbeams<nasshellleft, nasbeamleft>, {L::beam2, L::beam3, L::shell4},
                 "the deck writes a beam of a section of a kind of its 1D cards (bna1 to bna7, or bna9 of a beam of 3 nodes),"
                 " and beams of 3 nodes only where the mesh has none of 2",
                 sheardeckwhy);
  attachleftrule(Outcode::nenastran, shellsbeams<nenshellleft, nenbeamleft>, {L::beam2, L::beam3, L::shell4},
                 "the deck writes a beam of a material and of a section of an NE/NASTRAN property (PBEAM, PBAR, PROD,"
                 " PTUBE, PCABLE)",
                 sheardeckwhy);
  attachleftrule(Outcode::marc, marcbeamleft, {L::beam2, L::beam3},
                 "the deck writes a beam of a material and of a section of a MARC beam type");
  attachleftrule(Outcode::ansys, ansbeamleft, {L::beam2, L::beam3},
                 "the deck writes a beam whose section gives its element type's real constants, never a set of "
                 "zeros");
  attachwriter(Outcode::sap2000, sapwrite);
}

}  // namespace hx
