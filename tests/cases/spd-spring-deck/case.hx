c A spring of a linear elastic property between two corners of a 2 x 2 x 2
c block, written to the LS-DYNA keyword deck
lsdyna keyword
mof spd.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
spd 1 le 250
block 1 2 3 ; 1 2 3 ; 1 2 3 ; 0 1 2 ; 0 1 2 ; 0 1 2 ;
endpart
merge
spring 1 n1 1 n2 27 sddn 1 ;
write
end
