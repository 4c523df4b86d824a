c A NASTRAN file that is not there: the refusal names it and marks its
c name on the line, not the "endpart" after it.
nastran
readmesh nastran missing.bdf endpart
c not read
end
