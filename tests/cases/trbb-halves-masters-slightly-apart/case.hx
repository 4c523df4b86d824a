c The halves of a face tied to masters 0.0005 apart, a two-thousandth of
c their nodes' spacing of 1, under a merge tolerance of 0.0001: the halves'
c layers are left unjoined, so the pair is named and no deck is written.
lsdyna keyword
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 7;1 2;1 7;0 6;8 12;0 8;
bb 1 1 1 2 1 2 1;
endpart
block 1 7;1 2;1 7;6.0005 12.0005;8 12;0 8;
bb 1 1 1 2 1 2 2;
endpart
block 1 3 5;1 3;1 3;0 6 12;0 8;0 8;
trbb 1 2 1 2 2 2 1;
trbb 2 2 1 3 2 2 2;
endpart
merge
stp 0.0001
write
end
