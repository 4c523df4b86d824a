c A square lattice of edge 1 on the plane z = 0 inside a twelve-gon of
c radius 4 turned by 15 degrees: the boundary faces of five corners are a
c quadrilateral and a triangle each, every shell turns with the normal
c (the test lattice.plane-five-corners-deck reads the deck with meshio).
abaqus
mof lat.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 plan 0 0 0 0 0 1
curd 1 lp3
3.8637 1.0353 0
2.8284 2.8284 0
1.0353 3.8637 0
-1.0353 3.8637 0
-2.8284 2.8284 0
-3.8637 1.0353 0
-3.8637 -1.0353 0
-2.8284 -2.8284 0
-1.0353 -3.8637 0
1.0353 -3.8637 0
2.8284 -2.8284 0
3.8637 -1.0353 0
3.8637 1.0353 0
;;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
endpart
merge
write
end
