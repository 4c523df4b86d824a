c A tracer particle's illegal option in a command file is the file's last
c command, after a detonation point taken
detp 1 point 0 0 0 time 2 ;
trp sideways
lcinfo
