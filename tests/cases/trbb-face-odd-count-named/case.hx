c A fine face of 6 x 6 elements on a coarse one of 3 x 3: a 1-2 transition
c over an odd number of coarse elements, refused with its warning; the
c parts stay unjoined there (the fine face's nodes between the coarse
c ones hang), the deck that of the commands without the "trbb" line (the
c test trbb.face-odd-count-named-whole), and the run's closing lines name
c the interface.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 4;1 4;1 2;0 3;0 3;-1 0;
bb 1 1 2 2 2 2 1;
endpart
block 1 7;1 7;1 3;0 3;0 3;0 2;
trbb 1 1 1 2 2 1 1;
endpart
merge
stp 0.001
write
end
