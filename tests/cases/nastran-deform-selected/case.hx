c The deformations of beams, one set of them, in both NASTRAN decks: the
c case control selects the set of the DEFORM cards by DEFORM= (a DEFORM
c card that no DEFORM= selects deforms nothing), and the card names the two
c rods of the section by their numbers after the brick offset 100, each
c with its own deformation, the second negative.
nastran
mof def.bdf
offset bricks 100 ;
bsd 1 bna6 area 1.234567 ixx 2.345678 ; ;
block 1 3 ; 1 2 ; 1 2 ; 0 2 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none 1
endpart
merge
deform beam 1 7 1.234567e-2
deform beam 2 7 -2.345678e-2
write
ne/nastran
mof nen.bdf
write
end
