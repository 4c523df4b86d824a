c Pressure loads on 20-node bricks of an ANSYS deck: the top face of a
c brick and a side face of a wedge collapsed from a brick, each an SFE card
c with the face number of its element's shape and the value at its four
c corners.
ansys
mof q.ans
quadratic
ansymats 1 stif95 ex 1e9 ; ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pr 1 1 2 2 2 2 1 1.5
endpart
block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1
pb 1 1 2 2 1 2 z 0
pr 1 2 1 2 2 2 1 2.5
endpart
merge
stp 0.0001
write
end
