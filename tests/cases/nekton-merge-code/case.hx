c At the merge prompt "nekopts" keeps NEKTON 3-D active and turns NEKTON
c 2-D into NEK5000, which has no option words: the switch word after it is
c no command
nekton3d
block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;
endpart
merge
nekopts
ifheat t
nekton2d
ifmvbd t
nekopts
ifheat f
end
