c The build at "endpart" starts from the partition coordinates and applies
c every recorded command, whether or not "update" saved a state for the
c previews: the "ilin" typed after it blends node 8 from the corners that
c "pa" moved, to (0.9875, 1.05, 1.05), as the same part without "update".
lsdyna keyword
mof upd.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
pa 3 3 3 xyz 2.4 2.4 2.4
update
pa 1 1 1 x -0.5
ilin 1 1 1 3 3 3
endpart
merge
write
end
