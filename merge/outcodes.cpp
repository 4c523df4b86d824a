// The table of output-code names: see outcodes.h.
#include "merge/outcodes.h"

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"

namespace hx {

namespace {

// A keyword of eight characters also stands for every longer word that
// begins with it: the reader hands over the first eight characters.
constexpr Wordcode<Outcode> names[] = {
    {"autodyn", Outcode::autodyn},
    {"autodyne", Outcode::autodyn},
    {"lsnike3d", Outcode::lsnike3d},
    {"nike3d", Outcode::nike3d},
    {"fnike3d", Outcode::nike3d},
    {"dyna3d", Outcode::dyna3d},
    {"onike3d", Outcode::onike3d},
    {"nnike3d", Outcode::onike3d},
    {"nastran", Outcode::nastran},
    {"enike3d", Outcode::enike3d},
    {"topaz3d", Outcode::topaz3d},
    {"exodusii", Outcode::exodus},
    {"es3d", Outcode::es3d},
    {"sami", Outcode::sami},
    {"ne/nastr", Outcode::nenastran},
    {"ale3d", Outcode::ale3d},
    {"poly3d", Outcode::poly3d},
    {"tascflow", Outcode::tascflow},
    {"universa", Outcode::universal},
    {"abaqus", Outcode::abaqus},
    {"ansys", Outcode::ansys},
    {"cfx4", Outcode::cfx4},
    {"flow3d", Outcode::cfx4},
    {"neutral", Outcode::neutral},
    {"marc", Outcode::marc},
    {"nekton3d", Outcode::nekton3d},
    {"nekton2d", Outcode::nekton2d},
    {"gridgen3", Outcode::gridgen},
    {"fluent", Outcode::fluent},
    {"gemini", Outcode::gemini},
    {"plot3d", Outcode::plot3d},
    {"refleqs", Outcode::refleqs},
    {"cfd_ace", Outcode::cfdace},
    {"cfd-ace", Outcode::cfdace},
    {"starcd", Outcode::starcd},
    {"fidap", Outcode::fidap},
    {"iri", Outcode::iri},
    {"viewpoin", Outcode::viewpoint},
    {"gila", Outcode::gila},
    {"crc", Outcode::crc},
    {"cf3d", Outcode::cf3d},
    {"otopaz3d", Outcode::otopaz3d},
    {"topaz3d2", Outcode::topaz3d2},
    {"dynain", Outcode::dynain},
    {"kiva", Outcode::kiva},
    {"kiva5", Outcode::kiva},
    {"cfx5", Outcode::cfx5},
    {"cfx5a", Outcode::cfx5},
    {"cfx5b", Outcode::cfx5b},
    {"icfep", Outcode::icfep},
    {"sap2000", Outcode::sap2000},
    {"mpacta", Outcode::mpacta},
    {"kiva3v", Outcode::kiva3v},
    {"mpact", Outcode::mpact},
    {"cosim", Outcode::cosim},
    {"nek5000", Outcode::nek5000},
};

}  // namespace

// Status::notmine tells the caller that the word is still open for others to judge; Status::ok
// means it is used up, which does not imply that a code was stored. Only a path that reaches the
// end of the function changes the stored codes; each early return leaves the earlier choice in
// force.
Status setoutfmt(Wordview word) {
  Outcode code = Outcode::none;
  if (wordis(word, "lsdyna") || wordis(word, "lsdyna3d")) {
    char answer[8];
    // The word is taken whatever the answer: nothing further should judge it.
    if (readword(" fixed or keyword:", answer) != Status::ok) return Status::ok;
    if (wordis(answer, "fixed")) {
      code = Outcode::lsdyna_fixed;
    } else if (wordis(answer, "keyword")) {
      code = Outcode::lsdyna_keyword;
    } else {
      // The command word itself was recognised, so a wrong answer is reported as an input error
      // and the word still counts as taken.
      putmsgtext(" error - illegal LS-DYNA output option");
      inputerr(1);
      return Status::ok;
    }
  } else if (wordis(word, "stl")) {
    double r = 0.0;
    hxint m = 0;
    if (readreal(" STL mode:", r, m) != Status::ok) return Status::ok;
    // The mode is checked before stlcode sees it: 1 and 4 pass, 0 and 5 are refused. This refusal
    // returns notmine, unlike a wrong answer to the fixed or keyword question.
    if (m < 1 || m > 4) {
      putmsgtext(" error - illegal STL mode");
      return Status::notmine;
    }
    code = stlcode(m);
  } else {
    code = wordcode(word, names);
    if (code == Outcode::none) return Status::notmine;
    // The pending element order is edited in a copy and handed back whole, so the fields not
    // touched here keep their values.
    Elemorder e = elemorder;
    if (code == Outcode::icfep) {
      // This code forces order 2 with kind 1 whatever was pending. The codes in
      // outcodes::triquadratic get kind 3 only when order 2 is already pending; with order 1, for
      // example, the copy goes back unchanged.
      e.pendorder = 2;
      e.pendkind = 1;
    } else if (outcodes::triquadratic.has(code) && e.pendorder == 2) {
      e.pendkind = 3;
    }
    setelemorder(e);
  }
  // Both settings receive the same code, so a choice made by name replaces the default as well as
  // the current code.
  parmset(parm::outcode, code);
  parmset(parm::defcode, code);
  return Status::ok;
}

}  // namespace hx
