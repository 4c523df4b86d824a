c "delem" with a word that is no deletion option: the error, the input
c error report, nothing changed
lsdyna keyword
mof none.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
delem lx 1 ;
write
end
