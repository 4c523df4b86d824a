c A merge of no parts written as the files that cannot hold an empty mesh:
c an EXODUS II file has no node dimension of 0 and a FLUENT file is a mesh
c of cells, so each says why and writes nothing; the STAR-CD files of no
c vertex and no cell are written with a warning that the cell file holds
c none.
merge
exodusii
mof empty.exo
write
fluent
mof empty.msh
write
starcd
mof empty
write
end
