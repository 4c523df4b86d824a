c The model of every NIKE-family section (nike-deck-model) with values of
c seven figures and more in its material, control, curve, force, motion,
c pressure, spring, mass and velocity fields, as the four decks: each
c field keeps every figure its ten columns hold (2.05679E11, 1.23457E-5)
c in the realfmt10 texts of the NIKE3D deck and the E10.3 fields of the
c others, where four were written, and the round values keep their text.
nike3d
mof model.n
title nike family model
nikemats 1 1 e 2.0567891e11 pr 0.3 rho 7853.4567 ;
nikemats 2 1 shell e 2.0567891e11 pr 0.3 rho 7853.4567 thick 1.2345678e-4 ;
nikemats 3 1 beam e 2.0567891e11 pr 0.3 rho 7853.4567 ;
nikeopts nsteps 10 delt 0.012345678 analysis dyn ;
lcd 1 0 0 0.12345678 1.2345678 ;
lcd 3 0 0 1.2345678 2.3456789 2.3456789 2.3456789 ;
sid 1 sl fric 0.12345678 ;
spd 1 le 1.2345678e9
plane 1 0 0 -1 0 0 1 0.01 ston ;
plane 2 0 0 0 0.6 0.8 0 0.001 symm ;
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1
b 1 1 1 1 2 2 dx 1 ;
fc 1 1 2 2 2 2 1 2345.6789 0 0 1
fd 2 1 1 2 2 2 3 1.2345678e-5 1 0 0
fd 1 1 1 1 1 1 1 0.25 0 1 1
pr 1 1 2 2 2 2 3 1.2345678e8
si 2 1 1 2 2 2 1 s ;
npb 1 1 1 1 1 1
npb 1 1 2 1 1 2
npb 2 1 1 2 1 1
npb 2 2 1 2 2 1
npb 1 2 2 1 2 2
npb 2 2 2 2 2 2
npb 1 1 2 2 1 2
ve 1 1 1 2 2 2 1.2345678 0 0
ibm 1 1 1 2 1 1 1 1 3 v 0 0 1 3
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 2 2 2 2 1 s dx dy dz ;
endpart
block 1 3; 1 3; 1 3; 1 2; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
endpart
block 1 3; 1 3; 1; 3 4; 0 1; 0
mate 2
endpart
merge
pm 1 1.2345678e-5 ;
write
onike3d
mof model.on
write
enike3d
mof model.en
write
lsnike3d
mof model.ls
write
end
