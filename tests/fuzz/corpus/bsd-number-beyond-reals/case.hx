c a beam section number beyond 64 bits
bsd [10**300] bna1 rx1 dy2 rz2 ; ;
end
