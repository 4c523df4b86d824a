c an ABAQUS shape outside 7 to 16
bsd 1 cstype 7 ; ;
bsd 1 cstype 17 ; ;
