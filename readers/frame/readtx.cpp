// The transaction of a part read from a foreign file: see readtx.h.
#include "readers/frame/readtx.h"

#include <cstring>

#include "analysis/features/detpoints.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/planes.h"
#include "analysis/features/slidedir.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "part/exclparts.h"
#include "partphase/commands/runflags.h"
#include "part/partidx.h"
#include "core/workspace.h"

namespace hx {

namespace {

std::vector<hxint> wawordsof(hxint a) {
  const hxint n = walen(a);
  std::vector<hxint> w(static_cast<std::size_t>(n));
  if (n > 0) std::memcpy(w.data(), wordptr(wabase(a)), w.size() * sizeof(hxint));
  return w;
}

void waputwords(hxint a, const std::vector<hxint>& w) {
  const auto n = static_cast<hxint>(w.size());
  waensure(a, n);
  if (n > 0) std::memcpy(wordptr(wabase(a)), w.data(), w.size() * sizeof(hxint));
}

// The checkpoint of the part being read.
Readcheckpoint* active = nullptr;

// The arrays of the named sets and their comments.
constexpr hxint setarrays[] = {wa::nodeset118, wa::nodeset119, wa::faceset,  wa::facesetlist, wa::elemsetname,
                               wa::elemsetmass, wa::nodesets,  wa::facesetcmt, wa::elemsetcmt};

}  // namespace

// The tables a reader writes into: materials, spring materials and
// springs, beam sections and their data, local systems, layups, spot
// welds, excluded parts, equations of state and laminations, integration
// rules, point masses, the identifiers a dynain file gave, the constraints
// on node sets, the load curves, the cross sections' counts, the sliding
// interfaces and their material lists, the rigid body merges, the
// detonation points, the rigid elements and their data.
constexpr hxint readtables[] = {wa::matheader,   wa::matparams,  wa::springs58,   wa::springdamp,    wa::beamxsect,
                                wa::beamxdata,   wa::lcsystems,  wa::shmatang,    wa::spotweldarr,   wa::spotweldnodes,
                                wa::spotweldptr, wa::exclparts,  wa::exclnodemap, wa::eosdata,       wa::matlamin,
                                wa::beamintrule, wa::shellintrule, wa::ptmass116, wa::readmesh,
                                wa::nodecond,    wa::lcptr,      wa::lcdata,      wa::xsectforce,
                                wa::slideif26,   wa::slideif42,  wa::rigidmerge,
                                wa::deton,       wa::rigidelem,  wa::rigidparm};

Readcheckpoint::Readcheckpoint()
    : mesh_(mesh),
      records_(scrmarknow()),
      nodes_(nodemarknow()),
      maxmat_(matnums.maxmatno),
      elemkind_(elemorder.kind),
      pendkind_(elemorder.pendkind),
      exclcount_(exclparts.count),
      feats_(featcounts),
      run_(rdrunstate),
      rules_(intrulemax),
      titles_(titles),
      mattitles_(std::make_unique<Mattitles>(mattitles)),
      eostitles_(std::make_unique<Eostitles>(eostitles)),
      dynactl_(std::make_unique<Dynactl>(dynactl())),
      dynaopt_(std::make_unique<Dynaopt>(dynaopt())),
      dynadb_(std::make_unique<Dynadb>(dynadb())),
      cmdstate_(cmdstate()),
      joints_(std::make_unique<Jointtable>(jointtable)),
      runflags_(runflags),
      detp_(detpcounts) {
  for (const hxint a : readtables) tables_.push_back(wawordsof(a));
  const std::span<const Outcode> o = matownerlist();
  owners_.assign(o.begin(), o.end());
  planes_ = planetable.count;
  curves_ = nlcrv;
  curvepoints_ = lcmaxpts;
  active = this;
}

Readcheckpoint::~Readcheckpoint() {
  if (active == this) active = nullptr;
}

void Readcheckpoint::keepsets() {
  if (sets_) return;
  sets_ = true;
  setcounts_ = setcounts;
  for (const hxint a : setarrays) setwords_.push_back(wawordsof(a));
}

void rdkeepsets() {
  if (active != nullptr) active->keepsets();
}

void Readcheckpoint::rollback() {
  scrrollback(records_);
  noderollback(nodes_);
  meshrestore(mesh_);
  // The tables as they were: a reader gives words to materials that
  // existed without a definition, and appends to the others.
  setmaxmatno(maxmat_);
  for (std::size_t t = 0; t < std::size(readtables); ++t) waputwords(readtables[t], tables_[t]);
  setelemkind(elemkind_);
  setpendingkind(pendkind_);
  const auto now = static_cast<hxint>(matownerlist().size());
  for (hxint m = 1; m <= now; ++m)
    setmatowner(m, m <= static_cast<hxint>(owners_.size()) ? owners_[static_cast<std::size_t>(m - 1)] : Outcode::none);
  setexclcount(exclcount_);
  for (hxint Featcounts::*c : {&Featcounts::bsd, &Featcounts::vd, &Featcounts::spd, &Featcounts::sid,
                               &Featcounts::bfd, &Featcounts::lsys})
    setfeatcount(c, feats_.*c);
  readers::rdrunstate = run_;
  intrulemaxrestore(rules_);
  setoutputtitle(titles_.output);
  setoutputlen(titles_.outlen);
  setpicturetitle(titles_.picture);
  setpicturelen(titles_.piclen);
  for (hxint m = 1; m <= mattitlemax; ++m)
    mattitleset(m, std::string_view(mattitles_->text[m - 1], 80));
  for (hxint m = 1; m <= eostitlemax; ++m) titleput(eostitleline(m), std::string_view(eostitles_->text[m - 1], 80));
  dynactlset() = *dynactl_;
  dynaoptset() = *dynaopt_;
  dynadbset() = *dynadb_;
  cmdstateset() = cmdstate_;
  runflagsrestore(runflags_);
  detpcountsrestore(detp_);
  sidirclear();
  jointtablerestore(*joints_);
  planestruncate(planes_);
  lcdrestore(curves_, curvepoints_);
  if (sets_) {
    for (std::size_t t = 0; t < std::size(setarrays); ++t) waputwords(setarrays[t], setwords_[t]);
    setsrestore(setcounts_);
  }
}

}  // namespace hx
