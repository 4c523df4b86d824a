c A radial force ("fcc") on the edge x = 2, y = 0 of one brick whose copy
c is turned a quarter about z: with "lcrtgl on" the force turns with its
c nodes and acts along y at nodes 5 and 6 (with the rounding of the
c quarter turn's cosine along x); after "lcrtgl off" the second part's
c force stays along x, though its nodes lie on the same turned edge
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lcrtgl on
lct 1 rz 90 ;
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
lrep 1 ;
fcc 2 1 1 2 1 2 1 5.0 1 0 0
endpart
lcrtgl off
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
lrep 1 ;
fcc 2 1 1 2 1 2 1 5.0 1 0 0
endpart
merge
write
end
