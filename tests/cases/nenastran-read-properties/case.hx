c The NE/NASTRAN deck of NASTRAN decks read: a PCOMP of MAT8 plies laid
c symmetrically beside a PSHELL of MAT2 (pcomp.bdf), a PCOMP of MAT1 plies
c (pcomp-offsets.bdf), bars, a beam and a rod of one MAT1 (bars.bdf), a
c CHEXA of a PSOLID beside a grounded spring (celas.bdf), and a CHEXA of a
c MAT9 whose PSOLID has a material system beside a CPENTA of a MAT1
c (cordm.bdf). Every element names a property card of its kind and every
c property a MAT card (the build before wrote no material, PSHELL, PCOMP
c or PSOLID of a deck read, naming the solids alone), the properties of
c the beams and springs numbered past the materials' (the build before
c numbered them from 1, the PID of a material's PSOLID or PSHELL). The
c material 9 of the CPENTA is given by "nensmats" too: the command's
c definition is the deck's material 9, written once.
readmesh nastran pcomp.bdf endpart
readmesh nastran pcomp-offsets.bdf endpart
readmesh nastran bars.bdf endpart
readmesh nastran celas.bdf endpart
readmesh nastran cordm.bdf endpart
merge
ne/nastran
nensmats 9 1 e 123456.7 nu 0.3456789 psolid ;
mof back.dat
write
end
