c A quadrilateral region of material 99999999, the widest number that the
c 8 columns of NASTRAN's PID field hold: its CQUAD4 card is written, the
c grids in their own fields, and read back as it was written.
nastran
mof region.bdf
sd 1 plan 0 0 0 0 0 1
aquad 1 99999999 0 0 1 1 4
0
0 0 0
1 0 0
1 1 0
0 1 0
merge
write
end
