c The experimental type asks for its type a second time
lsnike3d
lsnkmats 1 0
