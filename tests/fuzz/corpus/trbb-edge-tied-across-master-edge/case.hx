lsdyna keyword
block 1 7;1 5;1 3;0 6;0 4;0 2;
bb 2 1 2 2 2 2 3;
endpart
block 1 4;1 9;1 3;6 9;0 4;0 2;
trbb 1 2 1 1 2 2 3;
endpart
merge
stp 0.001
write
end
