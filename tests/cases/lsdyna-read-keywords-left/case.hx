c An LS-DYNA deck's keywords are read in any case (*node, *Element_Shell:
c read as an empty mesh before, unsaid), and what the reader passes over
c is named in one warning at the end of the read: a card before the first
c keyword, the title, the 3-node beam of *ELEMENT_BEAM_ELBOW, a set
c keyword of an option the sets pass does not take, and a part (the node
c of *NODE's long form, of twenty columns a field, is read). The
c materials are then defined, so that the keyword deck writes their parts.
lsdyna keyword
mof out.k
readmesh lsdyna klower.k endpart
readmesh lsdyna left.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
