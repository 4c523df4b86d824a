c Beam warnings of a MARC deck: twelve beams of a section that is not
c defined and twelve of an ANSYS section give ten single warnings and the
c total of 24; none of them is written or counted on SIZING, so the deck
c holds the twelve bricks alone. A thin-walled section of division counts
c but no points has no segment: its BEAM SECT entry is its name and 0.
marc
mof bw.dat
bsd 1 ban4 area 1 ; ;
bsd 2 marc13 csdiv 3 ; ; ;
block 1 13 ; 1 2 ; 1 2 ; 0 12 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 1 none 9
ibm 1 2 1 2 2 1 1 1 1 none 1
endpart
merge
write
end
