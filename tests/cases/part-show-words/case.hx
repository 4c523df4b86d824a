c The show and hide words of 3D curves, surfaces and block-boundary
c interfaces in a block part and a plate part under "-nogui": each reads
c its operand and keeps the part open, as do "postscri" with its family
c name and the label and material words; a curve number beyond the table
c is refused with the input-error report, which ends the file.
curd 1
lp3 0 0 0 1 0 0 ; ;
curd 2
lp3 0 1 0 1 1 0 ; ;
sd 1 plan 0 0 0 0 0 1
block 1 2;1 2;1 2;0 1;0 1;0 1
dcd 2
cdinfo
racd
acd 1
rcd 1
dacd
dsd 1
rsd 1
dasd
rasd
asd 1
dabb
rabb
postscri fam
postscri off
postscri on
labels parts
mlabs sd bb off crvpt ;
m 1
dam
ram
endpart
plate 1 3;1 3;0 1;0 1;
dcd 1
acd 2
labels crv
endpart
block 1 2;1 2;1 2;0 1;0 1;0 1
dcd 5
