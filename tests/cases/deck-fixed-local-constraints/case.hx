c Nodes constrained in local systems, written as a DYNA3D deck and as a
c fixed-format LS-DYNA deck: the face x = 0 of a block of 2 x 2 x 2 bricks
c in system 1 ("lsys" at (1, 2, 3) with the global axes), a node of the
c face x = 2 in system 2, never defined. Each deck writes a single point
c constraint card per node, then system 1 (DYNA3D: its x and y axes;
c LS-DYNA: kind 0 and its x and y axes as two vectors), counted
c on control card #8 (DYNA3D) and #2 (LS-DYNA) fields 1 and 2; the
c constraint naming system 2 warned of in each deck and left out of it,
c which defines no system 2 for it to name
dyna3d
mof local.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lsys 1 mx 1 my 2 mz 3 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
lb 1 1 1 1 3 3 1 dx 1 rz 1 ;
lb 3 1 1 3 1 1 2 dy 1 ;
endpart
merge
write
lsdyna fixed
mof local.dyn
write
end
