c Two merged blocks of materials 1 and 2 in a MARC deck: the shared face's
c nodes written once, one material list for each material in rising order,
c a coordinate within the zero tolerance written as 0.0 in both decks, and
c the MARC deck first of the run leaves the model as it was (the ABAQUS
c deck after it is the same as alone). The test marc.two-blocks reads both back.
marc
mof two.dat
ztol 1e-6
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
pb 1 1 1 1 1 1 x 1e-9
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
mate 2
endpart
merge
stp 0.0001
write
abaqus
mof two.inp
write
end
