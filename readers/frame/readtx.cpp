// The transaction of a part read from a foreign file: see readtx.h.
#include "readers/frame/readtx.h"

#include <cstring>

#include "core/matrec.h"
#include "core/wacatalog.h"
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

}  // namespace

Readcheckpoint::Readcheckpoint()
    : mesh_(mesh),
      records_(scrmarknow()),
      nodes_(nodemarknow()),
      maxmat_(matnums.maxmatno),
      headers_(wawordsof(wa::matheader)),
      params_(wawordsof(wa::matparams)),
      run_(rdrunstate) {}

void Readcheckpoint::rollback() {
  scrrollback(records_);
  noderollback(nodes_);
  meshrestore(mesh_);
  // The material records as they were: a reader gives words to materials
  // that existed without a definition, and makes new ones.
  setmaxmatno(maxmat_);
  waputwords(wa::matheader, headers_);
  waputwords(wa::matparams, params_);
  readers::rdrunstate = run_;
}

}  // namespace hx
