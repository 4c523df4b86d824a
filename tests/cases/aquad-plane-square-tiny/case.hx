c A square of 16 points and of side 4e-9: the plane's net keeps its cells
c (its points closer than the merge tolerance of other nets), and the
c mesher works in coordinates scaled by a power of two to about unit
c size. The deck (the test aquad.plane-square-tiny-deck): sound quads,
c the area 1.6e-17.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 2e-9 2e-9 1e-9 1 16
0
0 0 0
1e-9 0 0
2e-9 0 0
3e-9 0 0
4e-9 0 0
4e-9 1e-9 0
4e-9 2e-9 0
4e-9 3e-9 0
4e-9 4e-9 0
3e-9 4e-9 0
2e-9 4e-9 0
1e-9 4e-9 0
0 4e-9 0
0 3e-9 0
0 2e-9 0
0 1e-9 0
merge
write
end
