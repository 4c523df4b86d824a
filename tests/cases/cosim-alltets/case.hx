c "alltets" makes five tetrahedra of each of two bricks: ten TETRA4
c records, and the topology in the all-tets form: each quadrilateral patch
c face written as the two tetrahedron faces that cover it (their local
c element numbers and tetrahedron faces 0 to 3), each element edge by the
c tetrahedron that holds it and its edge code 4, 5 or 6. The EXODUS II file
c of the same mesh follows.
cosim
mof tets
block 1 2 3;1 2;1 2;0 1 2;0 1;0 1
endpart
merge
alltets
write
exodusii
mof tets.exo
write
end
