c A spot weld generated between two blocks ("spwf") is written by the
c LS-DYNA keyword deck alone: every other deck leaves it out and says so,
c with its count, beside the node that only the weld held.
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
mate 2
endpart
merge
spwf rt 1 1 2.5 2 mat 1 mat 2
abaqus
mof w.inp
write
ansys
mof w.ans
write
exodusii
mof w.exo
write
lsdyna fixed
mof w.dyn
write
marc
mof w.marc
write
neutral
mof w.neu
write
nike3d
mof w.nike
write
nastran
mof w.bdf
write
end
