c Under a node numbering rule ("nerl" not 0) the parts are numbered in one
c sweep and no transition is made: each trbb side, a volume transition of
c 1 to 3 and a face transition of 3 by 3, is refused with its face, left
c where its part puts it, 0.1 below its master (the deck is that of the
c commands without the trbb lines, trbb.numbering-rule-unjoined-whole),
c and the end of the run names its interface as left unjoined.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
nerl 1
block 1 7;1 2;1 3;0 3;2 3;0 1;
bb 1 1 1 2 1 2 1;
endpart
block 1 3;1 3;1 3;0 3;0 1.9;0 1;
trbb 1 2 1 2 2 2 1;
endpart
block 1 7;1 2;1 7;10 13;2 3;0 3;
bb 1 1 1 2 1 2 2;
endpart
block 1 3;1 3;1 3;10 13;0 1.9;0 3;
trbb 1 2 1 2 2 2 2;
endpart
merge
stp 0.001
write
end
