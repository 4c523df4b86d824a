c Springs of a block part written to the LS-DYNA keyword deck: a spring
c between two corners with an orientation vector and a print flag, a
c spring from a point mass to a corner, and one with its first end fixed
c in x only; no spring has a definition, so each is warned of as having
c no properties, the last also for its partly fixed end
lsdyna keyword
mof springs.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
npm 1 0.5 0.5 2 1.5 ;
spring 1 v1 1 1 1 v2 2 2 2 orop 1 xco 1 prflg 1 ;
spring 2 pm1 1 v2 2 1 1 amp 2.5 ;
spring 3 v1 1 2 1 v2 1 2 2 dx1 ;
endpart
merge
write
end
