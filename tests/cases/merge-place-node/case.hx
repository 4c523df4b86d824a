c "pn" moves a merged node of two blocks sharing a face: both rows go, and a
c later tolerance merge keeps them together at the new place (the row that
c the merge moved onto its representative is put back there, not where its
c part had it); "nodcor" prints a node and refuses a number no merged node
c carries, which is an input error
lsdyna keyword
mof place.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ;
endpart
merge
t 0.01
nodcor 5
snodcor 6
pn 5 1 0.5 0.5
t 0.01
nodcor 5
refe 1 2 3 cenref
write
nodcor 13
end
