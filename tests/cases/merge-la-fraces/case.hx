c "la fraces": the free faces of a block are found without a message;
c once its only brick is deleted there are none, and the warning says so
lsdyna keyword
mof none.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
la fraces
delem lb 1 ;
la fraces
end
