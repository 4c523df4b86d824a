c A NEUTRAL file written by hand: a brick of property 1, a quadrilateral
c shell of property 2, whose shell property (packet 4) gives it a
c thickness of 0.005, a bar, a material (packet 3), a pressure packet (6)
c whose first card is not of the layout of hx's own files, a force of -500
c along z (packet 7), the four fixed nodes of the face x = 0 (packet 8)
c and a named component (packet 21). The nodes keep their constraints and
c the force, the shell its thickness in the ABAQUS and the keyword decks;
c what the read passes over is named in one warning. A file of the
c property ids 0, 1 and -1 after it: all three are material 1, which the
c run says.
abaqus
mof props.inp
readmesh neutral neutral-properties.neu endpart
readmesh neutral ones.neu endpart
merge
write
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
mof props.k
write
end
