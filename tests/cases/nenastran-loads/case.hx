c The loads of an NE/NASTRAN deck (node offset 1000) and their selection
c in the case control under the NODAL LOAD DATA banner: "SPC=" of an SPCADD
c of the displacement sets 3 and 4 and the SPC1 cards' sets, then the subcases of the force sets 1 and 3 in
c increasing order, of the pressure set 2 after them and of the enforced
c motions' set 4 that neither holds (set 3's is the forces'), of the five load
c curves. The bulk data: SPC1 cards of set 7 (two patterns, under the new
c numbers 10 and 11 above the largest set 9, joined by an SPCADD) and of
c set 9 (one pattern, its own number); FORCE cards of magnitude 10 along
c (0, 0.6, 0.8) and of a unit force, a force of no length left out; the
c MOMENT card of the scaled moment; a PLOAD card of each top face of
c pressure 1.5 in set 2; SPCD cards of the prescribed displacements, their
c values scaled, each after the SPC card that holds its component in the set.
ne/nastran
mof ld.bdf
offset nodes 1000 ;
lcd 1 0 0 1 1 ;
lcd 2 0 0 1 1 ;
lcd 3 0 0 1 1 ;
lcd 4 0 0 1 1 ;
lcd 5 0 0 1 1 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
pr 1 1 2 2 2 2 2 1.5
endpart
merge
fc n 27 3 2.0 0 3 4
fc n 26 1 1.0 1 0 0
fc n 25 1 1.0 0 0 0
mom n 25 1 2.0 z
b n 1 sid 7 dx 1 ;
b n 2 sid 7 dx 1 dy 1 dz 1 ;
b n 3 sid 7 dx 1 ;
b n 4 sid 9 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;
fd n 27 3 0.5 1 0 0
fd n 24 4 2.0 0 1 0
write
lsdyna keyword
mof ld.k
write
end
