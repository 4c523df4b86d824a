c The square of side 2 with a square hole of side 0.5 in its middle
c (aquad-plane-eight-point-square-small-hole) moved by (2.1e+07, 0): the doubles
c at its coordinates lie some 4e-9 apart, far closer than the cut's
c tolerance (3e-4), and the region's frame moves it to its own centre
c exactly, so it meshes as at the origin but for rounding. The deck, of 14
c figures (the tests aquad.plane-eight-point-square-small-hole-at-2.1e7-deck
c and -as-origin): sound quads, the area 3.75, the nodes and quads of the
c square at the origin, moved.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
ndigits 14
sd 1 plan 0 0 0 0 0 1
aquad 1 1 21000000.25 0.25 0 2 8 4
0
21000000.0 0.0 0
21000001.0 0.0 0
21000002.0 0.0 0
21000002.0 1.0 0
21000002.0 2.0 0
21000001.0 2.0 0
21000000.0 2.0 0
21000000.0 1.0 0
0
21000000.75 0.75 0
21000001.25 0.75 0
21000001.25 1.25 0
21000000.75 1.25 0
merge
write
end
