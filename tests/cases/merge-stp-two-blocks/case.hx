c Two blocks of 2 x 2 x 2 bricks sharing the face x = 1, merged under the
c surface tolerance "stp": 9 nodes merge, 45 nodes and 16 bricks remain
lsdyna keyword
mof twoblocks.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
stp 1e-6
write
end
