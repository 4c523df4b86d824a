c a lattice with diagonals, edge 2 and an intermediate point, in the
c square of half-width 2.5: a lattice point inside an element of the cut lies on
c the diagonal an earlier split made (Internal Error 5)
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 2.5 0 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 ; ;
lattice 2 1 0 1 90 0 0 0 1 0 0 1 2 1.0
endpart
