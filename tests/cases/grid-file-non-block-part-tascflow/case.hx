c A block beside an aquad region, written as TASCflow: its writer reads a
c block for every part, and the region has none; refused with the cause
c (as CFX-4 is), no file written.
tascflow
mof grid
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
sd 1 plan 0 0 2 0 0 1
aquad 1 1 0 0 1 1 4
0
0 0 2
1 0 2
1 1 2
0 1 2
merge
write
end
