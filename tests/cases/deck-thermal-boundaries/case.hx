c Flux, convection and radiation boundaries on the faces of a block: the
c flux on the bottom face, the convection on the top, the radiation on
c the side x = 0; their load curves are not defined, so the deck warns.
lsdyna keyword
mof therm.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
fl 1 1 1 2 2 1 1 2.0
cv 1 1 2 2 2 2 2 10.0 3 300.0 1.25
rb 1 1 1 1 2 2 4 0.5 0 300.0
endpart
merge
write
end
