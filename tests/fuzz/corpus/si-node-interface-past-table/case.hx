c a slave node of a sliding interface numbered far past the interfaces
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
si n 5 4611686018427387904 s
write
end
