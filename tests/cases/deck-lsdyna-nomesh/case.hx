c an LS-DYNA keyword deck of the materials alone: no part was made
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 fluid k 2.2e9 vc 0.1 cp 1e-6 rho 1000 ;
merge
title A deck of materials
t 0.001
mnl
write
end
