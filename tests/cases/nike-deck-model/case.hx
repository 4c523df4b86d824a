c A model of every NIKE-family section as the four decks and the
c NE/NASTRAN deck of the same mesh: the materials of bricks, shells and
c beams, the dynamic analysis of ten steps, load curves (curve 2 not
c defined: the default ramp, warned of), nodal forces, prescribed
c displacements (one of them in two directions: two cards) and pressures
c (each count on the control cards that of its cards), a sliding interface
c between the blocks (of a type LS-NIKE3D does not take: no card and no
c segments there), a stonewall and a symmetry plane of general normal,
c eight runs of nodes selected for time histories (five written, with one
c warning a deck), two beams oriented by a vector with their orientation
c nodes after the mesh's, a spring and a point mass, and the initial
c velocities of every node.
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
fd 1 1 1 1 1 1 1 0.25 0 1 1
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
