c An "=n" replication whose copies would all repeat the id of the entry
c they copy (a GRID, an element ...) is refused before any copy is made,
c with the id and the lines of the entry and of the replication:
c "=(99999999)" after one GRID (which took more than 2 GB before the id
c given twice was seen), at which the command file is suspended and the
c terminal goes on; "=(1000)" after a GRID of small fields; "=(5)" after
c a line whose id is "=" (the GRID's) and whose x grows by 1;
c "=(99999999)" after a CQUAD4; "=(99999999)" after the continuation line of
c a CHEXA, whose copies would each continue it again (it ran for ever,
c the time of n copies about n^1.8, and dropped them with a warning each
c that named nothing). The deck holds the part read last, whose
c replications increment the ids: two bricks on twelve grids.
errmod 2
nastran
mof out.bdf
readmesh nastran many.bdf endpart
c not read
end
