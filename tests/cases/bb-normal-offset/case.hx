c Two blocks tied by interface 1 on the face x = 1 of the first. The first
c side's face copy goes 0.5 along its normal (+x), so the second block's
c face lands on x = 1.5. Interface 2 ties the face y = 1 of the first block
c to the third block, whose own side goes a further 0.25 along its normal:
c the face of constant j points towards -y, "orpt -" turns it away from a
c point at y = 0, so the third block's face lands on y = 1.25.
lsdyna keyword
mof offset.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
bb 2 1 1 2 2 2 1 normal 0.5 ;
bb 1 2 1 2 2 2 2 ;
endpart
block 1 2 ; 1 3 ; 1 2 ; 2 3 ; 0 1 ; 0 1 ;
bb 1 1 1 1 2 2 1 ;
endpart
orpt - 0.5 0 0.5
block 1 3 ; 1 2 ; 1 2 ; 0 1 ; 2 3 ; 0 1 ;
bb 1 1 1 2 1 2 2 normal 0.25 ;
endpart
merge
write
end
