c A merge of no parts written as the files that cannot hold an empty mesh:
c an EXODUS II file has no node dimension of 0 and a FLUENT file is a mesh
c of cells, so each says why and writes nothing; the STAR-CD files, which
c hold 8-node bricks alone, are not written either (said, and not
c counted).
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
