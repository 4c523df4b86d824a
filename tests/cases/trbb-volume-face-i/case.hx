c A transition on a face of constant i, the part finer by 2 along j: 9
c nodes against the master's 5 (the test trbb.volume-face-i).
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 2 1 1 2 2 2 3;
endpart
block 1 4;1 9;1 3;6 9;0 4;0 2;
trbb 1 1 1 1 2 2 3;
endpart
merge
stp 0.001
write
