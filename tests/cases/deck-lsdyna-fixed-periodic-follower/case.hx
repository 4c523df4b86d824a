c The nodes of a "periodd" side share their kind with the follower force
c ("ffc"): a block whose low and high i faces are the two sides of a
c periodic interface and one follower force given at the merge, written
c as a fixed-format LS-DYNA deck, which has no card for follower forces:
c the deck holds no load and names the follower force and the nodes of
c both sides as left out, apart (the test D3deck.ExpectedDecksOfTheCasesRead
c reads the deck).
lsdyna fixed
mof p.dyn
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3; 1 2 3; 1 2; 0 1 2; 0 1 2; 0 1
bb 1 1 1 1 3 2 1 periodf ;
bb 3 1 1 3 3 2 1 periodd v -2 0 0 ;
endpart
merge
ffc n 5 1 2.0 1 2 3
write
end
