c two coincident blocks merged on their surfaces beside a small block ten
c million away: the search grid was sized by the box of all the nodes, so
c that the two blocks fell in one cell and every surface node's search
c walked all the nodes before it (9 s); the wide gap between the parts is
c taken out of the grid
lsdyna keyword
block 1 61;1 61;1 61;0 1 0 1 0 1
endpart
block 1 61;1 61;1 61;0 1 0 1 0 1
endpart
block 1 2;1 2;1 2;0 1 0 1 10000000 10000001
endpart
merge
stp 0.001
write
end
