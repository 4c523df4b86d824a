c A copy of a part whose transformation takes its nodes beyond the reals
c (scaled by 1.5 * 2^1023) is an error naming the part and the node, the
c copy is not stored, and the run ends without a deck.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 csca [1.5*2**1023] ;
block 1 2;1 2;1 2;0 2;0 1;0 1;
lrep 0 1 ;
endpart
merge
lsdyna keyword
write
end
