c An aquad part on the plane z = 0: an L of twelve points, its concave
c corner at (1, 1). The quad mesher cuts it into factors and meshes each;
c meshio reads the deck back (the test aquad.plane-l-deck): sound quads, the
c outline's points nodes 1..12, the area 5.
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
aquad 1 1 0.5 0.5 0 1 12
0
0 0 0
1 0 0
2 0 0
3 0 0
3 1 0
2 1 0
1 1 0
1 2 0
1 3 0
0 3 0
0 2 0
0 1 0
merge
write
end
