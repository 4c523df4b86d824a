c A joint's illegal option in a command file is the file's last command,
c after a spherical joint taken and listed
jd 1 sj ;
jtinfo
jd 2 bogus ;
jtinfo
