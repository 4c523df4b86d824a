c Two flat blocks of 2 x 2 shells split by failure nodes along their
c shared edge, and two detonation points, written as a DYNA3D deck and as
c a fixed-format LS-DYNA deck: the tied node sets with failure by size
c (two of 2 nodes, one of 4: the parent replaced by new nodes leads its
c set), each size led by its zero card, the sizes counted on control card
c #7 field 5 (DYNA3D) and #4 field 5 (LS-DYNA); the detonation points of
c materials 1 and 2, counted on card #5 field 16 and #3 field 6
dyna3d
mof tied.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 shell shth 0.1 ;
detp 1 point 0 0 0 ;
detp 2 point 1 0 0 ;
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
fn 3 1 1 3 3 1 0.25
endpart
block 1 2 3; 1 2 3; 1; 2 3 4; 0 1 2; 0
fn 1 1 1 1 3 1 0.25
endpart
merge
stp 1e-6
write
lsdyna fixed
mof tied.dyn
write
end
