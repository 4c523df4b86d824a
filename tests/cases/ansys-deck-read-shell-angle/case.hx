c Two shells read from a NASTRAN deck, the first of a material angle
c (THETA 12.34567), written as the ANSYS deck: its R command holds the angle
c of IGES-read shells alone (SHELL63's THETA), so that the run names
c the first shell's angle as left out (the second has none).
readmesh nastran shells.bdf endpart
merge
ansys
ansymats 1 stif63 ex 2.0567891e11 ; dth 0.0123457 ;
mof shells.ans
write
end
