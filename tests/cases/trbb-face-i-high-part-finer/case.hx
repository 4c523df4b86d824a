c A part of 10 x 10 nodes on its high i face against a master face of 4 x
c 4: the part is three times finer along j and k, and "sw" runs the first
c group's 3 by 3 transition (trfg1a) on the part's last element layer,
c whose face keeps the part's nodes on the master's grid only (16 merged).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 4;1 4;2 5;0 3;0 3;
bb 1 1 1 1 2 2 1;
endpart
block 1 3;1 10;1 10;0 2;0 3;0 3;
trbb 2 1 1 2 2 2 1 sw;
endpart
merge
stp 0.001
write
