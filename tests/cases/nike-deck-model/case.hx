c A model of every NIKE-family section as the four decks and the NE/NASTRAN
c deck of the same mesh: the materials of bricks, shells and beams, the
c dynamic analysis of ten steps, load curves (curve 2 not defined: the
c default ramp, warned of), nodal forces, prescribed displacements and
c pressures (each count on the control cards that of its cards), a sliding
c interface between the blocks (of a type LS-NIKE3D does not take: no
c card and no segments there), a stonewall and a symmetry plane of general
c normal, eight runs of nodes selected for time histories (five written,
c with one warning a deck), two beams oriented by a vector with their
c orientation nodes after the mesh's, a spring and a point mass, and the
c initial velocities of every node.
nike3d
mof model.n
title nike family model
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
nikemats 2 1 shell e 2.1e11 pr 0.3 rho 7800 thick 0.01 ;
nikemats 3 1 beam e 2.1e11 pr 0.3 rho 7800 ;
nikeopts nsteps 10 delt 0.01 analysis dyn ;
lcd 1 0 0 1 1 ;
lcd 3 0 0 1 2 2 2 ;
sid 1 sl fric 0.2 ;
spd 1 le 250
plane 1 0 0 -1 0 0 1 0.01 ston ;
plane 2 0 0 0 0.6 0.8 0 0.001 symm ;
block 1 3; 1 3; 1 3; 0 1; 0 1; 0 1
b 1 1 1 1 2 2 dx 1 ;
fc 1 1 2 2 2 2 1 5.0 0 0 1
fd 2 1 1 2 2 2 3 0.5 1 0 0
pr 1 1 2 2 2 2 3 2.0
si 2 1 1 2 2 2 1 s ;
npb 1 1 1 1 1 1
npb 1 1 2 1 1 2
npb 2 1 1 2 1 1
npb 2 2 1 2 2 1
npb 1 2 2 1 2 2
npb 2 2 2 2 2 2
npb 1 1 2 2 1 2
ve 1 1 1 2 2 2 1.0 0 0
ibm 1 1 1 2 1 1 1 1 3 v 0 0 1 3
spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;
spdp 2 2 2 2 2 2 1 s dx dy dz ;
endpart
block 1 3; 1 3; 1 3; 1 2; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
endpart
block 1 3; 1 3; 1; 3 4; 0 1; 0
mate 2
endpart
merge
pm 1 2.5 ;
write
onike3d
mof model.on
write
enike3d
mof model.en
write
lsnike3d
mof model.ls
write
ne/nastran
mof model.bdf
write
end
