
c ------------------------------------------------------- c
c 
c HEXMAKER LINUX VERSION 4.0.1    DATE  6/01/19
c      ( 64 bit, X-windows graphics)
c      User: (user)     Machine: (host)
c      Run Date: (date)     Run Time: (time)
c 
c Input File: case.hx
c 
c ------------------------------------------------------- c
c 
c the journal replaces an include by the included lines
array first(2) 1 2 ;
c ****  include part2.hx
c second file
array second(3) 4 ;
painfo
                                      ; painfo
painfo
END
c      0 OUTPUT FILE(S) WRITTEN
c  NORMAL TERMINATION
