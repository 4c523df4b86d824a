c The records of a periodic interface share their kinds with loads and
c particles: the faces of a quadratic part's periodic sides with the
c construction-stage stiffening ("stagstif") and the SPH particle, the
c nodes of the "periodd" side with the follower force ("ffc"). A quadratic
c block whose low and high i faces are the two sides of an interface,
c its material stiffened in stages, one follower force at the merge: the
c keyword deck holds the one stiffening and the one follower force, no
c SPH element and no load of the periodic records, which are named as
c left out (the test Deckcases.EveryCaseDeckReadsBack reads the deck).
quadratic
lsdyna keyword
mof q.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 stagstif 7 1 2 ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
bb 1 1 1 1 3 2 1 periodf ;
bb 3 1 1 3 3 2 1 periodd v -2 0 0 ;
endpart
merge
ffc n 5 3 2.0 1 2 3
write
end
