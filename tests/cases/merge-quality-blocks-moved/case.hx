c The block measures on a block with a moved node (the grids of the CFX4
c code): 3 x 2 x 2 nodes at x 0 1 2, y 0 1, z 0 1, the corner (3, 2, 2)
c pulled up to z 2. Worked by hand:
c - dvi: the second cell has the volume 1.25 (a unit brick with one top
c   corner raised by 1), the first 1: one sample 1.25. The range is
c   narrow: mean 1.25, deviation 0.
c - dli: four grid lines along i; three straight of ratio 1, the one
c   through the moved node with segments 1 and sqrt(2). Mean
c   (3 + sqrt(2))/4 = 1.103553, deviation 1.793597E-01.
c - dlk and dvk: a single segment and a single cell along k: nothing to
c   measure.
cfx4
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 ; 0 1 ; 0 1 ;
pb 3 2 2 3 2 2 z 2
endpart
merge
measure dvi
measure dli
measure dlk
measure dvk
end
