c a triangular lattice on a plane bounded by a two-point curve 306 long
c that passes 2.3 from the centre: the rows grew to the grid's edge, past
c 100 s
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -2.5 2.5 0 3.035564e+02 -2.5 0 ; ;
lattice 1 0 0 1 0 0.1 0.2 0 0 0 1 1 1.0 0
