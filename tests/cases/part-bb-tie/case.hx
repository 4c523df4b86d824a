c Two blocks of 3 x 3 x 3 nodes tied by interface 1: the second block's
c face of constant i takes the first block's nodes, the merge joins the 9
c nodes of the face and the deck holds 45 nodes. A third block whose side
c is 4 by 3 nodes cannot take the 3 by 3 master side: the sides are
c reported as incompatible, an input error that ends the run.
lsdyna keyword
mof tie.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 3;1 3;0 2;0 2;0 2
bb 2 1 1 2 2 2 1 ;
endpart
block 1 3;1 3;1 3;2.5 4;0 2;0 2
bb 1 1 1 1 2 2 1 ;
endpart
merge
stp 0.001
write
end
