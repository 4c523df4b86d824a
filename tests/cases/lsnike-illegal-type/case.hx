c A type of 1e8 is illegal, never the type its integer field would give
lsnike3d
lsnkmats 1 1e8 e 5 ;
