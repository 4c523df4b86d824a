c A block of 1 x 1 x 1 bricks whose nodes start at velocity (1, 2, 3), its
c face i = 1 fixed in y: one *INITIAL_VELOCITY_NODE group, the fixed nodes
c with 0 in y
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
ve 1 1 1 2 2 2 1.0 2.0 3.0
b 1 1 1 1 2 2 dy 1 ;
endpart
merge
write
end
