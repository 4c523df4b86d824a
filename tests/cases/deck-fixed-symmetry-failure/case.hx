c Symmetry planes with failure of a row of two bricks whose top front
c edge over the first is collapsed, written as a DYNA3D deck and as a
c fixed-format LS-DYNA deck: plane 1 (x = 0) holds the left face, a
c triangle turned so that its repeated node is last; plane 2 holds no
c segment and has no card; plane 3 (y = 0) holds the two front faces,
c the first of two distinct nodes (written as it is and warned of), the
c second a triangle whose repeated node is already last. Each plane card
c gives the segment count, the point and the end of the normal; the
c planes written are counted on card #4 field 2 (DYNA3D) and #2 field 6
c (LS-DYNA).
dyna3d
mof syf.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
plane 1 0 0 0 1 0 0 0.001 syf ;
plane 2 0 0 0 0 0 1 0.001 syf ;
plane 3 0 0 0 0 1 0 0.001 syf ;
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
fset 1 1 1 1 2 2 or left
fset 1 1 1 3 1 2 or front
endpart
merge
stp 0.0001
syf fset left 1 100.0
syf fset front 3 200.0
write
lsdyna fixed
mof syf.dyn
write
end
