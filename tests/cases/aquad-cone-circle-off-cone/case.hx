c The circle of aquad-cone-circle-round-the-axis given by 8 points, each
c 0.3 off the cone along its outward normal, the orientation point off the
c middle along the normal: the trace of the outline over the tangent
c plane's net, folded round the cone's back, ended with Internal Error 6. The region
c meshes: every node but the outline's on the cone, the quads sound, the
c area that of the outline's feet laid out flat but for the quads that rise
c to the outline (the test aquad.cone-circle-off-cone-deck, meshio).
abaqus
mof region.inp
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
sd 1 cone 0 0 0 0.309426373877638 -0.20628424925175867 0.928279121632914 1.0 -20
aquad 1 1 0.8915051094316832 -0.3140768948591649 1.3796975632050874 1 8
0
0.03159962600508681 -0.8287223360958047 1.6608390288547
0.19279972635806894 -1.1291525191595042 0.8245425059835697
1.2257961153048706 -0.09204114080214926 0.4141851336096711
0.1927997263580691 0.6736613383514509 1.2251678076526706
0.0315996260050867 0.0473107628306797 1.8555130508383628
0.6736809585867408 -0.06227911571564404 2.3329335268179427
1.1568575582729554 -0.5256442379993768 2.365399070997196
0.6736809585867413 -0.9316484124157806 2.1397403497734677
merge
write
end
