c A DYNA3D deck written by the project (a block of material 2 and a
c rigid block of material 3, the rigid body merge 2-3, a spherical and a
c revolute joint) with extra nodes of rigid material 3 (twelve nodes, ten
c on the first card) and a rigid body with inertial properties (read, not
c kept) laid in, read after a material made by a command: the materials
c are 2 to 4, the merge 3-4, the extra nodes those of material 4, the
c joints 1 and 2. Before it, the same deck with a letter in its inertial
c properties fails and takes back its merge, extra nodes and joints.
c After it, joint 299 defined by a command leaves no room for the deck's
c two joints: it is read again and fails with too many joints. The
c terminal reads the decks, merges and writes.
errmod 2
dyna3d
mof out.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
readmesh dyna3d letter.d3 endpart
c suspended here: the terminal goes on
end
