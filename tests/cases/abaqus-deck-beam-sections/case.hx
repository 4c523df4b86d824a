c Beam sections of the ABAQUS deck by their definitions: an I section
c (SECTION=I, the name the deck format reads) with its seven dimensions and
c integration counts, a pipe without a radius (written 0), and a definition
c without an ABAQUS section type, whose beams get the warning line in place
c of a card; three beams along the edges of a brick, each of its own.
abaqus
mof bsect.inp
abaqmats 1 aqelas aqelis 1000 0.3 ; ; ;
abaqmats 2 aqeltyp b3 aqelas aqelis 1000 0.3 ; ; ;
bsd 1 cstype 10 abcs1 0.1 abcs2 0.2 abcs3 0.1 abcs4 0.1 abcs5 0.01 abcs6 0.01 abcs7 0.02 nabip1 3 nabip2 3 nabip3 5 ; ;
bsd 2 cstype 7 abcs2 0.01 ; ;
bsd 3 ;
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
ibm 1 1 1 2 1 1 1 1 2 none 1
jbm 1 1 1 1 2 1 1 1 2 none 2
ibm 1 2 1 2 2 1 1 1 2 none 3
endpart
merge
write
end
