c Coupled freedoms and constraint equations of an ANSYS deck: the 40 nodes
c of a block's top coupled in x and in z (a set number each, on lines of
c 17, 17 and 6 nodes), a set of one node too few (warned of), a joint of
c shared freedoms in x and z on three nodes of which two merge (each node
c once, the first first: a UX and a UZ set), an equation of the top's nodes
c in y on a new node (the dependent term and 40 terms of -1.0, three to a
c line), one naming a set that does not exist (warned of, left out), and
c one of five listed nodes of weight 0.5 (two lines: the constant, the
c dependent term and two terms, then an empty constant and three terms).
ansys
mof cp.ans
jd 1 dx dz ;
ansymats 1 stif45 ex 1e9 ; ;
block 1 2 3 4 5 6 7 8; 1 2 3 4 5; 1 2; 0 1 2 3 4 5 6 7; 0 1 2 3 4; 0 1
nset 1 1 2 8 5 2 or top
nset 1 1 1 1 1 1 or one
jt 1 1 n 8 1 1 ;
jt 1 2 n 1 1 1 ;
jt 1 3 n 1 1 1 ;
endpart
merge
mpc top dx dz ;
mpc one dx ;
mpce 1 rt 0 0 0 ; dy nsets top dy ; ;
mpce 2 rt 0 0 0 ; dz nsets none dz ; ;
mpce 3 rt 7 0 0 ; dz nlists 1 3 5 7 9 ; dz 0.5 ; ;
write
end
