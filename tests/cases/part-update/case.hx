c "update" saves the part as the starting state of its later previews: while
c it is saved the index space is kept ("insprt" and "mseq" are refused), and
c the build at "endpart" still applies every command from the partition
c coordinates, so that the deck is the one the part gives without "update"
c (node 1 at x = -0.5 from the "pa" typed after it, node 27 at 2.4 from the
c one before). "sdint" and "bbint" take "on" or "off" only.
lsdyna keyword
mof upd.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
pa 3 3 3 xyz 2.4 2.4 2.4
update
insprt 1 2 1 1
mseq i 2 -1
sdint yes
sdint off
bbint on
pa 1 1 1 x -0.5
draw
endpart
merge
stp 0.001
write
end
