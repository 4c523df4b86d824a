c One brick of each true shape, shells and beams as an EXODUS II file: the
c wedge (WEDGE), the tetrahedron (TETRA), the plain brick and the pyramid
c (written as a hexahedron whose top face is its apex: nothing counted goes
c unwritten) in their blocks; a quadrilateral shell (SHELL, its mean
c thickness its attribute), one collapsed to a triangle (TRIANGLE) and one
c with only two distinct corners, written in no block and said, its two
c nodes, which no other element holds, with it; two beams of
c material 3 (BEAM, seven attributes). A face set on the wedge: its
c triangular and its quadrilateral faces as sides 4 or 5 and 1 to 3.
exodusii
mof shapes.exo
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 2 2 2 2 2 y 0
fset 1 1 1 1 2 2 or wedge
fset 1 1 1 2 2 1 or wedge
fset 1 1 1 2 1 2 or wedge
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 2.5 0.5 1
endpart
block 1 2 ; 1 2 ; 1 2 ; 4 5 ; 0 1 ; 0 1 ;
pb 1 1 2 2 2 2 xyz 4 0 1
pb 2 2 1 2 2 1 xyz 5 0 0
endpart
block 1 2 ; 1 2 ; 1 2 ; 6 7 ; 0 1 ; 0 1 ;
endpart
block 1 2 3 ; 1 2 ; 1 ; 0 1 2 ; 2 3 ; 0 ;
mate 2
th 1 1 1 3 2 1 0.25
pb 3 2 1 3 2 1 xyz 1 3 0
endpart
block 1 2 ; 1 2 ; 1 ; 3 4 ; 2 3 ; 0 ;
mate 2
pb 2 1 1 2 2 1 xyz 3 2 0
endpart
merge
stp 0.0001
bm n1 16 n2 22 nbms 2 mate 3 ;
write
end
