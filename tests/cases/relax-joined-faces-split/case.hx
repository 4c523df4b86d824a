c three faces of a block joined with "&" in one "relax", the face k = 1 given in two halves whose seam ends inside the side of the face i = 1: the deck is that of the three faces whole
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5;1 3 5;1 3 5;0 1 2;0 1 2;0 1 2
relax 1 1 1 1 3 3 & 1 1 1 3 1 3 & 1 1 1 3 2 1 & 1 2 1 3 3 1 2 0 0.5
endpart
merge
write
end
