c An "=n" replication whose copies would all repeat the id of the GRID
c they copy is refused before any copy is made, with the id and the lines
c of the GRID and of the replication: "=(99999999)" after one GRID (which
c took more than 2 GB before the id given twice was seen), at which the
c command file is suspended and the terminal goes on; "=(1000)" after a
c GRID of small fields; "=(5)" after a line whose id is "=" (the GRID's)
c and whose x grows by 1. The deck holds the part read last, whose
c replications increment the ids: two bricks on twelve grids.
errmod 2
nastran
mof out.bdf
readmesh nastran many.bdf endpart
c not read
end
