c An LS-DYNA deck read as a part of two copies (a level of the identity
c and a move by 3 in x), after two materials made by commands: the deck's
c (part id, element kind) pairs take materials 3 to 7 in the order met, the
c same in both copies; the second copy's nodes follow the first's and its
c elements name them. The keyword deck shows the node codes (the
c free-format node fixed in every freedom), the tetrahedron given on a
c second card as a degenerate brick, the thick shell as a brick, the
c shells' thicknesses and offset, the beam's section; the lower-case
c "*node" card adds its node (a keyword is read in any case), and the
c deck's title is named as not read. The materials the deck made are then
c defined, so that the deck writes their parts.
lsdyna keyword
mof out.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
gct 1 mx 3 ;
lev 1 grep 0 1 ; ;
pslv 1
readmesh lsdyna frame.k endpart
pplv
lsdymats 3 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 4 1 struct tshe e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 5 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 6 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 7 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;
merge
write
end
