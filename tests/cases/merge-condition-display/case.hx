c The condition display of the options that build lists or look up names,
c on a block of 2 x 2 x 2 bricks: the CFX boundary region given to the top
c faces at the merge prompt is shown by its name; the constraint equations,
c the shell thicknesses; an unknown region name lists the region names
c there are and ends the run.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fset 1 1 3 3 3 3 or top
nset 1 1 3 3 3 3 or topn
endpart
merge
cfxbc top inlet
cfxbc top outlet
co cfxbc outlet
mpce 1 n 27 dy nsets topn dy ;
co mpce
co thic
co cfxbc wall
end
