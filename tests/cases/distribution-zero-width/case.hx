c a Gauss distribution whose third coefficient is 0 would divide by it
dist 1 gauss 1 0 0
