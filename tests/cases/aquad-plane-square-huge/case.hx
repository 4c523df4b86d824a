c A square of 16 points and of side 4e15: the mesher works in coordinates
c scaled by a power of two to about unit size, where its cut held lengths
c of 1e-6 and less, far below the places of these. The deck (the test
c aquad.plane-square-huge-deck): sound quads, the area 1.6e31.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 2e15 2e15 1e15 1 16
0
0 0 0
1e15 0 0
2e15 0 0
3e15 0 0
4e15 0 0
4e15 1e15 0
4e15 2e15 0
4e15 3e15 0
4e15 4e15 0
3e15 4e15 0
2e15 4e15 0
1e15 4e15 0
0 4e15 0
0 3e15 0
0 2e15 0
0 1e15 0
merge
write
end
