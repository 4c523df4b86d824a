c The warnings of both NASTRAN decks name the user's section: the PBEAM of
c "bsd 2", a beam section of one station at its end A, misses its last
c stress point ("BSD 2", not its property number 3), and a beam of "bsd 3",
c an ABAQUS shape ("cstype 11") of no NASTRAN kind, is not written: each
c such beam is named by its number and its section's, not by its nodes,
c which went with it where no other element holds them (the beam part's:
c "between nodes none & none").
nastran
nastmats 1 1 e 2e11 nu 0.3 psolid ;
bsd 2 bna1 spcsd 0 area 2 iyy 1 izz 3 ixx 4 ; ; ;
bsd 3 cstype 11 ; ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
mate 1
ibm 1 1 1 2 1 1 1 1 1 v 0 0 1 2
ibm 2 1 1 3 1 1 1 1 1 v 0 0 1 3
endpart
beam
rt 0 5 0 ;
rt 1 5 0 ;
rt 0 5 1 ;
bm 1 2 1 1 3 3
endpart
merge
mof deck
write
ne/nastr
nensmats 1 1 e 2e11 nu 0.3 psolid ;
mof nen
write
end
