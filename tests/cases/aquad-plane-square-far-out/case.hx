c The square of side 2 given by its corners and the middles of its sides,
c moved by (1e6, 1e6): the mesher works from the region's own centre, and
c the quads are those of the square at the origin, moved. The deck (the
c test aquad.plane-square-far-out-deck): sound quads, the area 4.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1000000.5 1000000.5 0 1 8
0
1000000 1000000 0
1000001 1000000 0
1000002 1000000 0
1000002 1000001 0
1000002 1000002 0
1000001 1000002 0
1000000 1000002 0
1000000 1000001 0
merge
write
end
