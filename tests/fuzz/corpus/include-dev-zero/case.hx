c an include file that is a device: the run ended with status 1 and no
c word of what failed
include /dev/zero
end
