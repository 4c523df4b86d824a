c Contact pairs of an ANSYS deck: a surface-to-surface interface between
c two blocks (a target type TARGE170 with its options and real constants
c up to the last one given, an empty field for each one not given, then
c CONTA173 for the 4-node master faces with its options but KEYOPT 3), and
c a node-to-surface interface (TARGE170 and CONTA175), their numbers taken
c after the materials; near the end, the surface elements of each side:
c TYPE (and REAL for the target), the side's nodes selected, ESURF. An
c interface of another type and an ANSYS one without members write
c nothing; one of another type, and an ANSYS one of a side alone (5 of
c slave nodes, 6 of master faces), are named as not written.
ansys
mof ct.ans
ansymats 1 stif45 ex 1e9 ; ;
sid 1 ansts ancdof 3 anccm 2 anclcp 1 antbcs 1 antmpc 2 ancfkn 0.1 ancicont 0.01 ancfkt 1.0 ;
sid 2 annts ancdof 1 ancfkn 0.2 ;
sid 3 sl fric 0.2 ;
sid 4 annts ancdof 1 ;
sid 5 annts ;
sid 6 ansts ;
block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1
si 2 1 1 2 2 2 1 s ;
endpart
block 1 2; 1 2; 1 2; 1 2; 0 1; 0 1
si 1 1 1 1 2 2 1 m ;
si 2 1 1 2 2 2 2 m ;
si 2 1 1 2 2 2 3 m ;
si 1 1 2 2 2 2 6 m ;
endpart
block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1
si 1 1 1 1 2 2 2 s ;
si 1 1 1 1 2 2 3 s ;
si 2 1 1 2 2 2 5 s ;
endpart
merge
write
end
