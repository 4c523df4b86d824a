c A flat block of 2 by 2 shells for REFLEQS, then for IRI: both files
c hold 8-node bricks alone, so neither is written (each said, and not
c counted), where they were written empty.
refleqs
block 1 3;1 3;1;0 1;0 1;0;
endpart
merge
write
iri
mof iri.grd
write
end
