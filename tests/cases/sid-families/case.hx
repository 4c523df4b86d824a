c "sid" of each family with its options: the listing names the interfaces
c of the named types only (2 and 6 of the first level, 3 of LS-DYNA), not
c the ABAQUS (4) and ANSYS (5) contacts; an empty listing first.
siinfo
sid 2 sl ;
sid 6 dni fric 0.1 kfric 0.05 merg pnlt 0.5 iaug 1 rbibond 0 sms 1 2 ; mms 3 ; ;
sid 3 lsdsi a3 isym 1 edge 0.5 slvmat 1 ; mstmat 2 ; atbo 2 10 20 ;
sid 4 nts apt 0.01 onsetfrc delayed lagmult yes stablize none adjust surfnodes ;
sid 5 annts ancdof 3 anclcp 1 ancfkn 0.1 ;
sid 8 inter fric 0.2 ;
siinfo
end
