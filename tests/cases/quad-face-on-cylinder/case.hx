c A quadratic block with its face i = 2 on the cylinder of radius 2 about
c the z axis: the nodes of that face, the mid-side ones too, lie on it.
icfep
lsdyna keyword
mof block.k
sd 1 cy 0 0 0 0 0 1 2
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
sf 2 1 1 2 2 2 sd 1
endpart
merge
write
end
