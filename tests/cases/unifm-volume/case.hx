c "unifm" on four 3 x 3 x 3 blocks whose interior node was moved to x = 1.5 (from 1): one
c pass (233/225 of the step), a weight of 0.5, two passes, and three passes stopped after
c the second by a change of 0.05 (the part keeps the first pass's 233/225)
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
pb 2 2 2 2 2 2 x 1.5
unifm 1 1 1 3 3 3 1 0 1
endpart
block 1 2 3;1 2 3;1 2 3;10 11 12;0 1 2;0 1 2
pb 2 2 2 2 2 2 x 11.5
unifm 1 1 1 3 3 3 1 0 0.5
endpart
block 1 2 3;1 2 3;1 2 3;20 21 22;0 1 2;0 1 2
pb 2 2 2 2 2 2 x 21.5
unifm 1 1 1 3 3 3 2 0 1
endpart
block 1 2 3;1 2 3;1 2 3;30 31 32;0 1 2;0 1 2
pb 2 2 2 2 2 2 x 31.5
unifm 1 1 1 3 3 3 3 0.05 1
endpart
merge
write
end
