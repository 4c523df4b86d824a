c A region whose label the library refuses ("in-let": a label takes
c letters, digits and "_") is reported and the regions after it are still
c written: the files are kept, whole but for that region (the one cell of
c material 2 blocked off, the region OUTLET), and the write reports its
c failure, an error end.
tascflow
mof one
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
mt 1 1 1 2 2 2 2
namreg 1 1 1 3 3 1 in-let
namreg 1 1 3 3 3 3 outlet
endpart
merge
write
end
