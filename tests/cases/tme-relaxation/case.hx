c Thomas-Middlecoff relaxation: the displaced centre node of a uniform block
c goes back to the grid; one sweep over a graded block keeps its grading; a
c region with a deleted cell is skipped with a warning; a zero-length edge on
c a face and in a volume leaves every position finite.
lsdyna keyword
mof block.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 3 5;1 3 5;1 3 5;0 1 2;0 1 2;0 1 2
pb 2 2 2 2 2 2 xyz 1.3 0.8 1.2
tme 1 1 1 3 3 3 50 1e-9 1
endpart
block 1 6;1 6;1 6;3 4;0 1;0 1
res 1 1 1 2 2 2 i 1.3
tme 1 1 1 2 2 2 1 0 1
endpart
block 1 2 3 4;1 2 3 4;1 2 3 4;0 1 2 3;0 1 2 3;0 1 2 3
de 2 2 2 3 3 3
tme 1 1 1 4 4 4 5 0 1
endpart
block 1 3 5;1 3 5;1 3 5;6 7 8;0 1 2;0 1 2
pb 2 1 1 2 1 1 xyz 6 0 0
tme 1 1 1 3 3 1 20 0 1
tme 1 1 1 3 3 3 20 0 1
endpart
merge
write
end
