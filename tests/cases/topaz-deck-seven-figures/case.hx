c The model of every TOPAZ-family section (topaz-deck-model) with values
c of seven figures and more in its material, curve, temperature, flux,
c convection, heat generation, contact and thickness fields, as the ES3D
c deck and the three TOPAZ3D decks: each field keeps every figure its
c columns hold where four were written, and the round values keep their
c text; the FACET file's node cards are as before.
es3d
mof model.es
title topaz family model
lcd 1 0 0 0.12345678 1.2345678 ;
lcd 2 0 0 1.2345678 2.3456789 ;
tz3dmats 1 1 ro 2.7182818 k 237.12345 cp 903.45678 ;
tz3dmats 2 1 ro 2.7 k 200 cp 900 ;
sid 1 tcrs 0.12345678 ;
bfd 1 1 2.5
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1
ft 1 1 1 1 2 2 1 373.15678
fl 2 1 1 2 2 2 1 5.4321987
cv 1 1 2 2 2 2 1 12.345678 2 293.15678 1.0
re 1 1 1 2 2 1 1 no
re 1 1 1 2 1 2 1 yes
vhg 1 1 1 2 2 2 1 3.1415927
tm 1 1 1 2 2 2 293.15678
si 2 1 1 2 2 2 1 s ;
endpart
block 1 3; 1 3; 1 3; 1 2; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
rb 2 1 1 2 2 2 1 0.8 2 20.0
bf 1 2 1 2 2 2 1 1 1.0 1.0 1.0
endpart
block 1 3; 1 3; 1; 3 4; 0 1; 0
mate 2
th 1 1 1 2 2 1 1.2345678e-4
endpart
merge
write
topaz3d
mof model.t
write
otopaz3d
mof out/model.ot
write
topaz3d2
mof model.t2
write
end
