c Hexmaker worked model: a flat steel disc of radius 2 mm with a hole of
c radius 0.8 mm, meshed with shells by the quad mesher (an aquad part) on the
c plane z = 0: its outline of 12 points and the hole's of 8 become the mesh's
c boundary. The same shells are written for LS-DYNA (disc.k), ABAQUS with a
c static step (disc.inp), NASTRAN (disc.bdf) and EXODUS II (disc.exo).
c
c A shell's thickness is where each code keeps it: the LS-DYNA section
c (lsdymats ... shel thic) and the NASTRAN PSHELL (nastmats ... pshell t)
c carry 0.1 mm; the ABAQUS and EXODUS II files take a shell's own thickness,
c which an aquad part does not give: their shells have none, and an analysis
c of the ABAQUS deck as it stands is refused for it.
c
c The plane, then the region: surface 1, material 1, a point inside the
c region, two loops of 12 and 8 points; each loop's kind (0, closed) and its
c points, the outline first.
sd 1 plan 0 0 0 0 0 1
aquad 1 1 1.4 0 0 2 12 8
0
2 0 0  1.732 1 0  1 1.732 0  0 2 0  -1 1.732 0  -1.732 1 0
-2 0 0  -1.732 -1 0  -1 -1.732 0  0 -2 0  1 -1.732 0  1.732 -1 0
0
0.8 0 0  0.5657 0.5657 0  0 0.8 0  -0.5657 0.5657 0
-0.8 0 0  -0.5657 -0.5657 0  0 -0.8 0  0.5657 -0.5657 0
merge
c LS-DYNA keyword deck: shells of 0.1 mm.
lsdyna keyword
lsdymats 1 1 struct shel thic 0.1 e 2.1e5 pr 0.3 rho 7.8e-9 ;
endtim 1e-3
mof disc.k
write
c ABAQUS deck: S4R shells and a static step.
abaqus
abaqmats 1 aqeltyp s aqdens 7.8e-9 aqelas aqelis 2.1e5 0.3 ; ; ;
abstep 1 static 1 1 ; ;
mof disc.inp
write
c NASTRAN bulk data: the shells of material 1 name property 1, a PSHELL of
c 0.1 mm whose material is MAT1 number 2.
nastran
nastmats 2 1 e 2.1e5 nu 0.3 rho 7.8e-9 ;
nastmats 1 pshell mid1 2 t 0.1 ;
mof disc.bdf
write
c EXODUS II file.
exodusii
mof disc.exo
write
end
