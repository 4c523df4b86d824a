c A point net whose second column repeats its first has cells of no area
c between them: refused at the first such cell, the surface left undefined.
sd 1 mesh 3 3
0 0 0  1 0 0  2 0 0
0 0 0  1 0 0  2 0 0
0 2 0  1 2 0  2 2 0 ;
sd 2 plan 0 0 0 0 0 1
end
