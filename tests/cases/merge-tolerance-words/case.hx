c The tolerance words of the merge phase and the merged-node lists. Part 1
c is a block and its copy 0.05 beyond it; part 2 lies 0.05 beyond the copy.
c "tp 0.01" merges nothing; "ptol 1 0.1" joins the two copies of part 1,
c "bptol 2 1 0.1" part 2 to part 1 (the second part named first). "bnstol"
c names two node sets that hold no node: it changes nothing. "mnl" and
c "mrgnds" write the merged numbers and the merged nodes to the journal.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lct 1 mx 1.05 ;
block 1 2; 1 2; 1 2; 0 1 0 1 0 1
lrep 0 1 ;
endpart
block 1 2; 1 2; 1 2; 2.1 3.1 0 1 0 1
endpart
merge
tp 0.01
ptol 1 0.1
tp 0.01
bptol 2 1 0.1
tp 0.01
bnstol left right 0.1
tp 0.01
mnl
mrgnds
write
end
