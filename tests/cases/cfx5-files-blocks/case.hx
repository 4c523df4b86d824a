c The CFX-5 files of two merged blocks: formatted on the output file, then
c binary ("cfx5b") under the output name of its write (no deck of its
c own, no fixed name): the counts (14 nodes, 1 wedge, 2 hexahedra), the
c nodes, the wedge numbered before the hexahedra, a hexahedron's corners in
c the order 1 2 4 3 5 6 8 7. The binary file is compared byte for byte.
cfx5
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 2 1 2 2 2 2 z 0
endpart
merge
stp 0.0001
write
cfx5b
write
end
