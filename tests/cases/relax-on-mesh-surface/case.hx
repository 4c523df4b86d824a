c A face put on a curved mesh surface with "sf" and relaxed with the block:
c the relaxation moves the face's inner nodes and puts them back on the
c surface.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
sd 1 mesh 3 3
0 0 1  2 0 1.5  4 0 1
0 2 1.5  2 2 2  4 2 1.5
0 4 1  2 4 1.5  4 4 1 ;
block 1 2 3 4 5; 1 2 3 4 5; 1 3; 0 1 2 3 4; 0 1 2 3 4; 0 1
sf 1 1 2 5 5 2 sd 1
pb 2 2 2 2 2 2 xy 1.7 1.6
relax 1 1 1 5 5 2 20 1e-9 1
endpart
merge
lsdyna keyword
write
end
