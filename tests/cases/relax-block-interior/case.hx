c "relax" pulls two displaced interior nodes of a stretched block back to the Winslow positions
lsdyna keyword
block 1 2 4;1 3 4;1 2 4;0 1 3;0 2 3;0 1 3
pb 2 2 2 2 2 2 xyz 1.6 1.4 1.5
pb 3 2 3 3 2 3 xyz 1.2 2.5 2.6
relax 1 1 1 3 3 3 20 1e-9 1
endpart
merge
write
end
