c "size": the box of all parts, two blocks side by side, printed and
c noted in the journal as "c problem size"
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2.5 ; -0.5 1 ; 0 3 ;
endpart
merge
size
end
