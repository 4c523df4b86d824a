c A fluemats option other than zname: refused, the file ends
fluent
fluemats 2 0 rho ;
