c The file ends where the reader waits for a keyword
lsnike3d
lsnkmats 1 1 e 5
