c Components of an ANSYS deck: the element sets (the upper layer of a
c block of 2 x 2 x 2 bricks, and a set of a shell and a brick of another
c part, whose deck numbers are not consecutive) and the node sets (the
c top, whose nodes of the two parts merge and are selected once, and a
c corner), each selected by one ESEL or NSEL line per run of consecutive
c deck numbers plus the offsets, and grouped by CM under its name's first
c 8 characters, in its case (TopLayer, then toplayer: one set); all
c element components come first. A set whose name holds
c "$" is warned about and has no component.
ansys
mof comp.ans
offset nodes 1000 bricks 500 ;
ansymats 1 stif45 ex 1e9 ; ;
ansymats 2 stif181 ex 1e9 ; ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
eset 1 1 2 3 3 3 or Upper
eset 1 1 1 2 2 2 or mixedset
eset 1 1 1 1 1 1 or a$b
nset 1 1 3 3 3 3 or TopLayer
nset 1 1 1 1 1 1 or corner
endpart
block 1 2; 1 2; 1; 0 1; 0 1; 2
mate 2
th 1 1 1 2 2 1 0.1
eset 1 1 1 2 2 1 or mixedset
nset 1 1 1 2 2 1 or toplayer
endpart
merge
stp 0.0001
write
end
