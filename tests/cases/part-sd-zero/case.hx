c "sd" inside a part with a surface number below 1: the error is printed
c without the input-error report, the rest of the definition is not read
c as commands, and the part goes on from the command file.
block 1 2;1 2;1 2;0 1;0 1;0 1
sd 0
sd -2 plan 0 0 0 1 0 0
sd 1 plan 0 0 0 1 0 0
info
endpart
merge
end
