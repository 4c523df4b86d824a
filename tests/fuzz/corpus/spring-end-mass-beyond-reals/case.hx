c a spring end on a point mass numbered beyond 64 bits: refused where it
c is read
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
spring 2 pm2 [10**300] ;
write
end
