c The codes that "b" sets on the merged nodes hold for the next deck only:
c after a "write" they are read again from the node file before the next
c word: the first deck fixes node 1 in x, y and z, the second, written at
c once after it, fixes nothing, the third node 2 in x, and the fourth,
c written after "mnl", nothing again.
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
mnl
write
end
