c Solids of a NASTRAN deck keep their sense: a CTETRA whose fourth
c corner lies on the positive side of its first three (right-handed), the
c same given inside out (its second and third corners exchanged), and a
c CHEXA given inside out (its top face first). The TOPAZ3D deck writes
c each in the order the reader gives it, turned over where it is inside
c out; the NASTRAN and keyword decks write all three right-handed (the
c keyword deck's part elastic), and the NE/NASTRAN deck of the same model
c is the check's reference.
readmesh nastran solids.bdf endpart
lsdymats 1 1 struct e 1000 pr 0.3 rho 1 ;
topaz3d
mof solids.t
merge
write
nastran
mof out.bdf
write
lsdyna keyword
mof out.k
write
ne/nastran
mof ref.bdf
write
end
