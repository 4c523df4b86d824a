c the ABAQUS deck of a lattice of 4,426 beams, each of a section entry of its
c own: every entry was looked for among all the entries for every beam
abaqus
sd 1 plan 0 0 0 0 0 1
curd 1 lp3 -23.5 -23.5 0 23.5 -23.5 0 23.5 23.5 0 -23.5 23.5 0 -23.5 -23.5 0 ;;
lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0
endpart
merge
write
end
