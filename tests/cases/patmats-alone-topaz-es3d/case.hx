c A NEUTRAL material alone (patmats) in the decks of the TOPAZ family,
c which read their own family's materials (tz3dmats): each names it as the
c NEUTRAL deck's and writes material 1 as the default card of a number no
c material of its own defines. The build before wrote its words as a
c TOPAZ3D material of type 1 without a word.
neutral patmats 1 1 e 210000 nu 0.3 rho 7.8e-9 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
topaz3d
mof p.tz
write
es3d
mof p.es
write
otopaz3d
mof p.otz
write
topaz3d2
mof p.tz2
write
end
