c Volume transitions for AUTODYN: each layer beside a "trbb" face becomes
c a structured block of its own, three layers deep (coarse, middle, fine),
c its box line "1 W 1 R 1 3" (W positions along the refined direction
c fastest, R rows) as the writer reads it back. 1-2 along i on a master
c of 3 x 3 nodes, 1-3 along j on one of 3 x 2. The blocks: the master, the
c part (its first layer placeholders), the transition.
autodyn
mof trans.dat
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
endpart
block 1 5;1 3;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1;
endpart
block 1 3;1 2;1 2;10 12;0 3;0 1;
bb 1 1 2 2 2 2 2;
endpart
block 1 3;1 4;1 3;10 12;0 3;1 2;
trbb 1 1 1 2 2 1 2;
endpart
merge
info
write
