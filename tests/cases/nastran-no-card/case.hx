c Conditions the NASTRAN deck has no card for: the prescribed velocities
c "fv", accelerations "acc", boundary temperatures "ft" and temperatures
c "tm" of a block's nodes, and a spot weld generated between two blocks
c ("spwf"). The deck holds the mesh and its other cards; one warning names
c the nodal conditions by their words with their count, one the generated
c welds.
nastran
mof nc.bdf
nastmats 1 1 e 2e11 nu 0.3 rho 7800 psolid ;
nastmats 2 1 e 2e11 nu 0.3 rho 7800 psolid ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
fv 1 1 2 2 2 2 5 2.0 1 0 0
acc 1 1 1 2 2 1 6 9.81 0 0 -1
ft 1 1 1 1 2 2 1 1.5
tm 2 1 1 2 2 2 100
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
mate 2
endpart
merge
spwf rt 1 1 2.5 2 mat 1 mat 2
write
end
