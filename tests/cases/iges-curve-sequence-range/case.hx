c "igc" with a sequence number beyond the IGES curves loaded is refused
c after its placement, and no curve number is reserved; from a command
c file the error ends the run.
igesfile part.igs
curd 1
igc 5 ;
