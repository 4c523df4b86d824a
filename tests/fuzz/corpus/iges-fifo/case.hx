c an IGES file that is a FIFO no process writes: the open waited for ever
iges geom.igs 1 1 ;
end
