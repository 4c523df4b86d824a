c The files of fixed names, GRIDGEN3's "VOLGRID" and KIVA-4's "kiva4grid",
c are written in the current directory whatever folder the output name
c gives: with the full device as the output name, nothing is made in /dev.
gridgen3
mof /dev/full
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
endpart
merge
write
kiva
write
end
