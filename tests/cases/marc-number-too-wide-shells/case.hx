c An element offset that puts the last of ten shells past the five columns
c of the MARC fields (99990 + 10): the shells count with the bricks and
c beams, so the error comes before the first line, no deck is written and
c the run fails.
marc
mof wide.dat
offset bricks 99990 ;
block 1 2 3 4 5 6; 1 2 3; 1; 0 1 2 3 4 5; 0 1 2; 0
th 1 1 1 6 3 1 0.1
endpart
merge
write
end
