c The master finer: a part of 4 x 3 nodes on a master face of 10 x 7. The
c face transition's fine face lies on the part's face plane, placed on the
c master's nodes, its coarse face is the part's next layer, and its middle
c points lie at 0.3 of the way from the fine face ("inttr"): 70 nodes
c merged, 234 in all, 54 + 12 + 78 bricks.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 10;1 7;1 2;0 6;0 4;0 2;
bb 1 1 2 2 2 2 5;
endpart
inttr 0.3
block 1 4;1 3;1 4;0 6;0 4;2 5;
trbb 1 1 1 2 2 1 5 sw;
endpart
merge
stp 0.001
write
