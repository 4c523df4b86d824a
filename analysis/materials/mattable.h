// The material table: the one store of every material of a run, whatever
// code it is meant for. Material m (1..maxmatno) has an 11-word integer
// header and a 240-word real record (their word layouts in core/matrec.h)
// and, for m up to 400, an 80-character title. The material commands of
// every code fill it; the merge phase, the pictures and the deck writers
// read it. curmatno and maxmatno (main/runstate.h) are the material being
// defined and the largest material number known.
#pragma once

#include <span>

#include <cstdint>
#include <string_view>

#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// Record words 238 to 240 (the explode offset) survive a new definition.
inline constexpr hxint matkeptwords = 3;

// The material titles: 80 characters for each material 1 to 400, blank
// until a model reader or a title keyword sets one.
inline constexpr hxint mattitlemax = 400;
struct Mattitles {
  char text[mattitlemax][80];
  Mattitles() {
    for (auto& t : text)
      for (char& c : t) c = ' ';
  }
};
namespace analysis {
inline Mattitles mattitles;  // the mutable instance: analysis/ only
}
inline const Mattitles& mattitles = analysis::mattitles;

// The equation-of-state titles: 80 characters for each material 1 to 300,
// blank until an equation-of-state reader or a title keyword sets one.
inline constexpr hxint eostitlemax = 300;
struct Eostitles {
  char text[eostitlemax][80];
  Eostitles() {
    for (auto& t : text)
      for (char& c : t) c = ' ';
  }
};
namespace analysis {
inline Eostitles eostitles;  // the mutable instance: analysis/ only
}
inline const Eostitles& eostitles = analysis::eostitles;
// The 80 characters of the equation-of-state title of material m, null for
// m above 300 or below 1.
char* eostitleline(hxint m);

// Title of material m blanked and text copied to its start (nothing for m
// above 400 or below 1).
void mattitleset(hxint m, std::string_view text);
// The 80 characters of the title of material m, null for m above 400 or
// below 1.
char* mattitleline(hxint m);
// A title line (80 characters) blanked and text copied to its start.
void titleput(char* line, std::string_view text);

// The material side lists (work array shmatang), a chain of list records:
// a record at position s holds the position of the next record (s + n + 2),
// the count n and the n values; the array's last word is always the
// terminator -1.0, over which the next record is written. A material
// refers to its list by the position s, the array's length just before the
// append. Appends the first n values of buf as one record and returns its
// position; nothing (0) for n below 1, unless empty asks for a record of no
// values for n = 0.
hxint matlistappend(const double* buf, hxint n, bool empty = false);

// Header words 1..h of material m (its header from the record of a
// material command) := 0 but its display flag: whether the pictures show a
// material is the pictures' choice, not the material's data, and a material
// defined at " merge>" after the merge showed it would vanish from every
// picture.
void matheaderclear(hxint m, hxint h);

// Header words 1..11 of material m := 0, record words 1..237 := the unset
// value; the explode offset and the display flag stay.
void matinit(hxint m);

// Header words 1..h of material m := 0 (the later ones kept) and record
// words 1..237 := 0; the explode offset and the display flag stay. For the commands whose
// materials start from zero words rather than unset ones.
void matzero(hxint m, hxint h);

// n consecutive words from dst on := the unset value; nothing for n < 1.
void fillunset(std::int64_t* dst, hxint n);

// A material number read with the prompt: false when the command ends (end
// of input, or a number below 1, refused with " error - material number
// must be positive", or above matnumbermax, refused before anything grows).
[[nodiscard]] bool matreadnumber(std::string_view prompt, hxint& m);

// maxmatno raised to m (raisemaxmatno: always, the arrays may already be
// long enough after a dropped material), material m emptied.
void matopen(hxint m);

// The material selection of the ABAQUS command: " Material
// Number:" (matreadnumber) into curmatno, then matopen. False when the
// command ends.
[[nodiscard]] bool matselect();

// The ANSYS deck's temporary materials: a spring-damper material (element
// type 14; word 216, its element option 3, := v unless v is 0, and word
// 215, its option 2, := freedom, a spring of that freedom alone, unless it
// is 0) and a point-mass material (type
// 21) added after the last material, and the last material dropped again.
// An add past matnumbermax is refused with its warning: false, nothing
// added.
bool matadd14(hxint v, hxint freedom = 0);
bool matadd21();
void matdroplast();

// The two request words of the ANSYS material set-up (1 when a command
// needs the material); the output dispatcher adds the materials for them.
// No command requests them yet.
namespace analysis {
inline hxint ansysreq[2] = {0, 0};  // the mutable instance: analysis/ only
}
inline const hxint (&ansysreq)[2] = analysis::ansysreq;
void setansysreq(int k, hxint v);

// The materials the ANSYS deck adds for the writer: a spring-damper
// material for each request word that is 1 or spring the writer's springs
// need (element option 3 := 0, then 1), one of a single freedom for each
// freedom (1 to 6) that its springs of one freedom need (element option 2
// := the freedom), and a point-mass material; their numbers while the
// writer runs (0: none). They are kept here, not in the request words, and
// all dropped after the writer, so that every ANSYS deck adds them afresh
// and no other deck carries them.
struct Ansysspringneeds {
  bool spring[2] = {false, false};  // translational, torsional
  bool freedom[6] = {};             // by freedom: x, y, z, rotations about x, y, z
};
struct Ansysadds {
  hxint spring[2] = {0, 0};
  hxint freedom[6] = {};
  hxint pointmass = 0;
  hxint before = 0;  // maxmatno before the adds
  bool active = false;  // the adds were made and are not dropped yet
};
namespace analysis {
inline Ansysadds ansysadds;  // the mutable instance: analysis/ only
}
inline const Ansysadds& ansysadds = analysis::ansysadds;
// Before the ANSYS writer (the output dispatcher): the adds, for the
// request words and the needs of the writer's springs.
void ansysaddmats(const Ansysspringneeds& needs = {});
// After it: maxmatno as before the adds (nothing when none were made).
void ansysdropmats();

// The owner tag of each material slot: the code whose command placed the
// slot by a search of its own (the NASTRAN family finds its slots by their
// identifiers, not by number); Outcode::none for the materials of the
// numbered commands and for slots no command wrote.
Outcode matowner(hxint m);
void setmatowner(hxint m, Outcode c);
// The owner tags of slots 1 on (the view of the merged mesh holds them).
std::span<const Outcode> matownerlist();
// The definition code (settings slot 17) of the numbered material command
// that last read slot m's number (matreadnumber sets it), of slots 1 on:
// a deck of another code's materials takes such a slot as not defined.
void setmatcode(hxint m, Outcode c);
std::span<const Outcode> matcodelist();
// A numbered material command is about to define material m: a slot owned
// by a searching family is overwritten, which is warned about, and the slot
// is the numbered command's from then on.
void matclaim(hxint m);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void mattablereset();

}  // namespace hx
