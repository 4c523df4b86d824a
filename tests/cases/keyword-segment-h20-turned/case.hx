c A 20-node brick read from a keyword deck whose segment sets each begin at
c another corner of the face they name, its top's set (begun at its third
c corner) loaded at " merge>": the *LOAD_SEGMENT of the top holds its
c corners in the set's order, 20, 8, 3, 15, and its mid-side nodes on the
c edges they follow, 12 (20-8), 5 (8-3), 10 (3-15) and 17 (15-20).
quadratic
readmesh lsdyna q.k endpart
lsdymats 1 1 struct e 1000.0 pr 0.0 rho 1.0 ;
merge
pr fset 2 1 2.5
lsdyna keyword
mof out.k
write
end
