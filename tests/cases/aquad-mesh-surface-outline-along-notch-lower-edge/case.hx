c The notched point net of aquad-mesh-surface-outline-along-notch-edge
c with an outline that leaves the notch's inward corner (0, 0) along its
c lower edge to (-0.5, -0.5), goes back to (0, -0.5), round the square to
c (4, 4) and down x = 0 to (0, 1); the same square hole of 8 inside. The
c outline's point at the corner is kept on the lower edge, the one it runs
c along. The deck, read by meshio (the test
c aquad.mesh-surface-outline-along-notch-lower-edge-deck), holds sound
c quads turning one way, the outline's points nodes 1..20 in order, the
c hole's loop of 8, the area 17.125.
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
aquad 1 1 0.5 0.5 0 2 20 8
0
0 0 0  -0.5 -0.5 0  0 -0.5 0  1 -0.5 0
2 -0.5 0  3 -0.5 0  4 -0.5 0  4 0 0
4 1 0  4 2 0  4 3 0  4 4 0
3 4 0  2 4 0  1 4 0  0 4 0
0 3 0  0 2 0  0 1.5 0  0 1 0
0
1.5 1.5 0  1.5 2 0  1.5 2.5 0  2 2.5 0  2.5 2.5 0  2.5 2 0  2.5 1.5 0  2 1.5 0
merge
write
end
