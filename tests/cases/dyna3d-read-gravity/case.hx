c A DYNA3D deck of the small format with the gravity stress
c initialization (two points of density versus depth, the deck's shell
c material), the Brode function on the deck's load curves 2 and 1 and a
c cross section of four nodes, two elements (read, not kept) and the
c shell, read after a material and a load curve made by commands: the
c material is 2 and the curves 2 and 3 (both in the gravity and Brode
c cards). Before it, a deck whose cross section names shell 5 of a deck of
c one fails and takes back its gravity, Brode and cross-section data: the
c deck read last numbers its cross section 1. The
c terminal reads the good deck, merges and writes.
errmod 2
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
lcd 1 0 0 1 1 ;
readmesh dyna3d badshell.d3 endpart
c suspended here: the terminal goes on
end
