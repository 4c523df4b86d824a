c The decks write every quadratic brick of a model with the same nodes,
c 27 in the 27-node mode, else 20: the quadratic solids read in a 20-node
c form beside 27-node bricks, or in the 27-node mode, are given their
c centre nodes, a face a 27-node brick shares taking its centre, one shared
c by two taking one, a collapsed face the node amid it (the reads were
c refused). hx's 20-node keyword deck of two bricks read in the 27-node
c mode, and its NASTRAN deck of 27-node bricks, a wedge written as a
c CPENTA of 15 nodes (the deck has no 27-node wedge) beside a CHEXA27
c whose face it shares, written as a keyword deck of 27-node bricks: 13
c new centres of the two bricks, 5 of the wedge.
triquadr
lsdyna keyword
mof out.k
readmesh lsdyna q20.k endpart
readmesh nastran w27.bdf endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
