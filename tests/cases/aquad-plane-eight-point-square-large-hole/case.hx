c The square of side 2 given by its corners and the middles of its sides,
c with a square hole of side 1 in its middle: the network's fragments
c from the outline's corners to the hole's meet the sides' middle points
c in factors of six points, which the three-cell forms fill; no node is
c held by two quads alone. The deck (the test
c aquad.plane-eight-point-square-large-hole-deck): sound quads, the area 3.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.25 0.25 0 2 8 4
0
0 0 0
1 0 0
2 0 0
2 1 0
2 2 0
1 2 0
0 2 0
0 1 0
0
0.5 0.5 0
1.5 0.5 0
1.5 1.5 0
0.5 1.5 0
merge
write
end
