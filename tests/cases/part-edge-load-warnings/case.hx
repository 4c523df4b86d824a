c Loads along edges: an edge through a deleted corner is told with its
c region as typed, and its forces are not distributed; the edge after it
c is still loaded, its total spread by the length each node carries and
c its multiplier by the length reached; in the next part an edge of two
c nodes along j shares its load between them
lsdyna keyword
mof ll.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2; 0 1 3; 0 1 2; 0 1
de 1 1 1 2 2 2
ll 1 1 1 3 1 1 1 6 0 0 1 4
ll 1 3 2 3 3 2 1 8 0 0 1 3
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
ll 1 1 1 1 2 1 2 0 4 0 1 1
endpart
merge
write
end
