// What every foreign mesh reader shares: the OPEN step (the file name, the
// part options up to "endpart", the file opened read-only), the summary
// lines of a READ, the material numbers a reader hands out after those
// defined, and the constraint code of the LS-DYNA TC and RC values.
//
// The part-type dispatcher (main/partdispatch) drives each reader through
// its OPEN, its READ once a copy of the part and its END; a failed OPEN or
// READ withdraws the part, and the dispatcher's checkpoint (readtx.h) takes
// back whatever the reader had added to the model.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"
#include "input/cmdline.h"
#include "part/meshcounts.h"
#include "readers/frame/cardfile.h"

namespace hx {

inline constexpr hxint rdnamemax = 256;  // characters of a file name

// The words of a reader's OPEN.
struct Rdopentext {
  std::string_view fileprompt;  // " LS-DYAN file name:" ...
  std::string_view partprompt;  // " LS-DYNA part:" ...
  std::string_view illegal;     // the message of an unknown part option
  std::string_view openfail;    // the message of a file that does not open
  // Whether a file of the name is there, for a reader that opens no file
  // itself (none: it is taken to be).
  std::function<bool(const std::string&)> present = {};
};

// A reader's own part options: whether it took the word, or failed the
// OPEN (the end of the input inside an option, a list that does not read).
enum class Rdtook { no, yes, failed };
using Rdoption = std::function<Rdtook(Wordview)>;

// The OPEN of Part shape: the name into name, the file opened on file
// (not opened when file is null: the reader opens it itself), the options
// up to "endpart" ("abort" and the end of the input give up; "help WORD"
// names an entry). Status 0 when the part is to be read, 1 otherwise;
// every error is reported with its message and an input-error report, a
// file that does not open (or is not present) named in the message and
// marked where its name was typed, at "endpart" or at the first word that
// is no option. nameat, when given,
// gets that place, for the reader's own reports of what the file holds.
void rdopen(const Rdopentext& t, std::string& name, Cardfile* file, hxint& status,
            const Rdoption& option = {}, Tokenplace* nameat = nullptr);

// A summary line: text, first and last right-aligned in width columns (widened
// to a number's every digit where it needs more).
void rdrange(std::string_view text, hxint first, hxint last, int width = 9);

// The summary line of count entities added after the before the mesh held
// (nothing for none), the mesh's count c then advanced by count.
void rdadded(std::string_view text, hxint before, hxint count, hxint Meshcounts::*c);

// A count by name of what a read passes over or makes (an entry name, a
// keyword): the entries of the name, and a count of something of theirs.
template <class Name>
struct Rdcount {
  Name name{};
  hxint entries = 0, items = 0;
};
// One more entry of name, with items of its own: a name counts once, in
// the order first met (the last met found first: entries of one name come
// together); its count (until the next name is counted).
template <class Name, class Key>
Rdcount<Name>& rdcount(std::vector<Rdcount<Name>>& v, const Key& name, hxint items) {
  auto it = std::find_if(v.rbegin(), v.rend(), [&](const Rdcount<Name>& c) { return c.name == name; });
  Rdcount<Name>& c = it != v.rend() ? *it : v.emplace_back(Rdcount<Name>{Name(name), 0, 0});
  ++c.entries;
  c.items += items;
  return c;
}

// The one warning at the end of a read that names what the file holds and
// the read passed over (notread: "12 CQUAD9 entries", "3 CHEXA_ entries")
// and what it made for what the file leaves out (made, each a phrase of
// its own): " warning - NASTRAN file x.bdf: 12 CQUAD9 entries and 3 CHEXA_
// entries not read; ...". Nothing when both are empty. A list longer than
// a line of the terminal goes on in lines that continue the warning.
void rdleftwarn(std::string_view kind, std::string_view file, std::span<const std::string> notread,
                std::span<const std::string> made);

// An 8-node brick record of nodes n (a tetrahedron in its degenerate form
// n1 n2 n3 n3 n4 n4 n4 n4 when tet) and material m, written and counted
// with its six faces.
void rdbrickput(const hxint n[8], hxint m, bool tet);
// A solid card of an LS-DYNA or DYNA3D deck or a dynain file (nodes n,
// material m) as its solver reads it: the brick of its eight nodes, its
// repeated nodes giving its shape (a wedge n1 n2 n3 n4 n5 n5 n6 n6, a
// pyramid n1 n2 n3 n4 n5 n5 n5 n5 with its apex), but the tetrahedron
// n1 n2 n3 n4 n4 n4 n4 n4 (nodes 4 to 8 one node), which the solvers take
// for the tetrahedron of its four nodes, written in the brick form of one,
// n1 n2 n3 n3 n4 n4 n4 n4.
void rdsolidput(const hxint n[8], hxint m);
// A shell record of nodes n, thicknesses t at its corners, material m,
// offset and material angle (0: none), written and counted.
void rdshellput(const hxint n[4], const double t[4], hxint m, double offset = 0.0, double beta = 0.0);

// An 8-node face record of a shell: corners and mid-sides n[0..7] (with
// count 9, its centre n[8] too), thicknesses t at its corners and material
// m, written and counted with its face (the mesh's 8-node shells are
// counted by the caller).
void rdshell8put(const hxint* n, int count, const double t[4], hxint m);

// The materials that stand before a reader's new ones: the highest
// material number when it is 2 or more; otherwise 1 when material 1 is
// defined (a header word among 1-10 non-zero, word 5, the display flag,
// counted only with display), else 0.
hxint rdmatbase(bool display = false);

// The packed constraint code of the LS-DYNA translational and rotational
// constraint values (0 to 7 each); false for a value outside.
[[nodiscard]] bool rdtcrc(hxint tc, hxint rc, hxint& code);

// " error - undefined node <id> at line <n>" (the line's place given as the
// text of a reader whose files include others).
void rdundefnode(hxint id, hxint line);
void rdundefnode(hxint id, std::string_view line);
// " error - <what> <id> given twice, at lines <first> and <second>", and the
// input-error report: the file's ids are ambiguous, and the read fails.
void rdtwice(std::string_view what, hxint id, hxint first, hxint second);
void rdtwice(std::string_view what, hxint id, std::string_view first, std::string_view second);

}  // namespace hx
