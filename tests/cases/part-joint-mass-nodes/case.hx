c Joints and point masses given in a part of 2 x 2 x 2 bricks: "jt" on
c the node at (1, 1, 1) of a joint not defined yet is warned of when it is
c typed and again when the part is built; "jt" at a point and "npm" make
c new nodes of the deck, numbered after the block's 27, the mass on the
c second of them; the joint's new node takes material 1, which is not
c rigid, so the deck leaves it out of the extra nodes with a warning
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
jt 5 1 n 1 1 1 ;
jt 5 2 p 3 3 3 1 ;
npm 5 0.5 0.5 0.5 3.0 ;
endpart
merge
write
end
