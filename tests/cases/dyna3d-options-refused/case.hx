c Refused DYNA3D option values report their errors and store nothing; under
c "errmod 2" each error suspends the file, and "resume" at the terminal
c goes on with the next command: a flag other than 0 or 1, an unknown
c shell formulation (its word in the message), negative load curves of
c "grav", "ngrav" and "yvel", an illegal gravity direction
errmod 2
dyna3d
dynaopts
rfpf 2
edsdf -1
sfor belytsch
grav 1 2 3 -1
ngrav 1 0 2 -2 3 0
yvel 5 -3
gvst 9.81 w 1 ;
term 1
end
