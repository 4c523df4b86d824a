c Two to one along i and three to one along j with the first group's
c pattern ("sw"): the 2 by 3 generator trfg1c joins the face to its master
c node for node.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3;1 4;1 2;0 4;0 6;0 2;
bb 1 1 2 2 2 2 5;
endpart
block 1 5;1 10;1 4;0 4;0 6;2 5;
trbb 1 1 1 2 2 1 5 sw;
endpart
merge
stp 0.001
write
