c 8-node shells of a NASTRAN deck (a quadratic mesh) under a "pshell"
c property: a plate of 2 x 1 shells as CQUAD8 cards (G7 and G8, the four
c thicknesses blank, those of the PSHELL's T, THETA 0.0 and no offset on
c the second line) and a triangle collapsed from a quadrilateral as CTRIA6
c (its six nodes, then THETA, the offset field and the thicknesses of its
c three corners, 0.02, which the PSHELL does not give).
nastran
mof s8.bdf
quadratic
nastmats 7 1 e 2e11 nu 0.3 ;
nastmats 7 pshell mid1 7 t 0.01 ;
block 1 2 3; 1 2; 1; 0 1 2; 0 1; 0
mate 7
th 1 1 1 3 2 1 0.01
endpart
block 1 2; 1 2; 1; 3 4; 0 1; 0
mate 7
th 1 1 1 2 2 1 0.02
pb 2 2 1 2 2 1 y 0
endpart
merge
stp 0.0001
write
end
