c Beams of sections of a NASTRAN kind in the DYNA3D, fixed-format LS-DYNA
c and NIKE decks: three read from a NASTRAN deck (a PBAR, a PBEAM of one
c station and a PROD, of seven-figure values), whose materials no DYNA3D or
c NIKE definition gives, so that their cards take the thicknesses of the
c default formulation: each deck names them left out. Two of hx's own
c "bna5" section, oriented by z: one of a resultant beam material, whose
c DYNA3D and LS-DYNA cards hold its area, inertias and torsion constant,
c one of a truss material, whose cards hold its area alone (its inertias
c named left out); the NIKE decks, whose beam cards hold thicknesses alone,
c name these two by their section definition. The build before named
c neither the read beams nor the truss.
dyna3d
bsd 1 bna5 area 0.0123457 iyy 2.345678e-5 izz 7.654321e-5 ixx 4.567891e-5 ; ;
dynamats 1 1 e 2.1e5 pr 0.3 rho 7.85e-9 ;
dynamats 2 1 beam elfom bs e 2.1e5 pr 0.3 rho 7.85e-9 ;
dynamats 3 1 beam elfom truss e 2.1e5 pr 0.3 rho 7.85e-9 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 v 0 0 1 1
ibm 1 2 2 2 2 2 1 1 3 v 0 0 1 1
endpart
readmesh nastran bars.bdf endpart
merge
mof beams.d3
write
lsdyna fixed
mof beams.dyn
write
nike3d
mof beams.nk
write
lsnike3d
mof beams.lsnk
write
onike3d
mof beams.onk
write
enike3d
mof beams.enk
write
end
