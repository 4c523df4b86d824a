sd 1 function -1 1 -1 1 u ; v ; 1/(u*u+v*v+1e-4) ; ;
curd 1
se 1.1
end
