c a part data file that is a FIFO no process writes: the data file
c library's open waited for ever
getbb p.prt 1 1
end
