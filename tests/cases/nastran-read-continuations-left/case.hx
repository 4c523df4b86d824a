c A NASTRAN deck whose pressure on its shell has twelve continuation
c lines, which no handler reads: each is warned of with the file, its line
c and the entry it continues (the warning named nothing), eleven of them,
c and their count follows the summary. The brick and the shell are read,
c the pressure with them.
nastran
mof out.bdf
readmesh nastran left.bdf endpart
merge
write
end
