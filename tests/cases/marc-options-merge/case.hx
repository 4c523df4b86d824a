c The MARC option words at the merge prompt, each with an accepted value;
c the type of creep and its Kelvin model are kept when the answer on
c implicit Maxwell creep is neither yes nor no, which ends the run
marc
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
marcopts
maxall 500000 cpu 2 vlength 128
bmpar nolist elastic
linear w
fourier nfexp 1 mxharm 2 nldff 6 frsy 2 mxst 12 imfss
dyop newmark mxmo 8 lancz msrec harm cxdp
xcit 1 xdll 4 nelx 0
inrt spra sdpf 0 rpfl ldisp uplgr fspl folf
buck 2 0 n
pore 0 no
visco couple
creep 1 yes maybe
end
