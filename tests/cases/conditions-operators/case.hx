c conditions: dotted operators, prefix negation, logical operators taken left
c to right, and numbers converted digit by digit (0.3 is 3 times 0.1)
if (.not. 2 .lt. 1 .and. 0.1+0.2 == 0.3)
para first 1 ;
else
para first 0 ;
endif
if (!0 && 1 xo 1 || 2 > 1 ev 1)
para second 1 ;
endif
if (1 .eqv. 0)
para third 1 ;
endif
painfo
end
