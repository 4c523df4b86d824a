c Multipoint constraints of a NASTRAN deck as MPC* cards, each term after
c the first in the fields the format numbers for it (the second in fields
c 6 to 8, then two to each further line of eight, in its fields 3 to 5
c and 6 to 8: in large fields one term a line): constraint equations 3
c and 5 (a node-set term of four nodes, each of coefficient -1.0; a
c node-list term of weight 2.5 written -2.5), an "mpc" of the top's
c four nodes in x and y without a SID (SIDs 1 and 2, the equations' numbers
c never taken), one with SID 7 in x, y and z (x under 7, then y and z under
c the next free numbers), a set of one node (warned of), and a joint of
c shared freedoms in x and z on three nodes of which two merge (each node
c once, the first first; the conversions said). The nodes of a set or a
c joint move together: an equation of each node after the first and the
c first under the freedom's SID. The case control selects every set
c through an MPCADD of the next free SID, 10 ("MPC="). Node numbers carry
c the offset 100.
nastran
mof mpc.bdf
offset nodes 100 ;
jd 1 dx dz ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
nset 1 1 2 2 2 2 or top
nset 1 1 1 1 1 1 or one
jt 1 1 n 2 1 1 ;
jt 1 2 n 1 1 1 ;
jt 1 3 n 1 1 1 ;
endpart
merge
mpce 3 rt 0 0 0 ; dy nsets top dy ; ;
mpce 5 rt 2 0 0 ; dz nlists 1 3 ; dz 2.5 ; ;
mpc top dx dy ;
mpc top sid 7 dx dy dz ;
mpc one dx ;
write
end
