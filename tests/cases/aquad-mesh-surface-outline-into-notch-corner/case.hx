c The notched point net of aquad-mesh-surface-outline-along-notch-edge
c with an outline that runs round the square from the notch's inward
c corner (0, 0) to (4, 4), down x = 0 to (0, 2), out to (-1, 2) and back
c to the corner across the surface, along neither of the notch's edges;
c the same square hole of 8 inside. The outline's point at the corner is
c kept on the notch's upper edge, from which both its segments go on over
c the surface. The deck, read by meshio (the test
c aquad.mesh-surface-outline-into-notch-corner-deck), holds sound quads
c turning one way, the outline's points nodes 1..16 in order, the hole's
c loop of 8, the area 16.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 mesh 7 7
-1 -1 0 0 -1 0 1 -1 0 2 -1 0 3 -1 0 4 -1 0 5 -1 0
0 0 0 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0
-1 1 0 0 1 0 1 1 0 2 1 0 3 1 0 4 1 0 5 1 0
-1 2 0 0 2 0 1 2 0 2 2 0 3 2 0 4 2 0 5 2 0
-1 3 0 0 3 0 1 3 0 2 3 0 3 3 0 4 3 0 5 3 0
-1 4 0 0 4 0 1 4 0 2 4 0 3 4 0 4 4 0 5 4 0
-1 5 0 0 5 0 1 5 0 2 5 0 3 5 0 4 5 0 5 5 0 ;
aquad 1 1 0.5 0.5 0 2 16 8
0
0 0 0  1 0 0  2 0 0  3 0 0
4 0 0  4 1 0  4 2 0  4 3 0
4 4 0  3 4 0  2 4 0  1 4 0
0 4 0  0 3 0  0 2 0  -1 2 0
0
1.5 1.5 0  1.5 2 0  1.5 2.5 0  2 2.5 0  2.5 2.5 0  2.5 2 0  2.5 1.5 0  2 1.5 0
merge
write
end
