c A free-field large entry with two continuation lines: CHEXA*,1,10,1,2
c continued by *,3,4,5,6 and *,7,8 (blank.bdf), and the same with its
c lines named by their labels (named.bdf), each read as the fixed large
c form is, the FORCE* beside it at grid 7 along y 5. The build before
c refused both: " Invalid continuation field - no parent entry found".
readmesh nastran blank.bdf endpart
readmesh nastran named.bdf endpart
merge
nastran
mof back.bdf
write
end
