c "chz" at the merge prompt gives the shells of an element set (all four
c of a plate of 2 x 2) a cohesive-zone material on every edge: the deck
c splits the plate along its inner edges, with copies of the nodes there,
c and joins the copies by cohesive elements of material 2. "cfxsd" on a
c mesh without bricks takes its subdomain name, warns that the set has no
c bricks and writes nothing.
lsdyna keyword
mof chz.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 ; 1 2 3 ; 1 ; 0 1 2 ; 0 1 2 ; 0 ;
endpart
merge
eset plate = ls 1 : 4 ;
chz plate 2
cfxsd plate Duct
write
end
