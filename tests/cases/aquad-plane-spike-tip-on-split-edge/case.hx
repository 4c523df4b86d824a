c An aquad part on the plane z = 0 whose outline has a spike twenty units
c long out of (1, 0), and a corner at (-0.5, 0) between (0, 1) and (-1, 1)
c that touches, from above, the chord from (0, 0) to (-1, 0) along which
c the cut splits its element first. The outline turns back at that corner
c into the sub-triangle it came from: it is followed on through it there.
c The deck, read by meshio (the test
c aquad.plane-spike-tip-on-split-edge-deck), holds sound quads turning one
c way, the outline's points nodes 1..12 in order, the area within 1e-6.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0 0 0 1 12
0
0 -1.8369701987210297e-16 0
0 0.5000000000000001 0
1.0 0 0
21.160307379214 2.474070950895 0
0.8660254037844387 0.49999999999999994 0
0.5000000000000001 0.8660254037844386 0
6.123233995736766e-17 1.0 0
-0.4999999999999998 0 0
-1.0 1.0 0
-1.0 1.2246467991473532e-16 0
-0.8660254037844388 -0.4999999999999997 0
-0.5000000000000004 -0.8660254037844384 0
merge
write
end
