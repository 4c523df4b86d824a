c The MARC option words at the control prompt, each with an accepted
c value (the run parameters are kept for the MARC deck); a Fourier
c symmetry flag outside -2 to 2 then ends the run with its input error
marc
marcopts
maxall 20000
cpu 4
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
cxdp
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
creep 2 y n
visco
couple
pore 2 y
frsy 3
end
