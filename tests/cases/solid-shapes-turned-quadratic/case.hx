c A 13-node pyramid whose base runs clockwise seen from its apex and a
c 15-node wedge given in the left-handed order, read from a NASTRAN deck:
c the keyword deck writes each in its collapsed 20-node form turned (said
c with the count of solids written turned), as the NASTRAN deck turns
c them; read by the quadratic checker, a volume of 1/3 + 1/2.
readmesh nastran shapes.bdf endpart
merge
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdyna keyword
mof out.k
write
end
