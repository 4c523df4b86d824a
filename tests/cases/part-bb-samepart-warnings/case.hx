c Same-part interfaces that cannot be kept in step. Eleven pairs of a face
c of 3 x 6 nodes with one of 4 x 3: ten "inconsistent" warnings, each pair
c reported once in the build. A "trbb" line of 17 nodes on a "bb" line of 9
c is a transition of 1:2 on 16 intervals and is kept; one of 11 nodes on 6
c (10 intervals, no multiple of 4) is an illegal transition, reported once.
block 1 4;1 3;1 6;0 3;0 2;0 5
bb 1 1 1 1 2 2 1 ;
bb 1 1 1 1 2 2 2 ;
bb 1 1 1 1 2 2 3 ;
bb 1 1 1 1 2 2 4 ;
bb 1 1 1 1 2 2 5 ;
bb 1 1 1 1 2 2 6 ;
bb 1 1 1 1 2 2 7 ;
bb 1 1 1 1 2 2 8 ;
bb 1 1 1 1 2 2 9 ;
bb 1 1 1 1 2 2 10 ;
bb 1 1 1 1 2 2 11 ;
bb 1 1 1 2 2 1 1 ;
bb 1 1 1 2 2 1 2 ;
bb 1 1 1 2 2 1 3 ;
bb 1 1 1 2 2 1 4 ;
bb 1 1 1 2 2 1 5 ;
bb 1 1 1 2 2 1 6 ;
bb 1 1 1 2 2 1 7 ;
bb 1 1 1 2 2 1 8 ;
bb 1 1 1 2 2 1 9 ;
bb 1 1 1 2 2 1 10 ;
bb 1 1 1 2 2 1 11 ;
endpart
block 1 9;1 17;1 2;0 8;0 16;0 1
bb 1 1 1 2 1 1 20 ;
trbb 1 1 2 1 2 2 20 ;
endpart
block 1 6;1 11;1 2;0 5;0 10;0 1
bb 1 1 1 2 1 1 21 ;
trbb 1 1 2 1 2 2 21 ;
endpart
end
