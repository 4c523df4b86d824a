c Sides that no face of their part's blocks takes whole, each against a
c master of its own shape: an edge (interface 3) and a point (interface 4).
c The driver passes them over at every block without a word; joined to
c nothing, each interface is named at the end of the run among those left
c unjoined.
lsdyna keyword
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 2 1 1 2 1 2 3;
bb 2 2 2 2 2 2 4;
endpart
block 1 4;1 9;1 3;6 9;0 4;0 2;
trbb 1 1 1 1 1 2 3;
trbb 1 2 2 1 2 2 4;
endpart
merge
stp 0.001
write
end
