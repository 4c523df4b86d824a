c One brick of each true shape as NEUTRAL packets: a wedge (shape 7, six
c nodes), a pyramid (6, five), a tetrahedron (5, four) and a plain brick
c (8), each listing its distinct nodes right-handed; then a quadrilateral
c shell (4) and a shell whose fourth corner falls onto the third (3), and
c two beams of material 2 (shape 2, six section values on two cards).
c The same mesh as an EXODUS II file beside it, for the readers' check.
neutral
mof shapes.neu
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
block 1 2 ; 1 2 ; 1 ; 0 1 ; 2 3 ; 0 ;
endpart
block 1 2 ; 1 2 ; 1 ; 2 3 ; 2 3 ; 0 ;
pb 2 2 1 2 2 1 xyz 2 3 0
endpart
merge
stp 0.0001
bm n1 16 n2 22 nbms 2 mate 2 ;
write
exodusii
mof shapes.exo
write
end
