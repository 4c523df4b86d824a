c "mt" gives the members of an element set a material: the middle brick of
c a block of 3 x 3 x 3 and one shell of a plate take material 2 in the deck;
c a set name not yet used makes an empty set, warned of, and changes nothing; material
c 0 and a number above the highest that a command may create are refused
c with a warning; a sliding interface on a node becomes a nodal condition,
c on a face set face conditions, and a distributed load on a face set a
c record naming it (none of which the deck writes yet); an element
c specification other than "set" or "s" is an input error
lsdyna keyword
mof mt.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct e 7.0e10 pr 0.3 rho 2700 ;
block 1 2 3 4 ; 1 2 3 4 ; 1 2 3 4 ; 0 1 2 3 ; 0 1 2 3 ; 0 1 2 3 ;
eset 2 2 2 3 3 3 or mid
endpart
block 1 2 3 ; 1 2 3 ; 1 ; 5 6 7 ; 0 1 2 ; 0 ;
eset 1 1 1 2 2 1 or plate
endpart
merge
mt s mid 2
mt set plate 2
mt s nosuch 2
mt s mid 0
mt s mid 100001
si n 5 1 s ;
si fset top 1 s ;
dsload fset top 2 p 1.5
write
mt x
end
