c The ANSYS dynamic analysis options at the merge prompt, each word once
c (the unit tests read the values back from the option block): the single
c values, the lists with their given-flags, the modal damping values after
c their starting location, two rigid-body modes. Then a cyclic symmetry
c command gives more nodal-diameter intervals than the table's twenty
c places: the next one is refused, which ends the run.
ansys
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
ansyopts
alphad 0.1
betad 0.002
dmprat 0.02
harfrq harfrqb 1 harfrqe 100 ;
hrexp 45
hropt method full maxmode 10 minmode 1 ;
hrout reimky on clust yes mcont off ;
lvscale 2
mdamp 2 mdampv2 0.05 mdampv6 0.07 ;
modopt method lanb nmode 10 freqb 1 freqe 1000 prmode 5 nrmkey on cekey 1 ;
mxpand nmode 10 freqb 1 freqe 100 elcalc yes signif 0.001 ;
rigid uz rotx ;
subopt subsiz 8 npad 4 nperbk 6 numssi 100 nshift 5 strmck on jcgitr 12 ;
timint key on lab struc ;
tintp gamma 0.005 alpha 0.25 delta 0.5 theta 0.5 oslm 0.5 tol 0.2 avsmooth 1 ;
trnopt method full maxmode 20 dmpkey modal minmode 2 ;
cycopt noddia 1 2 ; 2 3 ; 3 4 ; 4 5 ; 5 6 ; 6 7 ; 7 8 ; 8 9 ; 9 10 ; 10 11 ;
 11 12 ; 12 13 ; 13 14 ; 14 15 ; 15 16 ; 16 17 ; 17 18 ; 18 19 ; 19 20 ;
 20 21 ; 21 22 ; ; ;
end
