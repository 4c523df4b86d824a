c Face transitions for AUTODYN in parts reflected in the plane z = 0
c ("lct 1 rxy", "lrep 1"): the reflection turns the order of the four node
c layers, the fine face's first, so that the block's cells stay positive
c where they are written. 3 by 3 with "sw" (trfg1a), 2 by 2 with no option
c (trfg2d).
autodyn
mof trans.dat
lct 1 rxy ;
block 1 3;1 3;1 2;0 2;0 2;0 1;
bb 1 1 2 2 2 2 1;
lrep 1 ;
endpart
block 1 7;1 7;1 3;0 2;0 2;1 2;
trbb 1 1 1 2 2 1 1 sw;
lrep 1 ;
endpart
block 1 3;1 3;1 2;10 12;0 2;0 1;
bb 1 1 2 2 2 2 2;
lrep 1 ;
endpart
block 1 5;1 5;1 3;10 12;0 2;1 2;
trbb 1 1 1 2 2 1 2;
lrep 1 ;
endpart
merge
info
write
