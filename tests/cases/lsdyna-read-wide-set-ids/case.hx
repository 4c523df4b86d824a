c The sets of a keyword deck whose ids do not fit the names of their
c kinds (a node or face set's 8 characters, an element set's 6 digits
c beside its prefix): the node set 1234567890, the solid set 1000000 (in
c two blocks, which fill one set) and the segment set 9999999999 are
c named by the tag of their kind and the first serial number no set has
c (lsnd0001 is a set of the part before, so lsnd0002); the node set 7 and
c the beam set 999999 (BM999999) keep the names of their ids. The keyword
c deck writes the sets under those names.
lsdyna keyword
mof out.k
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
nset 1 1 1 1 1 1 or lsnd0001
endpart
readmesh lsdyna wide.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
