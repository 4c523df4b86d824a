c "unifm" on a 3 x 3 face (k = 1) of a block whose middle node was moved to x = 1.5: one
c iteration takes it to 77/73; a second block's iteration moves it by less than the
c minimum change of 0.5, so that iteration is discarded and the node stays at 11.5
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;0 1
pb 2 2 1 2 2 1 x 1.5
unifm 1 1 1 3 3 1 1 0 1
endpart
block 1 2 3;1 2 3;1 2;10 11 12;0 1 2;0 1
pb 2 2 1 2 2 1 x 11.5
unifm 1 1 1 3 3 1 1 0.5 1
endpart
merge
write
end
