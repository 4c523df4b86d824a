c The command text the spot-weld node-list tool saves, read back at
c " merge>": weld 1 of definition 1 on two merged nodes by number
c ("spw 1 spwd 1 node 1 node 5 ;;"), and weld 2 saved over again with other
c nodes; the keyword deck holds both welds with the nodes last saved.
lsdyna keyword
mof welds.k
lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0 ;
endpart
block 1 2 ; 1 2 ; 1 ; 0 1 ; 0 1 ; 0.1 ;
endpart
merge
spwd 1 sn 100 ep 0.2 ;
spw 1 spwd 1 node 1 node 5 ;;
spw 2 spwd 1 node 2 node 6 ;;
spw 2 spwd 1 node 4 node 8 ;;
write
end
