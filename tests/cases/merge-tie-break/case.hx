c "tibrk" at the merge prompt on a block of 2 x 2 x 2 bricks: a tie-break
c between the node sets of the top and of the middle layer that lets go at
c a plastic strain of 0.25, and the same pair again; the keyword deck
c writes both as *CONSTRAINED_TIE-BREAK cards naming the written node sets.
c A pair whose master names no node set ends the run after "write".
lsdyna keyword
mof tie.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
nset 1 1 2 3 3 2 or mid
endpart
merge
tibrk top mid 0.25
tibrk top mid 0.5
write
tibrk none mid 0.25
end
