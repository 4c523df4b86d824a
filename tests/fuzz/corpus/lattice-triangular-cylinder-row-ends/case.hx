c a triangular lattice on a cylinder of radius 10 at edge 0.5 inside a thin
c band of three chords of 22.5 degrees: the rows beside the middle one run
c past it at its ends, their nodes of one edge, and the walk round the
c outline that met one stopped the tracing at its start, the cells after
c it lost: 6 shells in three loops, with NORMAL TERMINATION
lsdyna keyword
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
sd 1 cy 0 0 0 0 0 1 10
curd 1 lp3
10.0 0.0 -0.6048056870092038
9.238795325112868 3.826834323650898 0.709586235426011
7.0710678118654755 7.071067811865475 0.12237620672677352
3.8268343236508984 9.238795325112868 -0.6185155987945057
10.0 0.0 -0.6048056870092038
;;
lattice 1 0 1 1 0 7.0710678118654755 7.0710678118654755 0.04553531831575264 0.7071067811865476 0.7071067811865476 0.0 1 0.5 3
endpart
merge
write
end
