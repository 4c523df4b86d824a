c a local system number beyond 64 bits
lsys 3.4e38
end
