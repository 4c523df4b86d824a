c The beams of an IGES file whose labels L1 and L2 map to the material
c M7 of a section file ("maplabel"), written as an ANSYS deck: the label
c material's block opens with the comment "/COM Material" and its
c material id in 32 columns, then its ET card of BEAM188 and its MP cards;
c each labelled beam reads its section from the file.
igesfile beams.igs
ansys
mof out.ans
readmesh iges beams.igs maplabel L1 sec.dat M7 L2 sec.dat M7 L3 sec.dat M9 ; endpart
merge
write
end
