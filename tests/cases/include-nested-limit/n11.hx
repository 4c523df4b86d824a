c level 11
painfo
