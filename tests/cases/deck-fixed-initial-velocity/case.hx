c Initial velocities of two blocks of one brick merged on their shared
c face, written as a DYNA3D deck and as a fixed-format LS-DYNA deck: the
c first block at (1, 2, 3) with y fixed on its face x = 0 (0 in y there),
c the second at (4, 5, 6); the four shared nodes given twice are warned
c of and keep the later velocity, with the count of duplicates; a card
c for each of the 12 nodes, the flag on control card #5 field 7 (DYNA3D)
c and #11 field 1 (LS-DYNA)
dyna3d
mof vel.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
ve 1 1 1 2 2 2 1.0 2.0 3.0
b 1 1 1 1 2 2 dy 1 ;
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
ve 1 1 1 2 2 2 4.0 5.0 6.0
endpart
merge
stp 1e-6
write
lsdyna fixed
mof vel.dyn
write
end
