c Node sets named 0, +7 and -3, whose names spell 0, and 5 and 05, which
c spell one number: the keyword deck wrote the first with the identifier 0,
c and so without its keyword (its members ran on as lines of the card
c before), and the last two under one identifier; each takes a generated
c identifier now, 5 keeping its own
lsdyna keyword
block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1
nset 1 1 1 1 2 2 or 0
nset 3 1 1 3 2 2 or +7
nset 2 1 1 2 2 2 or -3
nset 2 1 1 3 1 1 or 5
nset 1 1 1 3 1 1 or 05
endpart
merge
write
end
