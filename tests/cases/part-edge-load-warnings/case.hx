c Loads along edges: an edge through a deleted corner and an edge of no
c length are told with their region as typed, and their forces are not
c distributed; the edge after them is still loaded, its total spread by
c the length each node carries and its multiplier by the length reached
lsdyna keyword
mof ll.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2; 0 1 3; 0 1 2; 0 1
de 1 1 1 2 2 2
ll 1 1 1 3 1 1 1 6 0 0 1 4
ll 1 3 2 3 3 2 1 8 0 0 1 3
endpart
block 1 2; 1 2; 1 2; 5 5; 0 1; 0 1
ll 1 1 1 2 1 1 2 6 0 0 1 4
ll 1 1 1 1 2 1 2 0 4 0 1 1
endpart
merge
write
end
