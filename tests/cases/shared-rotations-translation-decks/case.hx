c Shared constraints of rotations in the decks whose constraint cards
c couple translations alone (ALE3D's nodal constraint sets, the NIKE
c family's constrained node pairs): joint 1 of rx alone has no card, joint 2
c of dx and ry its card of x, and each deck names the rotations of both as
c left out. The build before wrote joint 1 as a card of no freedom and
c dropped ry unsaid.
nikemats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
jd 1 rx ;
jd 2 dx ry ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
jt 1 1 n 1 1 1 ;
jt 1 2 n 3 3 1 ;
jt 2 1 n 1 3 2 ;
jt 2 2 n 3 1 2 ;
endpart
merge
nike3d
mof j.n
write
onike3d
mof j.on
write
enike3d
mof j.en
write
lsnike3d
mof j.ls
write
ale3d
mof j.ale
write
end
