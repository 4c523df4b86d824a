c Point masses in a MARC deck: the mass on the translations (freedoms 1
c to 3), the inertias about x, y and z on the rotations (4 to 6) where
c they are given and the node has rotations. Node 4, a corner of the
c shell, takes 2.5 on 1 to 3 and its inertias 1, 2 and 3 on 4 to 6; node
c 12, of the bricks alone, takes its 4.0 on 1 to 3 and nothing on the
c rotations it does not have: its inertia 1.5 is said as left out; node
c 10, of the bricks too, was given no inertia and is not named. The build
c before wrote each mass on all six freedoms as its inertia.
block 1 2; 1 2; 1; 0 1; 0 1; 0
th 1 1 1 2 2 1 0.1
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
mate 2
endpart
merge
pm 4 2.5 ixx 1 iyy 2 izz 3 ;
pm 12 4.0 ixx 1.5 ;
pm 10 3.0 ;
marc
marcmats 1 stm isots e 2.1e11 pr 0.3 rho 7850 ;
marcmats 2 stm isots e 2.1e11 pr 0.3 rho 7850 ;
mof mass.dat
write
end
