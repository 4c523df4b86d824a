c The outline of aquad-mesh-surface-outline-into-notch-corner on a net
c whose notch turns the other way: its upper edge runs from the inward
c corner (0, 0) down to (-1, -0.5), so that the outline's angle at the
c corner, from its segment out to (1, 0) round to its segment back from
c (-1, 2), holds neither of the notch's edges. A slide along either edge
c would put a segment across the notch; the point steps into that angle
c instead. The deck, read by meshio (the test
c aquad.mesh-surface-outline-clear-of-notch-corner-deck), holds sound quads
c turning one way, the outline's points nodes 1..16 in order, the hole's
c loop of 8, the area 16.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 mesh 7 7
-1 -1 0 0 -1 0 1 -1 0 2 -1 0 3 -1 0 4 -1 0 5 -1 0
0 0 0 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0
-1 -0.5 0 0 1 0 1 1 0 2 1 0 3 1 0 4 1 0 5 1 0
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
