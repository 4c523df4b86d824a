c An LS-DYNA deck's keywords are read in any case (*node, *Element_Shell:
c read as an empty mesh before, unsaid), and what the reader passes over
c is named in one warning at the end of the read: a card before the first
c keyword, the title, the nodes of *NODE's long-format option, the 3-node
c beam of *ELEMENT_BEAM_ELBOW, a set keyword of an option the sets pass
c does not take, and a part. The materials are then defined, so that the
c keyword deck writes their parts.
lsdyna keyword
mof out.k
readmesh lsdyna klower.k endpart
readmesh lsdyna left.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
