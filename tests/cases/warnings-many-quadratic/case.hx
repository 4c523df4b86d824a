c Many faulty quadratic elements of one kind: 900 flat 20-node bricks and
c 625 8-node shells collapsed to lines, their nodes merged. ANSYS printed
c one line a brick (" is degenerate") without end, NE/NASTRAN and NEUTRAL
c one a shell. Each writer prints ten and a closing line now, with those
c not printed, and the count of the end is of the warnings.
quadrati
block 1 31;1 31;1 2;0 1;0 1;0 0
endpart
block 1 26;1 26;-1;2 3;0 0;0
endpart
merge
stp 0.0001
ansys
mof flat.ans
write
ne/nastr
mof flat.nen
write
neutral
mof flat.neu
write
end
