c A read shell whose corner thicknesses differ, in the decks of one
c thickness a shell and in those of four: a CQUAD4 of T1-T4 1.234567,
c 2.345678, 3.456789, 4.567891, a CTRIA3 of 1.234567, 2.345678, 4.567891
c and a CQUAD4 of the PSHELL's one 1.234567. The EXODUS II file and the
c GEMINI deck give a shell the mean of its corners (the triangle's of its
c three: 2.7160453), the MARC deck's GEOMETRY its first corner's (EGEOM1),
c and each says so in the words of the ABAQUS deck's warning; the TOPAZ3D
c and TOPAZ3D2 decks, whose shell cards hold a thickness at each node,
c write the corners (the builds before wrote the mean, unsaid, and the
c GEMINI deck the triangle's third corner twice in it). The GEMINI deck
c names the material it has no card for. The test
c exodus.corner-thickness-mean reads the file's attributes with ncdump.
readmesh nastran shells.bdf endpart
merge
exodusii
mof e.exo
write
gemini
mof g.gem
write
topaz3d
mof t.tz
write
topaz3d2
mof t2.tz
write
marc
mof m.dat
write
abaqus
mof a.inp
write
end
