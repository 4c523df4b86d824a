c a lattice on a sphere bounded by a two-point curve: it wraps the sphere,
c and its loops of many edges were walked from each of their nodes. The
c centre is the curve's first point: it lies on the boundary
sd 1 sphe 0 0 0 10
curd 1 lp3 0 0 10 10 0 0 ;;
lattice 2 0 0 1 90 0 0 10 1 0 0 1 1.0 0
endpart
merge
end
