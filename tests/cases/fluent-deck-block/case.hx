c One brick of material 1, a FLUENT fluid without a zone name: the node
c zone DEFNODES (2) of its 8 nodes, the cell zone 1 (MAT____1) of one
c hexahedron, and its six faces in the wall zone DEFEXTER (4), each with
c the cell on one side; the interior zone DEFINTER (3) has no face and
c writes nothing.
fluent
fluemats 1 0 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
end
