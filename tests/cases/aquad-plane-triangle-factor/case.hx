c An aquad part on the plane z = 0: the triangle of side 2 through six
c points, three corners, counterclockwise about the normal. The deck, read
c by meshio (the test aquad.plane-triangle-factor-deck), holds sound quads
c turning one way, the outline's points nodes 1..6 in order, the area
c 1.73205081 within 1e-6.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1 0.5 0 1 6
0
0 0 0
1 0 0
2 0 0
1.5 0.8660254037844386 0
1 1.7320508075688772 0
0.5 0.8660254037844386 0
merge
write
end
