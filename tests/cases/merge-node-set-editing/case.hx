c Node sets edited at the merge prompt, written in their new order: four
c sets of the six nodes of a line (merged numbers 1, 5, 9, 13, 17, 21).
c "rvnset" with its bounds the wrong way round removes members 2 to 5;
c "adnset" puts merged nodes in front (a number no node carries and 0 are
c passed over) and at the end; "mvnset" moves a run after a member, and
c reversed when its bounds run backwards; "onset" orders a shuffled run by
c nearest neighbours from both ends. A removal from sequence number 0 is
c refused.
lsdyna keyword
mof sets.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3 4 5 6 ; 1 2 ; 1 2 ; 0 1 2 3 4 5 ; 0 1 ; 0 1 ;
nset 1 1 1 6 1 1 or line
nset 1 1 1 6 1 1 or moved
nset 1 1 1 6 1 1 or back
nset 1 1 1 6 1 1 or mixed
endpart
merge
mvnset moved 2 3 5 1
mvnset back 3 2 5 after
rvnset line 5 2
adnset line 1 before 12 9999 0 7 ;
adnset line 0 1 8 ;
mvnset mixed 2 2 5 a
onset mixed 1 6
write
rvnset line 0 2
end
