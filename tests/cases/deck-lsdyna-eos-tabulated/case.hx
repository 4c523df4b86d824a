c The tabulated equations of state in the keyword deck: each table two
c lines of at most five 16-column values, a line of two blanks where a
c table has no more, the shorter tables filled to the longest with zeros;
c the compaction form with its bulk modulus table; each part names its EOS
lsdyna keyword
mof tab.k
lsdymats 1 9 rho 1900 ;
lsdymats 2 9 rho 1800 ;
lsdyeos 1 8 eps 0 -0.1 -0.2 -0.3 -0.4 -0.5 -0.6 ; pc 1 2 3 4 5 6 7 ; t 11 12 ; ku 21 22 23 24 25 26 27 ; e0 2 v0 1 ;
lsdyeos 2 9 eps 0 -0.1 -0.2 ; pc 1 2 3 ; t 4 5 6 ; gamma 1.5 e0 3 v0 1 ;
block 1 2;1 2;1 2;0 1;0 1;0 1
mate 1
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 2
endpart
merge
write
end
