c Rigid walls of two blocks of one brick merged on their shared face,
c written as a DYNA3D deck and as a fixed-format LS-DYNA deck: a stone wall
c under the face x = 0, a symmetry plane, and a finite moving stone wall
c with friction 0.3 over the face x = 2 whose slaves the shared face's
c nodes, named by both blocks, join once (8 slave cards); a stone-wall
c node naming plane 9, beyond the last stone wall, warned of. The walls
c are counted on control card #5 field 5 (DYNA3D) and #4 field 1
c (LS-DYNA); the slide code of the friction is 0 in the DYNA3D deck and
c 0.3 in the LS-DYNA deck
dyna3d
mof walls.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
plane 1 0 0 0 1 0 0 0.01 ston ;
plane 2 0 0 0 0 1 0 0.01 symm ;
plane 3 2 0 0 -1 0 0 0.01 ston cfric 0.3 move 10 2 limit 1 0 0 1 1 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
sw 1 1 1 1 2 2 1
sw 2 1 1 2 2 2 3
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
sw 1 1 1 1 2 2 3
sw 2 1 1 2 2 2 3
sw 2 1 1 2 1 1 9
endpart
merge
stp 1e-6
write
lsdyna fixed
mof walls.dyn
write
end
