c One brick of each true shape, shells and beams: the wedge and the
c pyramid get no record (and are not counted) with a solid warning each,
c the tetrahedron a TETRA4 record, the plain brick HEXA8; a quadrilateral
c shell SHELL4, one collapsed to a triangle SHELL3 (its first appearances),
c one with two distinct corners SHELL4 with a shell warning; the two beams
c of material 3 BEAM records. The topology leaves out the faces of no
c area of the tetrahedron. The EXODUS II file of the same mesh follows.
cosim
mof shapes
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 2 2 2 2 2 y 0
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
exodusii
mof shapes.exo
write
end
