// Material commands, first form: see matcmds.h.
#include "core/runreset.h"
#include "merge/matcmds.h"

namespace hx {

namespace {

const bool reset = runreset([] {
  merge::ansysreq[0] = merge::ansysreq[1] = 0;
});

}  // namespace

void matlsnike(hxint& found) { found = 0; }
void matnike(hxint& found) { found = 0; }
void matdyna3d(hxint& found) { found = 0; }
void matlsdyna(hxint& found) { found = 0; }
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

void matadd14(double) {}
void matadd21() {}
void matdroplast() {}

void setansysreq(int k, hxint v) { merge::ansysreq[k] = v; }

}  // namespace hx
