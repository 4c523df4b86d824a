c an include file that is a FIFO no process writes: the open waited for ever
include lines.hx
end
