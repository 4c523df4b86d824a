c Two blocks of 20-node bricks whose coordinates run backwards (x from 2
c to 0, and z from 1 to 0 beside them), written by every deck of quadratic
c bricks: each writes every brick right-handed, turned over without a word
c as the 8-node bricks of such blocks are. The tests read each deck: nine
c bricks of volume 9 and 30 outer faces.
quadratic
block 1 3;1 3;1 3;2 0;0 2;0 2;
endpart
block 1 2;1 2;1 2;3 4;0 1;1 0;
endpart
merge
abaqus
mof q.inp
write
ansys
mof q.ans
write
nastran
mof q.bdf
write
ne/nastran
mof ref.bdf
write
lsdyna keyword
mof q.k
write
nike3d
mof q.n
write
exodusii
mof q.exo
write
nek5000
mof q.nek
write
end
