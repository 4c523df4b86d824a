c One block with a hole ("dei") is four blocks round it in a KIVA-3V
c grid, joined by the merge tolerance: without it the write is refused
c with what the grid cannot hold (a block sharing no face of merged nodes
c with the first), and no file; with "t" the grid of its 64 cells is
c written.
kiva3v
block 1 3 5 7;1 3 5 7;1 3;0 1 2 3;0 1 2 3;0 1;
dei 2 3; 2 3; 1 2;
endpart
merge
mof apart.grd
write
t 0.001
mof joined.grd
write
end
