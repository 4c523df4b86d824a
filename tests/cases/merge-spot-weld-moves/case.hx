c "spw ... locc" at " merge>" moves the shell node nearest to its point
c there: two shell parts sharing the edge x = 1, merged, so merged node 3
c is two rows; both go, and a later tolerance merge keeps them together at
c the new place (one node deleted by tolerancing would say that one of them
c went back to where its part had it)
lsdyna keyword
mof weld.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; -1 ; 0 1 ; 0 1 ; 0 ;
endpart
block 1 2 ; 1 2 ; -1 ; 1 2 ; 0 1 ; 0 ;
endpart
merge
t 0.01
nodcor 3
spw 1 locc 1.1 0.1 0.2 1 ;
nodcor 3
t 0.01
nodcor 3
write
end
