c The prescribed motions of rigid materials in the fixed-format LS-DYNA
c deck: material 2 moves with a velocity on curve 1 scaled by 2.0 along
c (0, 0, 1), material 3 with a displacement on curve 2 (one point only: not
c defined) along (1, 0, 0) and a further velocity, left out and warned
c of. Two cards of material numbers -2 and -3 under the heading of the
c prescribed motions, counted on control card #2 field 3; material 1 of
c the block keeps none.
lsdyna fixed
mof rigid.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 20 e 2e5 pr 0.3 rho 7.8e-9 rbv 1 2.0 0 0 1 ;
lsdymats 3 20 e 2e5 pr 0.3 rho 7.8e-9 rbd 2 1 1 0 0 rbv 1 1 0 1 0 ;
lcd 1 0 0 1 1 ;
lcd 2 0 0 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
mate 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
endpart
block 1 2; 1 2; 1 2; 4 5; 0 1; 0 1
mate 3
endpart
merge
write
end
