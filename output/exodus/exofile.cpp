// The EXODUS II file through the ExodusII library: see exofile.h.
#include "output/exodus/exofile.h"

#include <exodusII.h>

namespace hx {

namespace {

// The names as the library takes them: pointers to NUL-ended texts.
struct Names {
  // Copies the texts first and takes pointers into the copies, so the pointers hold only while
  // this object lives and texts is left unchanged.
  explicit Names(const std::vector<std::string>& n) : texts(n) {
    for (std::string& t : texts) ptrs.push_back(t.data());
  }
  std::vector<std::string> texts;
  std::vector<char*> ptrs;
};

// Maps the property and set kinds to the library's own; whatever is neither block nor node set
// falls to side set.
ex_entity_type objtype(Exoobj k) {
  return k == Exoobj::elemblock ? EX_ELEM_BLOCK : k == Exoobj::nodeset ? EX_NODE_SET : EX_SIDE_SET;
}

}  // namespace

// A destructor cannot report a failed close, so a writer that needs the result calls close()
// first.
Exofile::~Exofile() { (void)close(); }

bool Exofile::create(const std::string& path) {
  // Errors are told by the writer, not printed by the library; it never
  // aborts the program.
  ex_opts(0);
  // Both word sizes are 8: the caller's reals and the stored ones are doubles, as coords,
  // attributes and factors pass them.
  int comp = 8, io = 8;
  id_ = ex_create(path.c_str(), EX_CLOBBER, &comp, &io);
  // Any negative result becomes -1, the one value that means no open file.
  if (id_ < 0) id_ = -1;
  return id_ >= 0;
}

bool Exofile::init(std::string_view title, hxint nodes, hxint elements, hxint blocks, hxint nodesets, hxint sidesets) {
  // A string_view need not end in NUL, so the C call gets a copy.
  const std::string t(title);
  return ex_put_init(id_, t.c_str(), 3, nodes, elements, blocks, nodesets, sidesets) >= 0;
}

bool Exofile::coords(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
  return ex_put_coord(id_, x.data(), y.data(), z.data()) >= 0;
}

bool Exofile::coordnames() {
  const Names n({"X", "Y", "Z"});
  return ex_put_coord_names(id_, const_cast<char**>(n.ptrs.data())) >= 0;
}

bool Exofile::block(hxint id, std::string_view type, hxint count, hxint nodes, hxint attributes) {
  const std::string t(type);
  return ex_put_elem_block(id_, id, t.c_str(), count, nodes, attributes) >= 0;
}

bool Exofile::propnames(Exoobj kind, const std::vector<std::string>& names) {
  Names n(names);
  return ex_put_prop_names(id_, objtype(kind), static_cast<int>(names.size()), n.ptrs.data()) >= 0;
}

bool Exofile::prop(Exoobj kind, hxint id, const std::string& name, hxint value) {
  return ex_put_prop(id_, objtype(kind), id, name.c_str(), value) >= 0;
}

bool Exofile::names(Exoobj kind, const std::vector<std::string>& names) {
  // With no objects there is nothing to name, which counts as success without a library call.
  if (names.empty()) return true;
  Names n(names);
  return ex_put_names(id_, objtype(kind), n.ptrs.data()) >= 0;
}

// The library takes no length: conn must hold count times nodes entries, as block() declared them
// for this id.
bool Exofile::connect(hxint id, const std::vector<int>& conn) { return ex_put_elem_conn(id_, id, conn.data()) >= 0; }

bool Exofile::attributes(hxint id, const std::vector<double>& values) {
  return ex_put_elem_attr(id_, id, values.data()) >= 0;
}

bool Exofile::attrnames(hxint id, const std::vector<std::string>& names) {
  Names n(names);
  return ex_put_attr_names(id_, EX_ELEM_BLOCK, id, n.ptrs.data()) >= 0;
}

bool Exofile::nodesetparam(hxint id, hxint count, hxint factors) {
  return ex_put_node_set_param(id_, id, count, factors) >= 0;
}

bool Exofile::nodeset(hxint id, const std::vector<int>& nodes) { return ex_put_node_set(id_, id, nodes.data()) >= 0; }

bool Exofile::nodesetfactors(hxint id, const std::vector<double>& factors) {
  return ex_put_node_set_dist_fact(id_, id, factors.data()) >= 0;
}

// Here factors counts nodes over the sides, not sides: 10 sides of 4 nodes take 40.
bool Exofile::sidesetparam(hxint id, hxint count, hxint factors) {
  return ex_put_side_set_param(id_, id, count, factors) >= 0;
}

bool Exofile::sideset(hxint id, const std::vector<int>& elems, const std::vector<int>& sides) {
  return ex_put_side_set(id_, id, elems.data(), sides.data()) >= 0;
}

bool Exofile::sidesetfactors(hxint id, const std::vector<double>& factors) {
  return ex_put_side_set_dist_fact(id_, id, factors.data()) >= 0;
}

bool Exofile::close() {
  if (id_ < 0) return true;
  const int st = ex_close(id_);
  // Cleared even when the close failed, so a second close() or the destructor does not pass the
  // same id again.
  id_ = -1;
  return st >= 0;
}

}  // namespace hx
