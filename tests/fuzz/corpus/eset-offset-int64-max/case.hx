block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
eset offs = offset 9223372036854775807 lb 3
