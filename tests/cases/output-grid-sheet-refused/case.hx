c A block of bricks beside a sheet one node thick: the TASCflow and KIVA-3V
c grids take blocks of bricks alone, and each write names the sheet (the
c TASCflow library would refuse it in its own terms, a subgrid of invalid
c dimensions) and writes no file.
tascflow
mof out
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
block 1 2;1 2;1;3 4;0 1;0
endpart
merge
write
kiva3v
write
end
