c A NASTRAN deck whose pressure on its shell (its direction given along
c the shell's normal, read) is followed by twelve more continuation lines,
c which no handler reads: each is warned of with the file, its line and
c the entry it continues (the warning named nothing), eleven of them, and
c their count follows the summary. The brick and the shell are read, the
c pressure with them.
nastran
mof out.bdf
readmesh nastran left.bdf endpart
merge
write
end
