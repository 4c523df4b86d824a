c Decks that number their materials and interfaces 1 to the largest used
c write a default card for every number below it that nothing defines,
c and said so once a number: one brick of material 12345 in the TOPAZ
c family and ES3D printed 12,344 lines " warning - material number N
c undefined", 2,345 of them with "****" for the number; one pair of sides
c of interface 7000 printed 6,999 lines " warning - slide surface N not
c defined" in the fixed-format LS-DYNA deck (6,000 with "***") and as
c many " warning - sliding interface N ignored" in the TOPAZ family. A run
c of such numbers is one warning now, its numbers whole. The TOPAZ
c family warns only of the material numbers its elements name that no
c material defines (topaz-undefined-materials-named): none here, the
c cards of the numbers between being inert. The counts of the end are
c those of the warnings.
topaz3d
mof mats.t
tz3dmats 12345 1 ro 2.7 k 200 cp 900 ;
tz3dmats 100 1 ro 2.7 k 200 cp 900 ;
tz3dmats 200 1 ro 2.7 k 200 cp 900 ;
tz3dmats 300 1 ro 2.7 k 200 cp 900 ;
sid 7000 sl ;
block 1 2;1 2;1 3;0 1;0 1;0 2
mate 12345
si 1 1 2 2 2 2 7000 s ;
si 1 1 2 2 2 2 7000 m ;
endpart
block 1 2;1 2;1 2;2 3;0 1;0 1
mate 100
endpart
block 1 2;1 2;1 2;4 5;0 1;0 1
mate 200
endpart
block 1 2;1 2;1 2;6 7;0 1;0 1
mate 300
endpart
merge
write
es3d
mof mats.es
write
otopaz3d
mof mats.ot
write
topaz3d2
mof mats.t2
write
lsdyna fixed
mof mats.k
write
end
