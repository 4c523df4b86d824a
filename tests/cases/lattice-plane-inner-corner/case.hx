c L-shaped regions, squares of side 100 without their quarter below and
c right of the inner corner, under square lattices of edge 15 whose centre
c lies 20 left of and below that corner: at 45 degrees with diagonals, with
c no intermediate point and with one an edge, a line of each through the
c inner corner, they were refused (" error - lattice cell at the boundary
c folds over or is flat near" the corner): the line met the boundary at the
c corner, which it passes inside the region, its node beyond taken for one
c outside and its crossing the next point the line met, on the far side of
c the region. A line that only touches the boundary where it turns into the
c region goes on now; the cells beside the corner are closed across it, and
c the lattice says so, as a lattice whose lines pass beside the corner (the
c third) does (the test lattice.plane-inner-corner-deck)
abaqus
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
mof lat.inp
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
100 -50 0
150 -50 0
150 0 0
200 0 0
200 50 0
100 50 0
100 -50 0
;;
lattice 2 1 0 1 45 130 -20 0 0 1 0 1 15 0
endpart
curd 2 lp3
250 -50 0
300 -50 0
300 0 0
350 0 0
350 50 0
250 50 0
250 -50 0
;;
lattice 2 1 0 1 45 280 -20 0 0 1 0 2 15 1
endpart
curd 3 lp3
400 -50 0
450 -50 0
450 0 0
500 0 0
500 50 0
400 50 0
400 -50 0
;;
lattice 2 0 0 1 90 430 -20 0 1 0 0 3 15 0
endpart
merge
write
end
