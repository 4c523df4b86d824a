c Fluent cell zones: a cell type with a zone name, a cell type out of its
c range (said on the terminal, not counted, stored), and the file ends at
c the cell type of a third zone
fluent
fluemats 1 1 zname "Inlet Zone"
fluemats 2 5 ;
fluemats 1 1 ;
fluemats 3
