block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
endpart
merge
bm n1 1 n2 3 nbms 4294967296 ;
