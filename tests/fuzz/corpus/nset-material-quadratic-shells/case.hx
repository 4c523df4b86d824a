icfep
lsdyna keyword
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 0
endpart
merge
nset a u mt 1
write
