c The MPACT files of an output name of 52 characters ("o=" in args): each
c file is the whole name and its suffix, none cut at 40 characters, and
c no empty file is left under the bare output name. The run's output name
c stays as it was: the ABAQUS deck written next is named from it.
mpact
block 1 2;1 2;1 2;0 1;0 1;0 1
endpart
merge
write
abaqus
write
end
