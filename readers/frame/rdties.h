// The tied node sets of a keyword file read as one node each: a
// "*CONSTRAINED_TIED_NODES_FAILURE" names a "*SET_NODE_LIST" whose nodes
// move as one until they fail. hx's dynain deck writes each node its merge
// made one of several under each of their identifiers, so tied, and its
// keyword deck ties so the copies it makes of its failure nodes: read as
// one node, at the place of the first of them, they are the mesh they were
// written from (their failure is not kept).
#pragma once

#include "core/types.h"
#include "core/wacounted.h"
#include "readers/frame/idmaps.h"

namespace hx {

class Rdties {
 public:
  // The cards as they are read: a node set's id, a node of the set named
  // last, a tied set.
  void set(hxint sid) { sid_ = sid; }
  void member(hxint id) { members_.push_back({sid_, id}); }
  void tied(hxint sid) { tied_.push_back(sid); }
  bool any() const { return !tied_.empty(); }
  // The tied sets joined (after join).
  hxint joined() const { return joined_; }

  // The file's n nodes, by the positions (from 1) that ids gives their
  // file ids, joined: the nodes of each tied set become its first's. The
  // number of the file's nodes that stay nodes.
  hxint join(const Pairtable& ids, hxint n);
  // The node (from 1, among those that stay) that file node k became.
  hxint kept(hxint k) const { return kept_.empty() ? k : kept_[static_cast<std::size_t>(k)]; }
  // Whether file node k is joined to an earlier one, and that one.
  bool joins(hxint k) const { return !kept_.empty() && root_[static_cast<std::size_t>(k)] != k; }
  hxint root(hxint k) const { return kept_.empty() ? k : root_[static_cast<std::size_t>(k)]; }
  // The summary line of the sets read as one node, the warning of the
  // farthest a joined node lay from its first (apart, when above 0) and
  // of the sets that name what the file does not give.
  void report(double apart) const;

 private:
  // The tables grow with the file: charged to the work space.
  Wavector<Idpair> members_;  // (set id, node id), sorted by set id in join
  Wavector<hxint> tied_;
  hxint sid_ = 0;
  Wavector<hxint> root_, kept_;  // by file position, after join
  hxint joined_ = 0, missing_ = 0;
};

}  // namespace hx
