c Point nets: a net whose first column collapses to one point (a fan of
c triangles about a pole) is taken; one whose middle point has been moved
c across the cells beside it folds them and is refused, naming the cell by
c its first point (row, column), before any mesher or projection meets it.
sd 1 mesh 3 3
0 0 0  0 0 0  0 0 0
1 -1 0  1 0 0  1 1 0
2 -2 0  2 0 0  2 2 0 ;
sd 2 mesh 3 3
0 0 0  1 0 0  2 0 0
0 1 0  2.5 1.5 0  2 1 0
0 2 0  1 2 0  2 2 0 ;
end
