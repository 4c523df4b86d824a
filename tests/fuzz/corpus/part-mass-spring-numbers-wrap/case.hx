c a point mass and a spring of a part whose numbers, shifted by their increments
c for the part built before, lie past 64 bits of words
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
npm 1 0.5 0.5 2 5.0 inc 2305843009213693952 ;
spring 1 v1 1 1 1 v2 2 2 2 sinc 1317624576693539401 dx1 dx2 ;
endpart
merge
write
end
