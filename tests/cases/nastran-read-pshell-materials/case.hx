c The materials a PSHELL names beside its membrane's: MID2 = 2 of the
c deck read (mid2.bdf, three CQUAD4 of PSHELL 20 1 .1 2 , 1), and MID2,
c MID3 and MID4 each another MAT entry, of seven figures (mids.bdf, with a
c PSHELL whose MID2 and MID3 are its MID1). The NASTRAN and NE/NASTRAN
c decks name each the material of its own MAT card (the build before wrote
c the membrane's for MID2 and MID3 and no MID4, MAT1 2 named by nothing,
c and the NE/NASTRAN deck no material at all). A MID2 and a ply's MID that
c no material entry defines (undefined.bdf) are named as not read and
c written blank. The ABAQUS deck names the materials it does not define.
readmesh nastran mid2.bdf endpart
readmesh nastran mids.bdf endpart
readmesh nastran undefined.bdf endpart
merge
nastran
mof back.bdf
write
ne/nastran
mof back.dat
write
abaqus
mof back.inp
write
end
