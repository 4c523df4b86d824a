c Nodal constraints of two blocks of 2 x 2 x 2 bricks merged on their
c shared face, written as a DYNA3D deck and as a fixed-format LS-DYNA deck:
c joint 1 shares x and z on two corner nodes (its y rotation warned of),
c joint 2 has no translation and joint 3 the same node in two slots
c (both ignored with a warning), "mpc" shares x on the nine top nodes of
c the first block and y and z on the nine nodes of the shared face, given
c in both parts; control card #5 field 6 (DYNA3D) and #4 field 7 (LS-DYNA)
c count the three sets written
dyna3d
mof constr.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
jd 1 dx dz ry ;
jd 2 rz ;
jd 3 dy ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
jt 1 1 n 1 1 1 ;
jt 1 2 n 3 3 3 ;
jt 2 1 n 1 1 3 ;
jt 2 2 n 1 3 3 ;
jt 3 1 n 3 1 1 ;
jt 3 2 n 3 1 1 ;
nset 3 1 1 3 3 3 or face
nset 1 1 3 3 3 3 or top
endpart
block 1 2 3; 1 2 3; 1 2 3; 2 3 4; 0 1 2; 0 1 2
nset 1 1 1 1 3 3 or face
endpart
merge
stp 1e-6
mpc top dx ;
mpc face dy dz ;
write
lsdyna fixed
mof constr.dyn
write
end
