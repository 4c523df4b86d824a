c A sheet of 2 x 2 9-node shells whose corner at (2, 2) is drawn onto
c (2, 1), so that the last shell is a triangle: the EXODUS II file writes
c the three others as SHELL9 and the triangle as a TRI6 without its
c centre, the NASTRAN deck the three as CQUAD8 and the triangle as a
c CTRIA6 (the material names no PSHELL: its plain cards), without theirs,
c the ABAQUS deck the three as S8R and the triangle as an STRI65, all
c without. The centre nodes that no
c element holds are left out, and said, where they were written held by
c none; the NIKE3D deck, which takes 4-node shells only, leaves the shells
c out beside the 27-node brick and says so, without a word of their
c centres. The tests read each deck: no node that no element holds.
triquadr
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
pb 3 3 1 3 3 1 y 1
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
endpart
merge
stp 0.0001
exodusii
mof t.exo
write
nastran
mof t.bdf
write
nike3d
mof t.n
write
abaqus
mof t.inp
write
end
