c The warnings of the common LS-DYNA material keywords in a command file:
c a thickness field continuity and an element type factor out of range
c each take the default, and the file goes on to the next material and to
c the deck of one brick
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 idof 3 setyp 4 rho 7800 ;
lsdymats 2 1 struct e 7e10 pr 0.33 rho 2700 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
write
end
