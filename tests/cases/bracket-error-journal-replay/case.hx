
c ------------------------------------------------------- c
c 
c HEXMAKER LINUX VERSION 4.0.1    DATE  6/01/19
c      ( 64 bit, X-windows graphics)
c      User: (user)     Machine: (host)
c      Run Date: (date)     Run Time: (time)
c 
c Input File: NONE
c 
c ------------------------------------------------------- c
c 
errmod
escape
errmod
escape
errmod [2 * (1 + 1)] ; pplv
c      0 OUTPUT FILE(S) WRITTEN
c  NORMAL TERMINATION
