c The shell of deck-figures-shell-corner-quadratic as a 9-node shell: its
c corner turned past straight by the seven figures of the ABAQUS and
c NASTRAN decks, which write it as an 8-node shell, and of the COSIM
c files, which write it whole with its centre; nothing at fourteen figures.
c COSIM is chosen before the part, whose build makes the topology patches
c its files are written of.
cosim
triquadr
abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;
block 1 2; 1 2; 1; 0 20; 1234557.4 1234577.4; 0
pa 1 1 1 xyz 0 1234567.4 0
pa 2 1 1 xyz 10 1234567.295 0
pa 2 2 1 xyz 20 1234567.4 0
pa 1 2 1 xyz 10 1234577.4 0
endpart
merge
abaqus
mof seven.inp
write
ndigits 14
mof fourteen.inp
write
nastran
mof grid.bdf
write
cosim
ndigits 7
mof cosim
write
end
