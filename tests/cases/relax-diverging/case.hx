c Relaxations that diverge are stopped with a warning and keep finite
c positions: three faces of a block joined with "&" at weight 1.5, and
c the volume of a graded block at weight 1.2; the deck is written.
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5;1 3 5;1 3 5;0 1 2;0 1 2;0 1 2
relax 1 1 1 1 3 3 & 1 1 1 3 1 3 & 1 1 1 3 3 1 200 0 1.5
endpart
block 1 11;1 11;1 11;3 4;0 1;0 1
res 1 1 1 2 2 2 i 1.3
res 1 1 1 2 2 2 j 0.8
relax 1 1 1 2 2 2 200 0 1.2
endpart
merge
lsdyna keyword
write
end
