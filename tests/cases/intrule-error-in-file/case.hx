c An integration rule's bad list end in a command file is the file's last
c command: the beam rule before it is defined twice, which is warned of and
c goes on
bind 1 1 0 0 1 ;
bind 1 0.5 0 0 1 0.5 0.5 1 ;
sind 2 n 0 0 1 0 0.5 1 :
lcinfo
