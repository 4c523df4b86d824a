c Constraints in a local system (lb) on the face i = 1 of one brick,
c written as an LS-NIKE3D deck, which has no card for them: the run names
c the four nodes as left out and control card 1 counts no tied nodal
c constraint pair. The build before counted the four there, wrote no
c pair and said nothing.
lsnike3d
lsys 1 rz 30 ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
lb 1 1 1 1 2 2 1 dx 1 rz 1 ;
endpart
merge
mof local.lsn
write
end
