// Material commands: see matcmds.h.
#include "merge/matcmds.h"

namespace hx {

// Offers a material word to the handler of one output code and reports through found whether it
// was taken. The handlers defined here set found to 0 and read nothing else, so mergecmds goes on
// to its curve and option commands. It stores the word with setmatcmdword first, because the
// handlers without a word argument have no other way to receive it.
void matlsnike(hxint& found) { found = 0; }
void matnike(hxint& found) { found = 0; }
void matdyna3d(hxint& found) { found = 0; }
void matnastran(const char*, hxint& found, hxint) { found = 0; }
void mattopaz(const char*, hxint& found, hxint) { found = 0; }
void matnenastran(const char*, hxint& found, hxint) { found = 0; }
void matabaqus(const char*, hxint& found, hxint) { found = 0; }
void matansys(const char*, hxint& found, hxint) { found = 0; }
void matpatran(const char*, hxint& found, hxint) { found = 0; }
void matmarc(const char*, hxint& found, hxint) { found = 0; }
void matfluent(const char*, hxint& found, hxint) { found = 0; }
void matstarcd(const char*, hxint& found, hxint) { found = 0; }
void maticfep(const char*, hxint& found, hxint) { found = 0; }

// The material handler of a definition code.
void materialhandler(Outcode code, const char* word, hxint& found) {
  switch (code) {
    case Outcode::lsnike3d: matlsnike(found); break;
    case Outcode::nike3d:
    case Outcode::onike3d:
    case Outcode::enike3d: matnike(found); break;
    case Outcode::dyna3d: matdyna3d(found); break;
    // The 8 is the width of the command word, passed along because the bare pointer carries no
    // length.
    case Outcode::nastran: matnastran(word, found, 8); break;
    case Outcode::lsdyna_fixed:
    case Outcode::lsdyna_keyword: matlsdyna(found); break;
    case Outcode::topaz3d:
    case Outcode::es3d:
    case Outcode::otopaz3d: mattopaz(word, found, 8); break;
    case Outcode::nenastran: matnenastran(word, found, 8); break;
    case Outcode::abaqus: matabaqus(word, found, 8); break;
    case Outcode::ansys: matansys(word, found, 8); break;
    case Outcode::neutral: matpatran(word, found, 8); break;
    case Outcode::marc: matmarc(word, found, 8); break;
    case Outcode::fluent: matfluent(word, found, 8); break;
    case Outcode::starcd: matstarcd(word, found, 8); break;
    case Outcode::icfep: maticfep(word, found, 8); break;
    // found is left untouched here, so the caller must clear it first, as mergecmds does. The
    // words "flowmats" and "nekmats" select codes that end up here.
    default: break;
  }
}

}  // namespace hx
