c A FLUENT file of zones: a block of 2 x 2 x 2 bricks of material 1 (a
c fluid named by "zname") with a pressure inlet (zone 7, named "inflow")
c and a pressure outlet (zone 8, nameless: "pr-outlt") on its two x
c faces, and a node set "inlet" (a node zone of its own, the first free
c identifier); beside it a brick of material 2 (a solid) collapsed to a
c wedge and, merged to its back face, a brick of material 2: a mixed cell
c zone, the wedge's collapsed face written nowhere, its triangles with
c the quadrilaterals in the mixed wall zone. Faces shared by two cells are interior (DEFINTER), the others
c walls (DEFEXTER). The same mesh's ABAQUS deck follows; the test
c fluent.zones reads both back.
fluent
fluemats 1 0 zname "Inlet Zone"
fluemats 2 2 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
fbc 1 1 1 1 3 3 pr_inlet inflow 7
fbc 3 1 1 3 3 3 pr_outle 8
nset 1 1 1 1 3 3 or inlet
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
mate 2
pb 1 1 2 2 1 2 z 0
endpart
block 1 2; 1 2; 1 2; 2 3; 1 2; 0 1
mate 2
endpart
merge
stp 0.0001
write
abaqus
mof zones.inp
write
end
