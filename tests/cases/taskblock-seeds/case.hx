c Task blocks of a TASCflow part: two "supblk" seeds that touch along a
c face are taken, one that shares cells with them and a flat one inside a
c block are refused with their warnings; a deleted cell of a second part
c leaves the rest of it to the grown index blocks. The TASCflow files of
c the two subgrids follow.
tascflow
block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2
supblk 1 1 1 2 3 3
supblk 2 1 1 3 3 3
supblk 1 1 1 2 2 2
supblk 2 1 1 2 3 3
endpart
block 1 2 3;1 2 3;1 2 3;3 4 5;0 1 2;0 1 2
de 2 2 2 3 3 3
supblk 1 1 1 3 3 3
endpart
merge
write
end
