c One brick of each true shape, shells and beams in the MPACT files: the
c wedge and the pyramid get no record, a solid warning each and no place
c in a group, their numbers used, and one warning counts them (their nodes,
c which no other element holds, go with them, said); the tetrahedron a
c "tetra4 " record, the plain brick "hexa8 "; a quadrilateral shell
c "SHELL4 ", one collapsed to a triangle "SHELL3 ", one with two distinct
c corners "SHELL4 " with a shell warning; the two beams of material 3
c "BEAM " records. In ".geo" the body groups of the bricks by material and
c part, a face group for each shell part and a line group for the beams;
c the shells' patches give faces with no element-face pairs. The title
c gives "Data_Title"; the verbatim lines end the ".dat" file as they were
c typed.
title shapes
mpact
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
verbatim
BC_Extra 1 Mixed Case
  indented two columns
ENDVERBATIM
write
end
