c The attributes of an LS-DYNA deck's sets, which the named sets of the
c model do not hold: the set attributes DA1 to DA4 of the segment set 7
c and of the node set 9, the solver CESE of the node set 10 (MECH, the
c default, is none), the attributes A1 to A4 of a segment of set 8. The
c read names them as not read; the keyword and ABAQUS decks hold the sets'
c members, the keyword deck its sets' attributes 0.
readmesh lsdyna k02.k endpart
merge
lsdymats 1 1 struct e 2.0679e11 pr 0.3012345 rho 7850.123 ;
lsdyna keyword
mof back.k
write
abaqus
mof back.inp
write
end
