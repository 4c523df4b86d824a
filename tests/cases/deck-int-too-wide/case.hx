c A quadrilateral region of material 2147483647: its number does not fit
c the 8 columns of the PID field of NASTRAN's CQUAD4 card (written there it
c moved every grid after it one field on), the 5 columns of the material
c field of the DYNA3D and fixed LS-DYNA shell cards (asterisks), nor, as
c minus the material, the 8 columns of the property field of the neutral
c file's element packets: each deck is refused, naming the number, its
c field and its card, and none is written.
nastran
mof region.bdf
sd 1 plan 0 0 0 0 0 1
aquad 1 2147483647 0 0 1 1 4
0
0 0 0
1 0 0
1 1 0
0 1 0
merge
write
dyna3d
mof region.d
write
lsdyna fixed
mof region.k
write
neutral
mof region.neu
write
end
