c "igc" with a sequence number below 1 is refused before its placement is
c read; from a command file the error ends the run.
igesfile part.igs
curd 1
igc 0 ;
