c The nodal loads and constraints (418) of an IGES file loaded by
c "igesfile", read as two parts. The first takes every load case: on node
c 1 the force (1, 2, 0) and the moment (0, 0, 5) of case 1 and the force
c (0, 0, -3) of case 2; on node 2 the constraint in x, y and z of case 1,
c on node 3 those of cases 1 and 2 (a record each, of their load case); a
c case of a property of another type and a case of no property are passed
c over. The second part, of "ndcons" 2, takes case 2 only: the force of
c node 1, and on node 3 the rotations of case 2 as the node's own code.
igesfile cond.igs
nastran
mof out.bdf
readmesh iges cond.igs endpart
readmesh iges cond.igs ndcons 2 ; endpart
merge
write
end
