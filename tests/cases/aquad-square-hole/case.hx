c An aquad part on a flat point net: a square outline of 16 points with a
c square hole of 8 inside it. The quad mesher lays its network from the
c hole to the outline, meshes each factor by its dual template, joins and
c smooths them: the outline's points become nodes 1..16 and the hole's
c points nodes of the mesh. The ABAQUS deck is read back by meshio (the test
c aquad.square-hole-deck): every quad sound, the boundary exactly the two
c loops, the area 15.
abaqus
mof square.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 mesh 7 7
-1 -1 0 0 -1 0 1 -1 0 2 -1 0 3 -1 0 4 -1 0 5 -1 0
-1 0 0 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0 5 0 0
-1 1 0 0 1 0 1 1 0 2 1 0 3 1 0 4 1 0 5 1 0
-1 2 0 0 2 0 1 2 0 2 2 0 3 2 0 4 2 0 5 2 0
-1 3 0 0 3 0 1 3 0 2 3 0 3 3 0 4 3 0 5 3 0
-1 4 0 0 4 0 1 4 0 2 4 0 3 4 0 4 4 0 5 4 0
-1 5 0 0 5 0 1 5 0 2 5 0 3 5 0 4 5 0 5 5 0 ;
aquad 1 1 0.5 0.5 0 2 16 8
0
0 0 0  1 0 0  2 0 0  3 0 0
4 0 0  4 1 0  4 2 0  4 3 0
4 4 0  3 4 0  2 4 0  1 4 0
0 4 0  0 3 0  0 2 0  0 1 0
0
1.5 1.5 0  1.5 2 0  1.5 2.5 0  2 2.5 0  2.5 2.5 0  2.5 2 0  2.5 1.5 0  2 1.5 0
merge
write
end
