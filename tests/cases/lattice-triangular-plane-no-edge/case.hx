c A triangular lattice of edge 2 inside a square of side 2 about its
c centre: the two nodes of its central row beside the centre lie beyond the
c boundary, and no further row is made. The lattice has no edge, and its
c centre alone was written as a node that no element holds, with NORMAL
c TERMINATION (found by the fuzzer); the lattice is refused
lsdyna keyword
mof lat.k
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
1 -1 0
1 1 0
-1 1 0
-1 -1 0
1 -1 0
;;
lattice 1 0 0 1 0 0 0 0 0 0 1 1 2 0
endpart
merge
write
end
