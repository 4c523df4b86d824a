c The parameter section of a MARC deck under "marcopts": a title of 75
c characters cut to its first 68 on both title lines, SIZING with maxall,
c PROCESSOR with vlength and bmpar and one processor ("cpu 1", the least
c taken, after 4), "$NO LIST" before END, and after END
c each analysis-class card of the options given, in the deck's order.
marc
mof opts.dat
title A title of seventy-five characters, of which the MARC deck keeps sixty-eigh
marcopts
maxall 20000
vlength 64
bmpar
nolist
elastic
linear wo
fourier
nfexp 2
mxharm 5
nldff
3
frsy -2
mxst 30
imfss
dyop central
mxmo 12
lancz
msrec
harm
xcit 3
xdll 2
nelx 800
inrt
spra
sdpf 7
rpfl
ldisp
uplgr
fspl
folf
buck 6
4
yes
visco
pore 2 y
cpu 4
cpu 1
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1
endpart
merge
write
end
