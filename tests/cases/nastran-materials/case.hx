c the NASTRAN materials and properties: a material and a property of one
c identifier both kept, a composite with its plies, a numbered command over
c a NASTRAN slot warning and going on, then an option the type lacks
nastopts
grav 1 9.81 0 0 -1 cid 0
tstep 2 10 0.01 1
sol 101
nastmats 7 1 e 2e11 nu 0.3 ;
nastmats 7 pshell mid1 7 t 0.01 ;
nastmats 7 1 rho 7800 ;
nastmats 8 pcomp pclist 7 0.1 0 1 7 0.2 45 0 ; ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
nastopts
nastmats 9 2 g 1 2 3 4 5 6 plastic ;
