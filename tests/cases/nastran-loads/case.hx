c Nodal forces and a moment: a force (0, 3, 4) scaled by 2 on node 27 in
c set 3 is a FORCE card of magnitude 10 along (0, 0.6, 0.8), a unit force
c on node 26 in set 1 another; the moment is a MOMENT card of magnitude 1.0
c and the scaled components. The case control has a FORCE subcase for sets
c 1 and 3 in increasing order; a moment starts none.
nastran
mof ld.bdf
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
fc n 27 3 2.0 0 3 4
fc n 26 1 1.0 1 0 0
mom n 25 1 2.0 z
write
end
