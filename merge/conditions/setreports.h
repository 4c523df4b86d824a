// The reports, comments and deletion of the named sets for the commands of
// every phase: each set with its size and comment ("nsetinfo", "fsetinfo",
// "esetinfo"), a one-line comment of a set name in the kind's comment table
// ("nsetc", "fsetc", "esetc"), and the deletion of a set by kind and name
// ("delset").
#pragma once

namespace hx {

void nsetreport();
void fsetreport();
void esetreport();
// " set name:" and the rest of the line (80 characters, case kept) as the
// comment of that name.
void nsetcomment();
void fsetcomment();
void esetcomment();
// " type of set to delete:" ("node", "face", "element") and " set name:".
void setdelete();

}  // namespace hx
