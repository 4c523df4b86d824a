c a face patched onto a mesh surface with a point at 10^300: the closest
c point search grew its cube without end around a point beyond the reals
sd 1 mesh 3 3
0 0 0  2 0 1  4 0 0
0 2 1  2 2 2  [10**300] 2 1
0 4 0  2 4 1  4 4 0 ;
block 1 3 5; 1 3 5; 1 3; 0.1 2 3.9; 0.1 2 3.9; 3 4
patch 1 1 1 3 3 1 1
endpart
merge
end
