c Joint definitions of "jd" in the control phase, their nodes from the
c part phase and from the merge prompt, "jtinfo" in both phases and the
c deck's joint and constraint cards. Joints 1 to 3 are one spherical
c definition repeated, with its penalty; 5 revolute; 7 a shared constraint
c in x and z ("dx" given twice) with the y rotation; 8 "sw" then "dy" (a
c spot weld keeping dy, not listed); 9 "dy" then "sw" (both masks
c cleared); 11 planar; joints 4, 6 and 10 are never defined and are
c skipped. The shared constraint's nodes are given in slots 1, 3 and 5 at
c the merge prompt and in slot 16 by a second part (its copy's slot 17,
c after a local-node increment, is refused rather than written over the
c masks); the list shows them in their slots, the deck's node set takes
c the four, the slot 16 node kept though the merge filled slot 1 after it.
lsdyna keyword
mof joints.k
jtinfo
jd 5 rj ;
jd 1 sj pnlt 2.5 repe 3 ;
jd 7 dx dx dz ry ;
jd 8 sw dy ;
jd 9 dy sw ;
jd 11 pj ;
jtinfo
lct 1 mx 3 ;
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
jt 5 1 n 1 1 1 ;
jt 5 2 n 3 3 3 ;
endpart
block 1 2; 1 2; 1 2; 5 6; 0 1; 0 1
jt 7 16 n 1 1 1 inc 0 llinc 1 ;
lrep 0 1 ;
endpart
merge
jt 7 1 n 1 ;
jt 7 3 n 27 ;
jt 7 5 n 14 ;
jt 1 1 n 1 ;
jt 1 2 n 27 ;
jt 2 1 n 3 ;
jt 2 2 n 25 ;
jt 3 1 n 7 ;
jt 3 2 n 9 ;
jt 8 1 n 5 ;
jt 11 1 n 2 ;
jt 11 2 n 4 ;
jtinfo
write
jtinfo
end
