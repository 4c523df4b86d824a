c An aquad part on the plane z = 0 whose outline runs along a line of the
c tangent net: from (0, 0) through (0, 0.5) to (0, 0.866) on the net's line
c x = 0, then across to (1, 0) and round to a corner at (0, 1) on the same
c line just beyond. The points on the line are laid a sliver's width off
c it, on either side, and the cut from (0, 1) passes within that width of
c the sliver's edge: it is followed on through the sub-triangle it stays
c in. The deck, read by meshio (the test
c aquad.plane-outline-along-net-line-deck), holds sound quads turning one
c way, the outline's points nodes 1..12 in order, the area within 1e-6.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0 0 0 1 12
0
0 -1.8369701987210297e-16 0
0 0.5000000000000001 0
0 0.8660254037844384 0
1.0 0 0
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
