c The file ends where a value is awaited
lsnike3d
lsnkmats 1 4 temp 1 2 ; e 1 ; ;
lsnkmats 2 1 shfor
