c The deformations of beams in an NE/NASTRAN deck: the two beams of the
c part, of section 1, are written as CROD 101 and 102 (the brick offset
c 100), a beam of the merge phase of no section is not (its warning); the
c DEFORM card names the second beam by its card's number, 102, and the
c deformation of the beam the deck does not write is left out and said.
ne/nastran
mof def.bdf
offset bricks 100 ;
bsd 1 bna6 area 1 ixx 2 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none csarea 0.01 1
endpart
merge
bm n1 1 n2 3 nbms 1 ;
deform beam 2 4 0.02
deform beam 3 4 0.03
write
end
