c A stone wall's illegal option in a command file is the file's last
c command, after a symmetry plane taken and listed
plane 1 0 0 0 1 0 0 0.01 symm ;
plinfo
plane 2 0 0 0 1 0 0 0 ston bogus
plinfo
