c Shell properties of a NASTRAN deck: PSHELL of material 7 with its
c thickness, bending and shear materials and the fibre distances (three
c large-field lines), and PCOMP of property 8 with its failure theory and
c lamination option and three plies of its list, two to a line pair and the
c odd last one on a pair of its own closed by "*"; the shells of each part
c name their property, those of the composite as CQUADR, the form of a
c composite's shells.
nastran
mof sp.bdf
nastmats 7 1 e 2e11 nu 0.3 ;
nastmats 7 pshell mid1 7 t 0.01 mid2 7 t3 1.0 z1 -0.005 z2 0.005 ;
nastmats 8 pcomp pcft 2 pclam 1 pclist 7 0.1 0 1 7 0.2 45 0 7 0.1 90 1 ; ;
block 1 2; 1 2; 1; 0 1; 0 1; 0
mate 7
endpart
block 1 2; 1 2; 1; 2 3; 0 1; 0
mate 8
endpart
merge
write
end
