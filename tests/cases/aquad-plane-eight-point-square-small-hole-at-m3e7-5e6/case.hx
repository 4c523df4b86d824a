c The square of side 2 with a square hole of side 0.5 in its middle
c (aquad-plane-eight-point-square-small-hole) moved by (-3e+07, 5e+06): the doubles
c at its coordinates lie some 4e-9 apart, far closer than the cut's
c tolerance (3e-4), and the region's frame moves it to its own centre
c exactly, so it meshes as at the origin but for rounding. The deck, of 14
c figures (the tests aquad.plane-eight-point-square-small-hole-at-m3e7-5e6-deck
c and -as-origin): sound quads, the area 3.75, the nodes and quads of the
c square at the origin, moved.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
ndigits 14
sd 1 plan 0 0 0 0 0 1
aquad 1 1 -29999999.75 5000000.25 0 2 8 4
0
-30000000.0 5000000.0 0
-29999999.0 5000000.0 0
-29999998.0 5000000.0 0
-29999998.0 5000001.0 0
-29999998.0 5000002.0 0
-29999999.0 5000002.0 0
-30000000.0 5000002.0 0
-30000000.0 5000001.0 0
0
-29999999.25 5000000.75 0
-29999998.75 5000000.75 0
-29999998.75 5000001.25 0
-29999999.25 5000001.25 0
merge
write
end
