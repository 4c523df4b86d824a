c Fibres of solid nodes through a deleted region: the line along i at
c j = 2 takes fibres along j from j = 2 to j = 5, but the cells from j = 3
c on are deleted and their nodes beyond j = 3 are not in the mesh; those
c positions are left out of the fibres with one warning, and the part is
c built with its remaining bricks.
block 1 2;1 2 3 4 5;1 2;0 1;0 1 2 3 4;0 1
de 1 3 1 2 5 2
shtoso 1 2 1 2 2 1 4 j 0 3
info
endpart
merge
end
