c A block part whose picture words, under -nogui, leave it open: the
c node moved after them and the surface defined inside it belong to the
c part, and the history file lists the part with its command.
block 1 3; 1 3; 1 3; 0 2 0 2 0 2
rx 30
disp
pa 2 2 2 xyz 4 4 4
sd 1 sp 0 0 0 5
endpart
end
