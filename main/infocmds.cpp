// The information commands of every phase: see infocmds.h.
#include "main/infocmds.h"

#include "analysis/features/featdefs.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/lsystems.h"
#include "analysis/features/planes.h"
#include "analysis/features/springdefs.h"
#include "core/settings.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dcheck.h"
#include "input/builtins.h"
#include "input/params.h"
#include "input/tokens.h"
#include "main/geomlist.h"
#include "merge/conditions/setreports.h"
#include "merge/quality/qualinfo.h"

namespace hx {

namespace {

// The table below takes functions without parameters, so a listing that needs an argument gets a
// small wrapper here: a fixed 0, the current part count, an empty list or a number read from the
// input.
void report() { wareport(0); }
void pinf() { pinfocmd(parmget(parm::nparts)); }
void jtinfo() { jointlist({}); }
// The definition number comes back in n, the integer result of readreal; the real r is not used.
// When the read fails, nothing is listed.
void bsinfo() {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" beam section definition num.:", r, n) != Status::ok) return;
  bsdinfo(n);
}

// Two words may share one handler, as "pinf" and "pinfo" do.
constexpr Gcmd commands[] = {
    {"nsetinfo", taken<nsetreport>}, {"pinf", taken<pinf>},         {"pinfo", taken<pinf>},
    {"jtinfo", taken<jtinfo>},       {"plinfo", taken<planelist>},  {"ldinfo", taken<ldlist>},
    {"lcinfo", taken<lcdlist>},      {"apainfo", taken<builtinlist>}, {"painfo", taken<paramlist>},
    {"lsysinfo", taken<lsyslist>},   {"siinfo", taken<sidlist>},    {"spinfo", taken<spdlist>},
    {"bsinfo", taken<bsinfo>},       {"report", taken<report>},     {"bbinfo", taken<listbbmasters>},
    {"fsetinfo", taken<fsetreport>}, {"esetinfo", taken<esetreport>},
};

}  // namespace

// The array has static storage, so what is returned stays valid after the call.
Gtable infotable() { return commands; }

}  // namespace hx
