c hx's own quadratic keyword deck of two 20-node bricks side by side
c (written from the block 1 3;1 2;1 2;0 2;0 1;0 1; in the mode "quadrati"):
c *ELEMENT_SOLID_H20, a card of each brick's id and part, then its 20
c nodes ten a card, read by "readmesh lsdyna" as the two 20-node bricks it
c holds, not as four 8-node ones of its cards. Written again as a keyword
c deck (the same cards as the deck read, its elastic material given again)
c and as a NASTRAN deck, which meshio reads: two bricks of volume 2 and 10
c outer faces.
readmesh lsdyna q20.k endpart
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
merge
lsdyna keyword
mof back.k
write
nastran
mof back.bdf
write
end
