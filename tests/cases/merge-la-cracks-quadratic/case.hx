c "la cracks" on the 20-node bricks (quadratic through the ICFEP code) of
c two blocks of 2 x 1 x 1 bricks stacked in z whose shared
c face is merged along its edge at x = 0 only (the upper block's bottom is
c lifted by 0.01 at x = 1 and 2): the free faces that meet at that edge
c within 5 degrees are the flanks of a crack (the top and bottom faces and
c the side faces of both blocks at that edge); within 0.1 degrees none are
icfep
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
endpart
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 1 2 ;
pb 2 1 1 3 2 1 z 1.01
endpart
merge
stp 0.0001
la cracks 5
la cracks 0.1
la fraces
end
