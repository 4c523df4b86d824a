c Rigid bodies on node sets of a block of 2 x 2 x 2 bricks: the top face
c without values, the bottom face with a centre of mass, a mass, an
c inertia tensor in local system 1 and velocities. The fixed-format
c LS-DYNA deck writes a constraint card and the nine nodes of each body,
c then the inertial properties of the second (numbered 2, its system's
c axes on a fourth card), counted on control card #5 fields 1 and 5; the
c DYNA3D deck has no card for them and says how many it leaves out.
lsdyna fixed
mof rigid.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsys 1 mx 1 my 2 mz 3 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
nset 1 1 3 3 3 3 or top
nset 1 1 1 3 3 1 or bot
endpart
merge
rigid top ;
rigid bot com 1 1 0 trm 5.0 lcid 1 ixx 1 ixy 0.1 ixz 0.2 iyy 2 iyz 0.3 izz 3 trv 1 2 3 rtv 4 5 6 ;
write
dyna3d
mof rigid.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
write
end
