c Half sides over the next block's face as in the case
c trbb-half-side-over-next-block, in 20-node bricks: refused wherever they
c lie (the test trbb.half-side-over-next-block-quadratic-whole makes the
c deck without the refused lines and compares).
abaqus
mof trans.inp
quadrati
c A face transition on the bottom (interface 2), made, beside a half side
c across i (interface 3) whose master spans both blocks.
block 1 3 ; 1 3 ; 1 3 ; 10.0 14.0 ; -0.5 0.0 ; 0.0 3.0 ;
bb 1 2 1 2 2 2 2;
endpart
block 1 2 ; 1 9 ; 1 5 ; 9.5 10.0 ; 0.0 2.0 ; 0.0 3.0 ;
bb 2 1 1 2 2 2 3;
endpart
block 1 5 ; 1 5 9 ; 1 5 ; 10.0 14.0 ; 0.0 1.0 2.0 ; 0.0 3.0 ;
trbb 1 1 1 2 1 2 2;
trbb 1 2 1 1 3 2 3;
endpart
c Halves on two opposite faces, the first block's refused on each: the
c second block's would flatten the first block from both ends.
block 1 2 ; 1 9 ; 1 3 ; 29.0 30.0 ; 0.0 2.0 ; 0.0 2.0 ;
bb 2 1 1 2 2 2 4;
endpart
block 1 2 ; 1 9 ; 1 3 ; 34.0 35.0 ; 0.0 2.0 ; 0.0 2.0 ;
bb 1 1 1 1 2 2 5;
endpart
block 1 5 ; 1 3 7 ; 1 3 ; 30.0 34.0 ; 0.0 0.6666666666666666 2.0 ; 0.0 2.0 ;
trbb 1 1 1 1 2 2 4;
trbb 1 2 1 1 3 2 4;
trbb 2 1 1 2 2 2 5;
trbb 2 2 1 2 3 2 5;
endpart
merge
stp 0.001
write
end
