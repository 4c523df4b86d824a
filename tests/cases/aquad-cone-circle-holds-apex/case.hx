c An aquad part on the cone of half-angle 30 degrees about the z axis, its
c apex at the origin: eight points of a circle 1 from the apex, whose
c outline winds round the axis and so holds the apex, where the cone has no
c normal and no quad laid on the cone covers the tip. It is refused; it was
c written with NORMAL TERMINATION as 12 quads whose nodes came no nearer the
c apex than 0.59, cutting across the tip, their area 1.10 of the outline's
c 1.53 laid out flat.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cone 0 0 0 0 0 1 0 30
aquad 1 1 0.3 0 0.866025403784 1 8
0
0.500000000000 0.000000000000 0.866025403784
0.353553390593 0.353553390593 0.866025403784
0.000000000000 0.500000000000 0.866025403784
-0.353553390593 0.353553390593 0.866025403784
-0.500000000000 0.000000000000 0.866025403784
-0.353553390593 -0.353553390593 0.866025403784
0.000000000000 -0.500000000000 0.866025403784
0.353553390593 -0.353553390593 0.866025403784
merge
write
end
