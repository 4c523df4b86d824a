c "trprt" takes the nodes that "pn" placed in its part with it: node 9 of
c the second block, placed at (3.2, 0.1, 0.1), is at (8.2, 0.1, 0.1) after
c the block moves 5 along x, in "nodcor" and in the deck, not back at
c (8, 0, 0) where the part made it; node 1 of the first block stays where
c "pn" put it
lsdyna keyword
mof tr.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 3 4 ; 0 1 ; 0 1 ;
endpart
merge
pn 9 3.2 0.1 0.1
pn 1 -0.1 0 0
trprt 2 mx 5 ;
nodcor 9
nodcor 1
size
write
end
