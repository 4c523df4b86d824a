c "delem ls": of a flat block of 3 x 3 shells the middle one and a corner
c one go; the corner node only the corner shell used leaves the deck (15
c nodes, 7 shells), the other nodes keep their shells
lsdyna keyword
mof shells.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 4 ; 1 4 ; 1 ; 0 3 ; 0 3 ; 0 ;
endpart
merge
delem ls 5 1 ;
write
end
