c A block reaching x = 1e100, beyond the range of the 4-byte reals of a
c binary STL file: both binary forms refuse, naming the first coordinate
c that does not fit and its node, and write no file (never an infinity);
c the run fails.
block 1 2;1 2;1 2;0 [10**100];0 1;0 1
endpart
merge
stl 4
mof big
write
stl 2
write
end
