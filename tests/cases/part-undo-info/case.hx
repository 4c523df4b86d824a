c The part's commands switched off and on again: "info" counts the
c deletions as they stand after each switch (the corner cell of the cube of
c 3 x 3 x 3 nodes deleted: 26 nodes and 7 bricks; undone: 27 and 8), and
c the node moved by two "pa" commands goes back when both are undone and
c takes the first again when it is activated by its number.
lsdyna keyword
mof undo.k
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
info
de 1 1 1 2 2 2
info
undo
info
actcmd 2
info
decmd 2
info
c Numbers beyond the commands, 0 for "actcmd", a command already off:
c nothing changes.
decmd 9
actcmd 0
decmd 2
info
endpart
block 1 2;1 2;1 2;3 4;0 1;0 1
pa 2 2 2 x 7
pa 2 2 2 y 5
undo
undo
undo
actcmd 2
endpart
merge
write
end
