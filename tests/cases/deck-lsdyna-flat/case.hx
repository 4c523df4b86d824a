c A flat block of 2 x 2 shells in the unit square, one elastic shell
c material, written as an LS-DYNA keyword deck: four *ELEMENT_SHELL cards
c and no heading of a condition, set or feature group
lsdyna keyword
mof flat.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
merge
write
end
