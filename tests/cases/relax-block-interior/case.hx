c "relax" pulls two displaced interior nodes of a stretched block back to the Winslow positions
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 5;1 3 5;1 2 3 5;0 1 2 3;0 2 3;0 1 2 3
pb 2 2 2 2 2 2 xyz 1.6 2.4 1.5
pb 3 2 3 3 2 3 xyz 1.7 2.5 2.6
relax 1 1 1 4 3 4 20 1e-9 1
endpart
merge
write
end
