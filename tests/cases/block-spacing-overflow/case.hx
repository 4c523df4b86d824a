c An edge ratio whose power over the edge's segments is beyond the reals
c (1e8 over 40 segments, 1e-8 walked from the far end): the spacing law
c is taken in its limit, every segment 1e8 times the one before, and the
c deck holds finite coordinates.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 41;1 2;1 2;0 1;0 1;0 1;
res 1 1 1 2 1 1 i 1e8
res 1 1 2 2 1 2 i 1e-8
endpart
merge
lsdyna keyword
write
end
