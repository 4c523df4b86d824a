// The table of analysis codes: one descriptor per output code, holding
// everything the rest of the program asks of a code: the command words that
// choose it (and the question that tells two codes of one word apart), what
// the part build, the merge and the dispatcher do for it (its capabilities),
// the material- and option-command words that make it the definition code,
// where its density lives, how its deck is named and opened, its settings
// block, and, attached at start-up by the layers that own them, its deck
// writer and its material and option handlers.
//
// No code outside this table tests an analysis code by name or number: it
// asks codehas(code, Cap::...) or reads the descriptor. A new writer is a new
// entry's writer (output/ attaches it) and its own file.
#pragma once

#include <span>
#include <string_view>

#include "core/flagset.h"
#include "core/outcode.h"
#include "core/reckinds.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

struct Mergedmesh;
class Deck;

// What the program asks of a code.
enum class Cap : int {
  // Part build.
  taskblocks,      // a block part is divided into task blocks, each a part of its own
  supblktasks,     // task blocks where the part has a "supblk" record; else the nodes of the
                   // whole part are numbered by grid, and a structured part gets no solids
  wholepartnodes,  // the nodes of a part are numbered whole, before its elements
  blockfiles,      // block-structured files: the part outlines take twice the room
  ownnumbering,    // the writer numbers the nodes of a block part: no numbering by block
  noblockshells,   // flat blocks of linear parts give no shells
  noblocktrans,    // no transitions and no numbering by block in the block loop
  tbkeepempty,     // a solid task block without material is still written
  trbbtasks,       // transitional interfaces made by the task-block pass: the deletion flags
                   // in their second mode, the part outlines five times the room
  nosolids,        // the block loop makes no solids (the writer takes them from the blocks)
  taskblockfile,   // the file holds the task blocks of each part: a part whose build made grids
                   // of another code's kind (GRIDGEN3's, REFLEQS's) has none
  bbregister,      // the block-boundary interfaces of a part are registered for the writer
  kivaconds,       // the KIVA conditions of the finishing steps
  triquadratic,    // quadratic parts are made with 27-node elements
  beamlinesects,   // each beam line of a part, and each beam command at the merge, is
                   // numbered, and the number is its beams' section
  // Part phase.
  loadcurves,      // the load-curve numbers of "ll" and "ndl" name load curves (else set ids)
  material2kind,   // material 2 marks elements of another kind ("mt" tells the part loop;
                   // the element sets pass them over)
  quadratic,       // choosing the code makes the element order quadratic
  // Merge and dispatcher.
  thickshells,     // the bricks of a thick-shell material are written as thick shells
  brickrotfixed,   // brick nodes that touch no beam or shell get their rotations fixed
  symmsplit,       // symmetry planes combine by the split rule
  totalmass,       // total-mass requests assign densities
  sectthick,       // shells and beams without section values take their material's section
                   // words in the mass properties
  tablesectthick,  // the same for shells in the mass table only
  shellrefword,    // a shell material's fifth section word places the reference surface
                   // (1: the upper face, -1: the lower, else the middle)
  picboxonwrite,   // "write" fits the merged picture again first
  remerge,         // after "write" the last tolerance command runs again
  nodeck,          // a definition code only: it names no deck
  failsolids,      // the solids at failure nodes get copies of their own, as the shells do
  displaylists,    // the writer reads the element display lists of the merge pictures
  patchtopology,   // the writer's topology is that of the patches the build of a block part
                   // records for a triquadratic code: a part built before it was chosen has none
  linegroups,      // the writer groups the beams by the line numbers that a code of
                   // beamlinesects gives them: beams made before it was chosen carry sections
  linearsolids,    // the deck takes 8-node bricks only: its 20- and 27-node bricks are left out
  linearshells,    // the deck takes 4-node shells only: its 8-node shells are left out
  noshells8,       // the deck has no card for 8-node shells: they are left out (its writer says so)
  nonodelist,      // the deck lists no nodes: each element gives its corners' coordinates, or
                   // (the surface files) its faces number the nodes they use as they come
  nobeams,         // the deck has no card for beams: they are left out
  shellsbutsolids, // the deck holds its 8-node bricks, or its 4-node shells where the mesh has
                   // no 8-node brick: the shells of a mesh of both are left out
  spotwelds,       // the deck writes the generated spot welds ("spwf"; the others leave them out)
  spwcards,        // the deck writes the spot welds of "spw" (the others leave them out: the nodes
                   // only they hold are not in their decks)
  beams3,          // the deck writes 3-node beams (the others leave them out)
  beamoffsets,     // the deck writes the end offsets of beams (a read deck's): the others say how
                   // many beams they leave them out of
  beamreleases,    // the deck writes the end releases of beams (a read deck's pin flags, RT and
                   // RR): the others say how many beams they leave them out of
  nobeamsections,  // the deck writes none of the values of the section definitions its beams name
                   // (a beam's own dimensions aside): it says how many beams of such a section
                   // it leaves them out of
  nomatcards,      // the deck writes no material cards: its elements name their materials by
                   // number alone, and no value of a material (the density a total mass sets
                   // among them) reaches it
  orientnodes,     // the deck orients a beam by a node alone: it says how many beams oriented by
                   // a direction it leaves unoriented
  solidsonly,      // the deck holds 8-node bricks alone: no shell, beam or point element of
                   // the mesh, nor a 20- or 27-node brick, is in it
  shellsonly,      // the deck holds 4-node shells alone: no brick, beam or point element of
                   // the mesh, nor an 8- or 9-node shell, is in it
  brick20form,     // the deck takes a 27-node brick in its 20-node form and a 9-node shell in
                   // its 8-node one: the centre nodes that none of its elements holds are not in it
  hex27form,       // the deck writes a 27-node brick of eight distinct corners with its centres,
                   // one of collapsed corners as the quadratic solid of its true shape without
                   // them, and a 9-node shell in its 8-node form: the centre nodes that none of
                   // its elements holds are not in it; with brick20form, a brick of eight
                   // distinct corners in its 20-node form and a collapsed one as the solid
                   // of its true shape, both without their centres
  shell9form,      // a 9-node shell of four distinct corners is written with its centre, one of
                   // three as a 6-node triangle without it (with hex27form, tet10form or alone)
  tet10form,       // the deck writes a 27-node brick with its centres whatever its shape, but
                   // one collapsed to a tetrahedron, a 10-node one without them: the centre
                   // nodes that none of its elements holds are not in it
  tri6shells,      // with hex27form, without shell9form: a 9-node shell of three distinct
                   // corners, none two across a diagonal, is written as a 6-node triangle
  nopyramids,      // the deck leaves out a brick collapsed to a pyramid (of 5 or 13 nodes), and
                   // says how many: the nodes that no other element of it holds are not in it
  voltestshapes,   // the deck finds the true shape of a collapsed brick with the element volume
                   // test on, whatever "elvotest" says
  idoffsets,       // the deck adds the offsets of "offset" to its node and element numbers (the
                   // others, which number them from 1 or not at all, name the offsets left out)
};

