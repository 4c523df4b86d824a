c A column of three bricks split into wedges at the merge prompt: the
c diagonal from node 1 to node 13 of the bottom face of the first brick
c carries the cut through the two bricks above it, so the deck holds six
c wedges (8-node solids with repeated nodes).
c An element shape other than "w" ends the run.
lsdyna keyword
mof wedges.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 4 ; 0 1 ; 0 1 ; 0 3 ;
endpart
merge
spel b w 1 1 13
write
spel b h 1 1 13
end
