c A plate and a disk part store nothing for the merge phase: the merged
c mesh has no node and no element, and each deck written of it says so in
c one warning (a deck of 8-node bricks alone is not written and says that
c it takes them, as for any mesh without one).
plate 1 3;1 3;0 1;0 1;
endpart
disk 1 3;1 3;1 2;0 90;
endpart
merge
lsdyna keyword
write
abaqus
write
starcd
write
end
