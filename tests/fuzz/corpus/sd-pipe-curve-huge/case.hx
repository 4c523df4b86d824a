c a pipe along a curve of 2^53 length units: its rings are as many as a line
c of points may hold
curd 3
lp3 -1 1.5 -4 5 [2**53] -4 ; ;
sd 3 pipe 3 4 0 4 1 ; ;
end
