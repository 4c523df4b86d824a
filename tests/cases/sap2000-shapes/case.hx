c One element of each true shape as the SAP2000 IGES file, in the current
c directory whatever folder the output name gives (nothing under the output
c name itself): a node entity per written node, a 406 and a 418 entity for each
c of the four nodes fixed in z, then the elements numbered over beams,
c shells and solids: two beams (BEAM), a quadrilateral shell (LQUAD), one
c collapsed to a triangle (LTRIA) and one of two distinct corners (none, and
c its two nodes, which no other element holds, none either: said),
c the wedge (LSOW: its two triangles' corners in turn), a pyramid (LSO on
c eight pointers, the apex repeated), the tetrahedron (LSOT, right-handed)
c and the plain brick (LSO). The same mesh as an EXODUS II file beside it,
c for the readers' check.
title SAP2000 one element of each shape
sap2000
mof out/shapes
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
pb 1 2 2 2 2 2 y 0
b 1 1 1 2 2 1 dz 1 ;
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
mof out/shapes.exo
write
end
