c The element selection by measure at merge: a unit brick, a brick of
c volume 2 and a unit brick whose top corner is pulled up by 1, each a
c part. "elm" before any measure finds nothing; after "measure volume" a
c range holding a volume and a range beyond all of them (the nearest
c taken); after "measure jacobian" the distorted brick alone below 1;
c "elmoff"; and the deck
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 2 4 ; 0 1 ; 0 1 ;
endpart
block 1 2 ; 1 2 ; 1 2 ; 5 6 ; 0 1 ; 0 1 ;
pb 2 2 2 2 2 2 z 2
endpart
merge
elm 0 10
measure volume
elm 1.9 2.1
elm 10 20
elm -5 -4
measure jacobian
elm 0 0.99
elm 0.999 1
elmoff
mof elm.k
write
end
