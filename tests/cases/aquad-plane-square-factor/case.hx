c An aquad part on the plane z = 0: a square of two by two, eight points,
c counterclockwise about the normal. The deck, read by meshio (the test
c aquad.plane-square-factor-deck), holds sound quads turning one way, the
c outline's points nodes 1..8 in order, the area 4 within 1e-6.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 1 0 1 8
0
0 0 0
1 0 0
2 0 0
2 1 0
2 2 0
1 2 0
0 2 0
0 1 0
merge
write
end