using Capset = Flagset<Cap>;

// The question that tells apart the codes that share a command word.
enum class Codeask { none, fixedkeyword, stlmode };

// Whether the deck's name is said when it is opened.
enum class Namesaid { always, never, notfirst };

// One analysis code. The word lists are blank-separated 8-character command
// words; a word of eight characters also stands for every longer word that
// begins with it, since the reader hands over the first eight characters.
struct Codedesc {
  Outcode code = Outcode::none;
  std::string_view title = {};        // as the messages name the code
  std::string_view names = {};        // the words that choose it as the output code
  Codeask ask = Codeask::none;   // asked after the word
  std::string_view answer = {};       // the answer that gives this code ("keyword", "3")
  Capset caps = {};
  std::string_view matwords = {};     // material words that make it the definition code
  std::string_view matwordsctl = {};  // the same at " control>" only
  std::string_view matwordsmrg = {};  // the same at " merge>" only
  bool matselectonly = false;    // its material word at " control>" only selects the code
  std::string_view optwords = {};     // option words that make it the definition code
  std::string_view optwordsctl = {};  // the same at " control>" only
  hxint densityword = 0;         // the material parameter word of the density (-1: by model)
  hxint ownfiles = 0;            // files its writer opens itself (0: the deck on unit 13)
  bool filesunnamed = false;     // the writer's files are counted before any name is given
  Namesaid said = Namesaid::always;
  std::string_view settings = {};     // the settings block its option commands fill
  Recset writes = {};            // the kinds of record its deck writes; the others the model
                                 // holds are named after the writer as left out
  Recset writesrot = {};         // the kinds of nodal record its deck writes at the nodes of
                                 // shells and beams only (those of rotational freedoms): at
                                 // the other nodes they are named as left out
  Recset writesbytemp = {};      // the kinds of record its deck writes only once "temp" has
                                 // put temperatures in use: before, named as left out
  Recset writespieces = {};      // the kinds whose face records on the parts built as task
                                 // blocks (Fc4w::piece) its deck writes through the parts'
                                 // pieces: those of the merge phase are named as left out
};

// The descriptor of a code; nullptr for a number that names no code.
const Codedesc* codedesc(Outcode c);
inline bool codehas(Outcode c, Cap f) {
  const Codedesc* d = codedesc(c);
  return d != nullptr && d->caps.has(f);
}
// Whether the part build makes the blocks the code's file is written of
// (task blocks, or parts numbered by grid): a part built while another code
// was chosen has none.
inline bool codemakesblocks(Outcode c) {
  return codehas(c, Cap::taskblocks) || codehas(c, Cap::supblktasks) || codehas(c, Cap::wholepartnodes);
}
// Every descriptor, in the order of the code numbers.
std::span<const Codedesc> codetable();

// The first code that the word names; nullptr when it names none.
const Codedesc* codenamed(Wordview word);
// The code that the word names with this answer to its question.
const Codedesc* codenamed(Wordview word, std::string_view answer);

// The code whose material commands the word selects, Outcode::none for none;
// control is true at " control>", false at " merge>".
Outcode matfamily(Wordview word, bool control);
// The code whose option commands the word selects.
Outcode optfamily(Wordview word, bool control);

// The MARC materials keep their density in a word that depends on the
// material model: the word for a model, 0 for none.
hxint densitybymodel(hxint model);

// What the layers above attach to a code at start-up (explicit calls from
// the start of the run, never static initializers).
using Writefn = void (*)(const Mergedmesh&, Deck&);
// A handler offered a command word (8 characters): found 1 when it took it.
using Cmdfn = void (*)(const char* word, hxint& found);
struct Codecmds {
  Cmdfn material = nullptr;
  Cmdfn option = nullptr;
  void (*settingsreset)() = nullptr;  // puts the settings block back to its start values
};
void attachwriter(Outcode c, Writefn w);
void attachcommands(Outcode c, const Codecmds& cmds);
// The writer of a code; nullptr before start-up attaches it, and for a code that names no deck.
Writefn codewriter(Outcode c);
const Codecmds& codecmds(Outcode c);
// Every attached settings block back to its start values, each once.
void codesettingsreset();

}  // namespace hx
