c Two 20-node bricks of a NASTRAN deck side by side, the second given
c inside out (its top face first). The keyword deck writes it turned
c over with the warning that an 8-node brick read so gets, the NASTRAN
c deck turned over likewise; the tests read both: two bricks of volume 2.
readmesh nastran bricks.bdf endpart
lsdymats 1 1 struct e 1000 pr 0.3 rho 1 ;
lsdyna keyword
mof out.k
merge
write
nastran
mof out.bdf
write
end
