c A local system numbered 0 in a command file is the file's last command,
c after a system taken and listed
lsys 1 mx 1 ;
lsysinfo
lsys 0
lsysinfo
