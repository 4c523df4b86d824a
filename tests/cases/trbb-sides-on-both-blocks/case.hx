c A face of two blocks along i, each block's half a transitional side of
c its own (finer along k, 5 against 3 nodes) tied to its half of the
c master: each layer ends beside the other's, split alike, so both are
c made and the faces between them match.
lsdyna keyword
block 1 5 9;1 2;1 3;0 2 4;-1 0;0 2;
bb 1 2 1 2 2 2 1;
bb 2 2 1 3 2 2 2;
endpart
block 1 5 9;1 3;1 5;0 2 4;0 2;0 2;
trbb 1 1 1 2 1 2 1;
trbb 2 1 1 3 1 2 2;
endpart
merge
stp 0.001
write
end
