c A block of bricks 0.01 wide ten million units from the origin, written as
c a dynain deck: the nine figures of the node lines' usual text would lay
c its nodes on each other (10000000.0 at both ends of its edges along x), so
c they take every figure their sixteen columns hold (10000000.01), and the
c check after the writer finds nothing to say.
block 1 2;1 2;1 2;10000000.0 10000000.01;0 0.01;0 0.01
endpart
merge
dynain
mof far.dyn
write
end
