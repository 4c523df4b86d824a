c A quadratic block of 2 x 2 x 2 elements (20-node bricks, quadratic through
c the ICFEP code) with its centre vertex moved: every mid-edge node lies at
c the midpoint of its element edge.
icfep
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 0.5 1 ; 0 0.5 1 ; 0 0.5 1 ;
pb 2 2 2 2 2 2 xyz 0.6 0.55 0.4
endpart
merge
write
end
