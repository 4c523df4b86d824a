c The codes that "b" sets on the merged nodes hold for every later deck:
c after a "write" the codes are read again from the node file, and the
c changes that "b" made in the merge phase are made over them again, in
c their order: the first deck fixes node 1 in x, y and z, and so does the
c second, written at once after it; the third fixes node 2 in x as well,
c and the fourth, written after "b" frees node 1 in x and after "mnl",
c node 1 in y and z and node 2 in x.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
b n 1 dx 1 dy 1 dz 1 ;
write
write
b n 2 dx 1 ;
write
b n 1 dx 0 ;
mnl
write
end
