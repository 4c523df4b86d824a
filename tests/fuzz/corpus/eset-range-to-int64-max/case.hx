block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
eset offs u lb 1 : 9223372036854775807 ;
