c A NIKE3D elastic material with its section, a user-defined material,
c a heading from the next line, two keywords of one record word (a
c warning), then a type without a reader, which ends the file
nike3d
nikemats 3 1 e 2.0e11 pr 0.3 thick 0.5 shth2 0.7 tsti 3 shell ;
nikemats 4 0 7 p31 1.5 p88 2.5 head
Plate of the user model
;
nikemats 5 1 propt 2 bmcross 5 ;
nikemats 3 22 ;
