c "bms" on beams made at " merge>" on a 2 x 2 x 2 block: beams 1 to 3
c from node 1 to node 3 with the s thicknesses 0.1 at both ends, beam 4
c from node 7 to node 9 with cross section 1's thicknesses. Listed beams 1
c and 3 take "sthi1" 0.2 alone (both s ends), the t thicknesses, a release
c of rr at the first end and an orientation vector (the point beside node
c 1 of each, written as a new orientation node); beam 2 takes "sthi2"
c 0.3 then "sthi1" 0.2, a release given and taken back ("lrs1" then
c "lrs1o"); the element set of beam 4 takes the thicknesses of cross
c section 2 and then its own t thickness; a cross section beyond those
c defined is warned of and only names it; "vold" takes its value and changes nothing. A
c beam number beyond the beams refuses the command before its options
c are read, and the run ends there.
lsdyna keyword
mof sections.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;
bsd 1 sthi 0.5 tthi 0.6 ;
bsd 2 sthi1 0.7 sthi2 0.8 tthi 0.9 ;
block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
bm n1 1 n2 3 nbms 3 mate 2 sthi 0.1 ;
bm n1 7 n2 9 mate 2 cs 1 ;
bms lbm 1 3 ; sthi1 0.2 tthi 0.05 lrr1 v 0 2 0 ;
bms lbm 2 ; sthi2 0.3 sthi1 0.2 lrs1 lrs1o vold 7 ;
eset last = lbm 4 ;
bms s last cs 2 tthi2 0.4 ;
bms lbm 4 ; cs 9 ;
write
bms lbm 5 ; sthi 1 ;
end
