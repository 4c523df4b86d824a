c An aquad part on the plane z = 0: a twelve-cornered polygon in the unit
c circle, counterclockwise about the normal. The deck, read by meshio (the
c test aquad.plane-polygon-factor-deck), holds sound quads turning one
c way, the outline's points nodes 1..12 in order, the area 3 within 1e-6.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0 0 0 1 12
0
1.0 0 0
0.8660254037844387 0.49999999999999994 0
0.5000000000000001 0.8660254037844386 0
6.123233995736766e-17 1.0 0
-0.4999999999999998 0.8660254037844387 0
-0.8660254037844387 0.49999999999999994 0
-1.0 1.2246467991473532e-16 0
-0.8660254037844388 -0.4999999999999997 0
-0.5000000000000004 -0.8660254037844384 0
-1.8369701987210297e-16 -1.0 0
0.5000000000000001 -0.8660254037844386 0
0.8660254037844384 -0.5000000000000004 0
merge
write
end
