c STL files of a unit sphere written by Gmsh (gmsh -2 sphere.geo -format stl, and -bin for
c the binary file): 50 triangles over Gmsh's 27 nodes, read as ASCII, as ASCII in capitals
c with commas between the coordinates, and as binary, each written back as ViewPoint files;
c "stlsd" makes surfaces 5 and 6 of the two solids of one file, both moved by the same
c transformation; then the files in error
errmod 2
sd 1 stl sphere.stl ;
sd 2 stl spherecaps.stl ;
sd 3 bstl sphereb.stl ;
wrvpsd 1 ascii n1.txt e1.txt
wrvpsd 2 caps n2.txt e2.txt
wrvpsd 3 binary n3.txt e3.txt
stlsd 5 two.stl mz 10 ;
wrvpsd 6 tet n6.txt e6.txt
sd 7 stl bad.stl ;
sd 7 bstl short.stl ;
sd 7 stl nothere.stl ;
stlsd 0
wrvpsd 4 none n4.txt e4.txt
wrvpsd 9
end
