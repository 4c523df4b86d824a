c A NIKE3D elastic material with its section, a user-defined material,
c a heading from the next line, two keywords of one record word (a
c warning), the elastic-plastic, soil, rubber, rigid-body and
c temperature-table types (a shell soil, a beam rubber and a beam
c thermo-elastic-plastic set back to bricks, with their warnings), then a
c type without a reader, which ends the file
nike3d
nikemats 3 1 e 2.0e11 pr 0.3 thick 0.5 shth2 0.7 tsti 3 shell ;
nikemats 4 0 7 p31 1.5 p88 2.5 head
Plate of the user model
;
nikemats 5 1 propt 2 bmcross 5 ;
nikemats 6 3 e 2e11 pr 0.3 sigy 2e8 etan 1e9 beta 0.5 eps 0 0.1 0.2 ; es 1 2 3 ; ;
nikemats 7 5 shell g 1e6 vs 0 0.1 ; ps 0 1e6 ; ;
nikemats 8 15 beam ai 1 bi 2 altol 0.001 ;
nikemats 9 20 comflg 5 xcom 1 ;
nikemats 10 4 beam temp 20 100 ; e 2e5 1.9e5 ; ;
nikemats 11 11 pr 0.3 n 4 temp 1 2 ; ;
nikemats 12 8 temp 1 2 ; a 1 2 ; b0 2 3 ; ;
nikemats 13 10 alph 1e-5 ; ;
nikemats 3 22 ;
