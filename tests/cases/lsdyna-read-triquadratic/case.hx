c hx's own keyword deck of two 27-node bricks side by side (written from
c the block 1 3;1 2;1 2;0 2;0 1;0 1; in the mode "triquadr"):
c *ELEMENT_SOLID_27, a card of each brick's id and part, then its 27 nodes
c on three cards (the face centres and the body's after the edges' mid-
c sides), read by "readmesh lsdyna" as the two 27-node bricks it holds.
c Written again as a keyword deck (the same cards as the deck read, its
c elastic material given again) and as a NASTRAN deck of CHEXA27 entries:
c two bricks of volume 2 and 10 outer faces.
readmesh lsdyna q27.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
merge
lsdyna keyword
mof back.k
write
nastran
mof back.bdf
write
end
