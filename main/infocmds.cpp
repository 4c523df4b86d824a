// The information commands of every phase: see infocmds.h.
#include "main/infocmds.h"

#include "core/workspace.h"
#include "input/builtins.h"
#include "input/params.h"

namespace hx {

namespace {

void report() { wareport(0); }

constexpr Gcmd commands[] = {
    {"apainfo", taken<builtinlist>},
    {"painfo", taken<paramlist>},
    {"report", taken<report>},
};

}  // namespace

Gtable infotable() { return commands; }

}  // namespace hx
