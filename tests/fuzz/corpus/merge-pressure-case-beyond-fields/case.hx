nastran
quadratic
block 1 2 3 ; 1 2 ; 1 2 ; 0 1 2 0 1 ; ;
merge
fset top U qb6 2 ; ;
pr top [-2**63] 1.5
write