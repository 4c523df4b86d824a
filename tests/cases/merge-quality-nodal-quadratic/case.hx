c The nodal measures of quadratic bricks: a block of a unit brick and a
c brick of length 2 along x, of 20 nodes each. The determinant's average
c at the 32 nodes (1/8 on the unit brick's side, 1/4 on the long one's,
c 3/16 on the face they share, its mid-nodes as its corners), the volume
c weighted relative Jacobian, and "elm" on the shared face's value
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
quadrati
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 3 ; 0 1 ; 0 1 ;
endpart
merge
measure anjac
elm 0.18 0.19
measure wannjac
end
