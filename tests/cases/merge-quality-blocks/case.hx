c The block measures of a block-structured mesh (the grids of the CFX4
c code): block 1 of 3 x 4 x 3 nodes at x 0 1 3, y 0 1 2 4, z 0 1 1.5, and
c block 2 of 3 x 2 x 2 nodes at x 10 11 14 (its nodes after the 36 of
c block 1). Worked by hand:
c - dvi: block 1 has 3 x 2 cells with a next cell along i, each of
c   volume ratio 2; block 2 one, of ratio 3. Mean 15/7 = 2.142857,
c   deviation sqrt(6)/7 = 3.499271E-01.
c - dvj: block 1, 2 x 2 pairs of ratio 1 and 2 x 2 of ratio 2; block 2 has
c   a single cell along j and gives nothing. Mean 1.5, deviation 0.5.
c - dvk: block 1, 2 x 3 pairs of ratio 0.5; block 2 nothing. Mean 0.5,
c   deviation 0.
c - dli: block 1, 4 x 3 nodes of ratio 2; block 2, 2 x 2 of ratio 3. Mean
c   36/16 = 2.25, deviation sqrt(3/16) = 4.330127E-01.
c - dlj: block 1, 3 x 3 nodes of ratio 1 and 3 x 3 of ratio 2. Mean 1.5,
c   deviation 0.5.
c - dlk: block 1, 3 x 4 nodes of ratio 0.5. Mean 0.5, deviation 0.
c The statistics are left for the calculator; every part hidden ("rap"),
c the block measures still count every block. The cells' volumes do not
c depend on the integration order (vigq 1 gives the same dvi).
cfx4
block 1 2 3 ; 1 2 3 4 ; 1 2 3 ; 0 1 3 ; 0 1 2 4 ; 0 1 1.5 ;
endpart
block 1 2 3 ; 1 2 ; 1 2 ; 10 11 14 ; 0 1 ; 0 1 ;
endpart
merge
measure dvi
dc %mean
dc %standev
dc %minmea
dc %maxmea
measure dvj
measure dvk
measure dli
measure dlj
measure dlk
rap
measure dvi
vigq 1
measure dvi
end
